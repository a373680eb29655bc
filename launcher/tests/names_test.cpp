// Pupil names as a child types or picks one and a teacher deletes some; the names list file.
#include "launchertest.h"

#include "namen.h"
#include "vbfiles.h"

#include <QApplication>
#include <QProcess>
#include <QTest>

#include <map>
#include <memory>

namespace {

using launcher::Hauptform;
using launcher::L;
using launcher::Man_Namen;
using launcher::Man_NamenAnzeigen;
using launchertest::LauncherTest;

class launcher_names : public LauncherTest {
protected:
    void SetUp() override
    {
        LauncherTest::SetUp();
        installReading(namesMode());
    }

    QByteArray namesFile() const { return ReadFile(dataFile("Protokoll_2/Namen.ini")); }

    static QStringList items(vb::ListBox* list)
    {
        QStringList out;
        for (int i = 0; i < list->count(); ++i)
            out << list->item(i)->text();
        return out;
    }

    // The launcher with a pupil already named, as a returning program starts it.
    Hauptform* startFor(const QString& name)
    {
        return start(QStringLiteral("1 /n=\"%1\"").arg(name));
    }

    // The name entry opened by "Namen eingeben", played by a script.
    void enterName(Hauptform* f, std::function<void(Man_Namen*)> script)
    {
        AnswerModal([script](vb::Form* form) { script(static_cast<Man_Namen*>(form)); });
        ClickOn(f->CB_Name);
    }

    // The teacher's names list, played by a script.
    void namesList(Hauptform* f, std::function<void(Man_NamenAnzeigen*)> script)
    {
        AnswerModal([script](vb::Form* form) { script(static_cast<Man_NamenAnzeigen*>(form)); });
        teacher(f, f->M_Namen);
    }
};

TEST_F(launcher_names, NoNameIsUnbekanntWhichTheChoosingListNeverShows)
{
    Hauptform* f = startFor("Anna");
    for (int round = 0; round < 2; ++round) {
        enterName(f, [&](Man_Namen* m) {
            EXPECT_EQ(items(m->List1), (QStringList{"Anna", "Ben Luca"}));
            EXPECT_EQ(m->Caption(), "KQ Zahlgarten");
            EXPECT_EQ(m->Label2->Caption(), "Hallo, schön dass Du üben möchtest!\r\nGib bitte deinen Namen ein:");
            EXPECT_TRUE(m->Topmost());
            m->close();  // only "Weiter" closes it
            EXPECT_TRUE(m->IsLoaded());
            PressKey(m, Qt::Key_Return);
        });
    }
    EXPECT_EQ(L().SchuelerName, "unbekannt");
    EXPECT_EQ(f->Hilfe->Caption(), "Hallo!\r\nWähle ein Programm aus:");
    EXPECT_TRUE(QFileInfo::exists(dataFile("Protokoll_2/unbekannt.txt")));
    EXPECT_EQ(namesFile(), "Anna\r\nBen Luca\r\nunbekannt\r\n");
}

TEST_F(launcher_names, TheKeyFilterTakesLettersAndDigitsUpTo18)
{
    Hauptform* f = startFor("Anna");
    enterName(f, [&](Man_Namen* m) {
        PressKey(m, Qt::Key_Backspace);  // nothing to remove
        QTest::keyClicks(m, "Jo n-3.");
        EXPECT_EQ(m->Text1->text(), "Jon3");
        PressKey(m, Qt::Key_Backspace);
        QTest::keyClicks(m, "abcdefghijklmnopqrstuvwxyz");
        EXPECT_EQ(m->Text1->text(), "Jonabcdefghijklmno");
        EXPECT_EQ(m->Text1->text().size(), 18);
        PressKey(m, Qt::Key_Return);
    });
    EXPECT_EQ(L().SchuelerName, "Jonabcdefghijklmno");
    EXPECT_EQ(f->Hilfe->Caption(), "Hallo Jonabcdefghijklmno!\r\nWähle ein Programm aus:");
    EXPECT_EQ(namesFile(), "Anna\r\nBen Luca\r\nunbekannt\r\nJonabcdefghijklmno\r\n");
    EXPECT_TRUE(QFileInfo::exists(dataFile("Protokoll_2/Jonabcdefghijklmno.txt")));
}

TEST_F(launcher_names, AnUmlautIsTypedButRefusedAtWeiter)
{
    Hauptform* f = startFor("Anna");
    enterName(f, [&](Man_Namen* m) {
        QTest::keyClicks(m, "J");
        QTest::sendKeyEvent(QTest::Click, m, Qt::Key_Udiaeresis, QStringLiteral("ü"), Qt::NoModifier);
        QTest::keyClicks(m, "rgen");
        EXPECT_EQ(m->Text1->text(), QStringLiteral("Jürgen"));
        ClickOn(m->OK);
        EXPECT_TRUE(m->IsLoaded());
        EXPECT_EQ(messages, QStringList{"Gib bitte nur Buchstaben oder Zahlen ein!"});
        for (int i = 0; i < 5; ++i)
            PressKey(m, Qt::Key_Backspace);
        QTest::keyClicks(m, "uergen");
        ClickOn(m->OK);
    });
    EXPECT_EQ(L().SchuelerName, "Juergen");
    EXPECT_FALSE(QFileInfo::exists(dataFile(QStringLiteral("Protokoll_2/Jürgen.txt"))));
}

TEST_F(launcher_names, AKnownNameInOtherCapitalsIsNotAddedAgain)
{
    Hauptform* f = startFor("Anna");
    enterName(f, [](Man_Namen* m) {
        QTest::keyClicks(m, "ANNA");
        PressKey(m, Qt::Key_Return);
    });
    EXPECT_EQ(L().SchuelerName, "ANNA");
    EXPECT_EQ(namesFile(), "Anna\r\nBen Luca\r\nunbekannt\r\n");
}

TEST_F(launcher_names, ANameWithABlankComesFromTheList)
{
    Hauptform* f = startFor("Anna");
    enterName(f, [](Man_Namen* m) {
        m->List1->SetListIndex(1);
        EXPECT_EQ(m->Text1->text(), "Ben Luca");
        ClickOn(m->OK);
    });
    EXPECT_EQ(L().SchuelerName, "Ben Luca");
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_TRUE(QFileInfo::exists(dataFile("Protokoll_2/Ben Luca.txt")));
}

TEST_F(launcher_names, ANameTooLongForAFileNameIsRefusedEvenFromTheList)
{
    QDir(dataRoot).mkpath("Protokoll_2");
    const QString longName = QString(70, u'x');
    WriteFile(dataFile("Protokoll_2/Namen.ini"), longName.toLatin1() + "\r\nAnna\r\n");
    Hauptform* f = startFor("Anna");
    enterName(f, [&](Man_Namen* m) {
        m->List1->SetListIndex(1);
        ClickOn(m->OK);
        EXPECT_TRUE(m->IsLoaded());
        EXPECT_EQ(messages, QStringList{"Gib bitte einen kürzeren Namen ein!"});
        m->List1->SetListIndex(0);
        ClickOn(m->OK);
    });
    EXPECT_EQ(L().SchuelerName, "Anna");
    EXPECT_FALSE(QFileInfo::exists(dataFile("Protokoll_2/" + longName + ".txt")));
}

TEST_F(launcher_names, WithoutAnyNamesListTheFirstNameStartsOne)
{
    QFile::remove(programDir + "/Protokoll_2/Namen.ini");
    AnswerModal([](vb::Form* form) {
        auto* m = static_cast<Man_Namen*>(form);
        EXPECT_EQ(m->List1->count(), 0);
        QTest::keyClicks(m, "Ole");
        PressKey(m, Qt::Key_Return);
    });
    Hauptform* f = start("3");
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(namesFile(), "Ole\r\n");
}

// ---- the teacher's list ----------------------------------------------------------------------

TEST_F(launcher_names, DeletingTheCurrentPupilRewritesTheListAndAsksForAName)
{
    Hauptform* f = startFor("Anna");
    namesList(f, [&](Man_NamenAnzeigen* m) {
        EXPECT_EQ(m->Caption(), "Namen löschen");
        EXPECT_EQ(items(m->List1), (QStringList{"Anna", "Ben Luca", "unbekannt"}));
        ClickOn(m->Command1);           // nothing selected: nothing asked
        EXPECT_TRUE(questions.empty());
        m->List1->SetListIndex(1);
        answers = {vb::vbNo};
        ClickOn(m->Command1);
        m->List1->SetListIndex(0);
        answers = {vb::vbYes};
        ClickOn(m->Command1);
        EXPECT_EQ(L().SchuelerName, "");
        EXPECT_EQ(items(m->List1), (QStringList{"Ben Luca", "unbekannt"}));
        // The name entry follows at once: the greeting and the programs need a pupil.
        AnswerModal([](vb::Form* entry) {
            static_cast<Man_Namen*>(entry)->List1->SetListIndex(0);
            PressKey(entry, Qt::Key_Return);
        });
        PressKey(m, Qt::Key_Escape);    // "Zurück"
    });
    ASSERT_EQ(questions.size(), 2u);
    EXPECT_EQ(questions[0].text, "Soll der Name Ben Luca wirklich gelöscht werden?");
    EXPECT_EQ(questions[0].style, vb::vbYesNo);
    EXPECT_EQ(namesFile(), "Ben Luca\r\nunbekannt\r\n");
    EXPECT_EQ(L().SchuelerName, "Ben Luca");
    EXPECT_EQ(f->Hilfe->Caption(), "Hallo Ben Luca!\r\nWähle ein Programm aus:");
}

TEST_F(launcher_names, DeletingEveryNameLeavesAnEmptyList)
{
    Hauptform* f = startFor("Ole");
    namesList(f, [&](Man_NamenAnzeigen* m) {
        answers = {vb::vbYes, vb::vbYes, vb::vbYes};
        for (int i = 0; i < 3; ++i) {
            m->List1->SetListIndex(0);
            ClickOn(m->Command1);
        }
        ClickOn(m->OK);
    });
    EXPECT_EQ(namesFile(), QByteArray());
    EXPECT_EQ(L().SchuelerName, "Ole");
}

TEST_F(launcher_names, TheCloseBoxKeepsTheDeletionsTheTeacherConfirmed)
{
    Hauptform* f = startFor("Ole");
    namesList(f, [&](Man_NamenAnzeigen* m) {
        answers = {vb::vbYes};
        m->List1->SetListIndex(0);
        ClickOn(m->Command1);
        m->close();
    });
    EXPECT_FALSE(vb::Form::IsFormLoaded("Man_NamenAnzeigen"));
    EXPECT_EQ(namesFile(), "Ben Luca\r\nunbekannt\r\n");
}

TEST_F(launcher_names, TheDeletionListTakesOutOnlyItsOwnDeletionsFromTheListAsItIsNow)
{
    Hauptform* f = startFor("Ole");
    namesList(f, [&](Man_NamenAnzeigen* m) {
        // Another launcher adds a name while the teacher's list is open.
        WriteFile(dataFile("Protokoll_2/Namen.ini"), "Anna\r\nBen Luca\r\nunbekannt\r\nCem\r\n");
        answers = {vb::vbYes};
        m->List1->SetListIndex(0);   // Anna
        ClickOn(m->Command1);
        ClickOn(m->OK);
    });
    EXPECT_EQ(namesFile(), "Ben Luca\r\nCem\r\nunbekannt\r\n");
}

TEST_F(launcher_names, AListHeldForAMomentIsWaitedForAndAListHeldLongerRefusedWithAMessage)
{
    Hauptform* f = startFor("Ole");
    vb::VbFile holder;   // another launcher in the middle of its change
    holder.Open(dataFile("Protokoll_2/Namen.ini"), vb::OpenMode::Input, vb::Share::LockReadWrite);
    clock.onPause = [&](int ms) {
        if (ms == 1000)
            holder.Close();
    };
    enterName(f, [&](Man_Namen* m) {
        m->Text1->setText("Cem");
        ClickOn(m->OK);
    });
    EXPECT_EQ(clock.pauses, (std::vector<int>{500, 1000}));
    EXPECT_EQ(namesFile(), "Anna\r\nBen Luca\r\nunbekannt\r\nCem\r\n");
    EXPECT_TRUE(messages.isEmpty());

    clock.onPause = nullptr;
    clock.pauses.clear();
    holder.Open(dataFile("Protokoll_2/Namen.ini"), vb::OpenMode::Input, vb::Share::LockReadWrite);
    enterName(f, [&](Man_Namen* m) {
        EXPECT_EQ(messages, QStringList{launcher::NamesHeldMessage(false)});
        m->Text1->setText("Dana");
        ClickOn(m->OK);
        EXPECT_FALSE(m->IsLoaded());   // the pupil still gets to practise
    });
    EXPECT_EQ(clock.pauses, (std::vector<int>{500, 1000, 1500, 500, 1000, 1500}));
    EXPECT_EQ(messages, (QStringList{launcher::NamesHeldMessage(false), launcher::NamesHeldMessage(true)}));
    EXPECT_EQ(L().SchuelerName, "Dana");
    EXPECT_TRUE(QFileInfo::exists(dataFile("Protokoll_2/Dana.txt")));
    holder.Close();
    EXPECT_EQ(namesFile(), "Anna\r\nBen Luca\r\nunbekannt\r\nCem\r\n");
}

// Three launchers on one data folder, each a process of its own, add and delete names at
// once: every name added and not deleted is there in the end, and none ends with an error.
TEST_F(launcher_names, ThreeLaunchersAtOnceLoseNoName)
{
    QDir().mkpath(dataFile("Protokoll_2"));
    WriteFile(dataFile("Protokoll_2/Namen.ini"), "Anna\r\nBen Luca\r\nunbekannt\r\n");
    const int rounds = 12;
    std::vector<std::unique_ptr<QProcess>> probes;
    for (const char* tag : {"KindA", "KindB", "KindC"}) {
        auto probe = std::make_unique<QProcess>();
        probe->start(QStringLiteral(NAMES_PROBE_PATH), {dataRoot, programDir, tag, QString::number(rounds)});
        probes.push_back(std::move(probe));
    }
    QStringList expected{"Anna", "Ben Luca", "unbekannt"};
    for (const char* tag : {"KindA", "KindB", "KindC"}) {
        for (int r = 2; r <= rounds; r += 2)
            expected << QString::fromLatin1(tag) + QString::number(r);
    }
    for (auto& probe : probes) {
        ASSERT_TRUE(probe->waitForFinished(60000));
        EXPECT_EQ(probe->exitCode(), 0) << probe->readAllStandardError().toStdString();
        EXPECT_EQ(probe->readAllStandardOutput(), "done\n");
    }
    QStringList names = QString::fromLatin1(namesFile()).split("\r\n", Qt::SkipEmptyParts);
    names.sort();
    expected.sort();
    EXPECT_EQ(names, expected);
}


// ---- the name entry as a child plays it: clicks on names and the field, keys where the focus is --

struct ChildEntry {
    const char* steps;      // "@Anna" clicks that name, "@Anna>Bert" drags from one to the other,
                            // "@field" clicks the name field, "@field<" clicks it after its
                            // first letter, "@field<<" double-clicks there, "@field<>" drags
                            // across it, "<BS>" ... keys, anything else letters typed one by one
    const char* name;       // the name the field shows and the launcher takes
};

void PrintTo(const ChildEntry& c, std::ostream* os) { *os << c.steps; }

class launcher_name_entry : public launcher_names, public ::testing::WithParamInterface<ChildEntry> {
protected:
    // A key goes where the desktop sends it: to the control with the focus, else the form.
    static void key(Man_Namen* m, Qt::Key k, char text = 0)
    {
        QWidget* target = QApplication::focusWidget();
        if (!target || target->window() != m)
            target = m->focusWidget() ? m->focusWidget() : m;
        if (text)
            QTest::keyClick(target, text);
        else
            QTest::keyClick(target, k);
    }

    static void play(Man_Namen* m, const QString& step)
    {
        static const std::map<QString, Qt::Key> keys = {
            {"<BS>", Qt::Key_Backspace}, {"<Space>", Qt::Key_Space}, {"<Up>", Qt::Key_Up},
            {"<Down>", Qt::Key_Down},    {"<Home>", Qt::Key_Home},   {"<End>", Qt::Key_End},
            {"<PgUp>", Qt::Key_PageUp},  {"<PgDn>", Qt::Key_PageDown}, {"<Left>", Qt::Key_Left},
            {"<Tab>", Qt::Key_Tab}};
        const auto at = [m](const QString& name) {
            const auto found = m->List1->findItems(name, Qt::MatchExactly);
            EXPECT_EQ(found.size(), 1) << name.toStdString();
            return found.isEmpty() ? QPoint() : m->List1->visualItemRect(found.front()).center();
        };
        QWidget* list = m->List1->viewport();
        // Just after the first letter of the name, and at the far end of the field.
        const QPoint inName(m->Text1->contentsRect().left() + 16, m->Text1->height() / 2);
        const QPoint pastName(m->Text1->width() - 4, inName.y());
        if (step == "@field") {
            ClickOn(m->Text1);
        } else if (step == "@field<") {
            QTest::mouseClick(m->Text1, Qt::LeftButton, Qt::NoModifier, inName);
        } else if (step == "@field<<") {
            QTest::mouseDClick(m->Text1, Qt::LeftButton, Qt::NoModifier, inName);
        } else if (step == "@field<>") {
            QTest::mousePress(m->Text1, Qt::LeftButton, Qt::NoModifier, inName);
            QTest::mouseMove(m->Text1, pastName);
            QTest::mouseRelease(m->Text1, Qt::LeftButton, Qt::NoModifier, pastName);
        } else if (step.startsWith('@') && step.contains('>')) {
            const QStringList ends = step.mid(1).split('>');
            QTest::mousePress(list, Qt::LeftButton, Qt::NoModifier, at(ends[0]));
            QTest::mouseMove(list, at(ends[1]));
            QTest::mouseRelease(list, Qt::LeftButton, Qt::NoModifier, at(ends[1]));
        } else if (step.startsWith('@')) {
            QTest::mouseClick(list, Qt::LeftButton, Qt::NoModifier, at(step.mid(1)));
        } else if (keys.count(step)) {
            key(m, keys.at(step));
        } else {
            for (QChar c : step)
                key(m, Qt::Key_unknown, char(c.unicode()));
        }
    }

    // The list never shows another name marked than the field holds.
    static ::testing::AssertionResult listAgrees(Man_Namen* m)
    {
        for (QListWidgetItem* item : m->List1->selectedItems()) {
            if (item->text() != m->Text1->text())
                return ::testing::AssertionFailure()
                       << "list marks " << item->text().toStdString() << ", field holds "
                       << m->Text1->text().toStdString();
        }
        return ::testing::AssertionSuccess();
    }

    // The caret the field shows stands where the next letter goes, and nothing is marked.
    static ::testing::AssertionResult caretAtTheEnd(Man_Namen* m)
    {
        const auto* field = m->Text1;
        if (field->hasSelectedText())
            return ::testing::AssertionFailure() << "marked: " << field->selectedText().toStdString();
        if (field->cursorPosition() != field->text().size())
            return ::testing::AssertionFailure() << "caret at " << field->cursorPosition() << " of "
                                                 << field->text().toStdString();
        return ::testing::AssertionSuccess();
    }
};

TEST_P(launcher_name_entry, TheFieldTheListAndTheProtocolHoldWhatTheChildTyped)
{
    const ChildEntry& c = GetParam();
    WriteFile(programDir + "/Protokoll_2/Namen.ini", "Anna\r\nBen\r\nBert\r\n");
    bool played = false;
    AnswerModal([&](vb::Form* form) {
        auto* m = static_cast<Man_Namen*>(form);
        m->activateWindow();
        // Active, as on the desktop: the focus the clicks and Tab give decides where keys go.
        ASSERT_TRUE(QTest::qWaitForWindowActive(m));
        for (const QString& step : QString::fromUtf8(c.steps).split(' ', Qt::SkipEmptyParts)) {
            play(m, step);
            EXPECT_TRUE(listAgrees(m)) << "after " << step.toStdString();
            EXPECT_TRUE(caretAtTheEnd(m)) << "after " << step.toStdString();
        }
        EXPECT_EQ(m->Text1->text(), QString::fromUtf8(c.name));
        key(m, Qt::Key_Return);
        played = true;
    });
    Hauptform* f = start();
    ASSERT_TRUE(played);
    ASSERT_TRUE(f && f->isVisible());
    const QString name = QString::fromUtf8(c.name).isEmpty() ? "unbekannt" : QString::fromUtf8(c.name);
    EXPECT_EQ(L().SchuelerName, name);
    const bool known = QStringList{"Anna", "Ben", "Bert"}.contains(name);
    EXPECT_EQ(namesFile(), "Anna\r\nBen\r\nBert\r\n" + (known ? QByteArray() : name.toLatin1() + "\r\n"));
    EXPECT_EQ(QDir(dataFile("Protokoll_2")).entryList({"*.txt"}), QStringList{name + ".txt"});
    EXPECT_TRUE(messages.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Keys, launcher_name_entry, ::testing::Values(
    // The letters go into the name once; the list's search never takes over.
    ChildEntry{"@Anna @field <BS> <BS> <BS> <BS> Berta", "Berta"},
    ChildEntry{"@Anna <BS> <BS> <BS> <BS> Berta", "Berta"},
    ChildEntry{"@field a", "a"},
    ChildEntry{"@Ben a", "Bena"},
    ChildEntry{"@Anna Ben", "AnnaBen"},
    ChildEntry{"@Bert <BS> <Space> 7", "Ber7"},
    ChildEntry{"Bert", "Bert"},
    ChildEntry{"@Anna @field <BS> <BS> <BS> <BS>", ""},
    // Moving in the list chooses as a click does; the field and the list agree.
    ChildEntry{"@Anna <Down>", "Ben"},
    ChildEntry{"@Anna <End>", "Bert"},
    ChildEntry{"@Bert <Home>", "Anna"},
    ChildEntry{"@Anna <PgDn>", "Bert"},
    ChildEntry{"@Bert <PgUp> <Down>", "Ben"},
    ChildEntry{"@Anna <BS> <Down>", "Ben"},
    ChildEntry{"@Ben Be <Up>", "Anna"},
    ChildEntry{"@Ben @field <Down> x", "Benx"},
    // A click on the name marked in the list takes it back after typing; a drag over the list
    // chooses where it ends.
    ChildEntry{"@Ben <BS> <BS> @Ben", "Ben"},
    ChildEntry{"@Anna>Bert", "Bert"},
    // A click, a double-click or a drag in the field, or its own keys, move no caret away
    // from the end and mark nothing: the next letter and BackSpace work where the caret is.
    ChildEntry{"Bernd @field< X", "BerndX"},
    ChildEntry{"@Anna @field< <BS>", "Ann"},
    ChildEntry{"@Bert @field<< x", "Bertx"},
    ChildEntry{"@Ben @field<> <BS> n", "Ben"},
    ChildEntry{"@Ben @field <Left> <Home> 7", "Ben7"},
    ChildEntry{"@Anna <Tab> b", "Annab"}));

}  // namespace
