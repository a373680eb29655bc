// Zeilenturm1 played as a child and a teacher would: started with a command line and an empty
// data folder, an exercise chosen, pictures and letters clicked, words drawn, supervised
// blocks run to their end, the word list edited, renewed and restored through the menu, and
// the list held by another program; then the word list's bytes, the pupil protocol,
// "Protokoll.txt", the used-items files and the recorded program starts tell what happened.
#include "filelimit.h"
#include "printer.h"
#include "protokollclass.h"
#include "readingdialogs.h"
#include "singleinstance.h"
#include "wortlisteditor.h"
#include "zeilenturm1test.h"

#include <QCoreApplication>
#include <QPointer>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

namespace {

using namespace zeilenturm1test;
using frame::G;
using frame::RG;
using frame::WordListEditor;

const QString kReadLocked = QStringLiteral(
    "Ich konnte die Wortliste nicht laden. Vielleicht wird diese gerade geändert. Versuchen Sie, "
    "das Programm zu einem späteren Zeipunkt noch einmal zu starten.");
const QString kEditLocked =
    QStringLiteral("Ich kann die Wortliste nicht ändern. Eventuell wird sie momentan verwendet.");
const QString kNoWords = QStringLiteral("Keine Wörter vorhanden!");
const QString kInvalid =
    QStringLiteral("Sie haben einen ungültigen Laut in ihrem Wort verwendet. (Siehe Hilfe)");
const QString kAskNew =
    QStringLiteral("Wollen Sie die bestehende Wörterliste wirklich löschen und eine neue erstellen?");
const QString kAskRestore =
    QStringLiteral("Wollen Sie wirklich die Wortliste auf ihren Lieferzustand zurücksetzen?");

const QRegularExpression kStartNote(QStringLiteral(
    "\r\nProgramm Zeilenturm 1 gestartet am \\d\\d\\.\\d\\d\\.\\d{4} \\d\\d:\\d\\d:\\d\\d:\r\n"
    "Für dieses Programm ist kein Protokoll verfügbar\\.\r\n"));

class zeilenturm1_form : public Zeilenturm1Test {
protected:
    void SetUp() override
    {
        Zeilenturm1Test::SetUp();
        vb::SetAskHook([this](const QString&, const QString& text, int style) {
            asked << text;
            askStyles.push_back(style);
            return answerYes ? vb::vbYes : vb::vbNo;
        });
    }

    // The teacher's word typed into the editor's boxes, then "OK" by the Enter key.
    static void TypeWord(WordListEditor* e, const QStringList& sounds)
    {
        for (int p = 1; p <= 4; ++p) {
            e->Text[p]->clear();
            QTest::keyClicks(e->Text[p], sounds.value(p - 1));
        }
        PressKey(e->Text[4], Qt::Key_Return);
    }
    static QStringList Boxes(WordListEditor* e)
    {
        QStringList boxes;
        for (int p = 1; p <= 4; ++p)
            boxes << e->Text[p]->text();
        return boxes;
    }

    // Opens the editor from the chooser's menu and runs `script` in it; the script leaves it.
    void Edit(vb::Menu* command, std::function<void(WordListEditor*)> script)
    {
        AnswerModal([script = std::move(script)](vb::Form* form) {
            auto* e = dynamic_cast<WordListEditor*>(form);
            ASSERT_NE(e, nullptr);
            script(e);
        });
        command->DoClick();
    }

    // A fresh start of the program in the same folders, as after the last one ended.
    void Restart()
    {
        TearDown();
        QDir(dataHome).removeRecursively();
        SetUp();
        messages.clear();
        starts.clear();
        asked.clear();
        askStyles.clear();
    }

    // Another program holds the word list: "lockreadwrite" as an editor, "lockwrite" as an
    // exercise reading it.
    void HoldList(QProcess& holder, const char* share)
    {
        holder.start(QStringLiteral(LOCKHOLDER_PATH), {workingList, "input", share});
        ASSERT_TRUE(holder.waitForReadyRead(10000));
        ASSERT_EQ(holder.readAllStandardOutput(), QByteArray("ready\n"));
    }
    static void Release(QProcess& holder)
    {
        holder.closeWriteChannel();
        holder.waitForFinished(10000);
    }

    QStringList asked;
    std::vector<int> askStyles;
    bool answerYes = true;
};

QByteArray record(const QByteArray& list, int n) { return list.mid(10 * (n - 1), 10); }
QByteArray textRecord(const char* text) { return frame::TextRecord(QString::fromLatin1(text)); }
QByteArray codeRecord(int code) { return frame::CodeRecord(code); }

// ---- start, chooser and the way back --------------------------------------------------------

TEST_F(zeilenturm1_form, StartShowsTheChooserWithTheInstallationsListAndNotesTheStart)
{
    Form1* f = Start(pupilCommand(), Options(0, 1));
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
    EXPECT_EQ(f->Caption(), "KQ Zeilenturm 1 ;   <F6>: Lehrermenü");
    EXPECT_EQ(f->Bild1->geometry(), QRect(24, 8, 481, 177));
    EXPECT_EQ(f->Bild2->geometry(), QRect(24, 200, 481, 177));
    EXPECT_TRUE(f->MenuBarVisible());
    EXPECT_TRUE(f->endee->Visible());
    EXPECT_FALSE(f->dasmenu->Visible());

    // The working list is the installation's, with the backup carrying its date.
    const QString installed = programDir + "/wortlst.kq1";
    EXPECT_EQ(ReadFile(workingList), ReadFile(installed));
    EXPECT_EQ(ReadFile(workingList).size(), 20 * 80);
    EXPECT_EQ(vb::FileDateTime(familyFolder + "/wortlst.bak"), vb::FileDateTime(installed));
    EXPECT_TRUE(UsedItemsFiles().isEmpty()) << "the chooser draws nothing";

    const QString note = vb::FromAnsi(ReadFile(pupilFile()));
    EXPECT_TRUE(kStartNote.match(note).hasMatch()) << note.toStdString();
    EXPECT_EQ(note.count("gestartet"), 1);

    const int height = f->Height();
    PressKey(f, Qt::Key_F6);
    EXPECT_TRUE(f->dasmenu->Visible());
    EXPECT_EQ(f->Height(), height) << "the menu bar was there already";
    f->Hilfe->DoClick();
    ASSERT_EQ(helps.size(), 1u);
    EXPECT_EQ(helps[0].file, programDir + "/LeseHilfe.html");
    EXPECT_EQ(helps[0].id, 5);
}

TEST_F(zeilenturm1_form, HauptmenueBringsANewChooserWithASecondNoteAndNoLauncher)
{
    placeLauncher();
    Form1* f = Start(pupilCommand(), Options(0, 1));
    ASSERT_NE(f, nullptr);
    Bildwort* b = Choose<Bildwort>(f);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(Shown<Form1>(), nullptr);
    EXPECT_EQ(UsedItemsFiles().size(), 1);

    ClickOn(b->Command1);
    ProcessEvents();
    Form1* again = Shown<Form1>();
    ASSERT_NE(again, nullptr) << "the chooser is back";
    EXPECT_EQ(Shown<Bildwort>(), nullptr);
    EXPECT_FALSE(vb::Ending());
    EXPECT_TRUE(starts.empty()) << "no launcher between the forms";
    EXPECT_TRUE(UsedItemsFiles().isEmpty());
    EXPECT_EQ(vb::FromAnsi(ReadFile(pupilFile())).count("gestartet am"), 2);

    // Wortbild and back again: still the same run, the first instance.
    Wortbild* w = Choose<Wortbild>(again);
    ASSERT_NE(w, nullptr);
    ClickOn(w->Command1);
    ProcessEvents();
    ASSERT_NE(Shown<Form1>(), nullptr);
    EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();

    // "ENDE": the package launcher of the reading family, with the pupil.
    Shown<Form1>()->endee->DoClick();
    EXPECT_TRUE(vb::Ending());
    EXPECT_TRUE(launcherStartedWith(QStringList{"1", "/n=\"Anna\""}));
    EXPECT_EQ(starts[0].workdir, root());
}

// Every way out of the run: a launcher only when one started the program, no block is
// supervised and the full-screen mode is off; the family's own launcher comes first.
TEST_F(zeilenturm1_form, TheRunsEndStartsALauncherOnlyWhenOneStartedIt)
{
    const struct {
        const char* name;
        const char* command;
        int vollbild;
        bool familyLauncher;
        const char* way;   // "endee", "close", "exit"
        QStringList expected;
    } cases[] = {
        {"plain", "", 0, false, "endee", {}},
        {"launcher", "Q", 0, false, "endee", {"leitstand_g", "1"}},
        {"closeBox", "Q", 0, false, "close", {"leitstand_g", "1"}},
        {"exercisesExit", "Q", 0, false, "exit", {"leitstand_g", "1"}},
        {"fullScreen", "Q", -1, false, "endee", {}},
        {"familyLauncher", "Q", 0, true, "endee", {"leitstand_l"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        placeLauncher();
        QFile::remove(programDir + "/leitstand_l");
        if (c.familyLauncher)
            WriteFile(programDir + "/leitstand_l", "#!/bin/sh\n");
        frame::ReadingOptions o = Options();
        o.OptVollbild = c.vollbild;
        Form1* f = Start(QString::fromLatin1(c.command), o);
        ASSERT_NE(f, nullptr);
        const QString way = QString::fromLatin1(c.way);
        if (way == "endee") {
            f->endee->DoClick();
        } else if (way == "close") {
            f->close();
        } else {
            Bildwort* b = Choose<Bildwort>(f);
            ASSERT_NE(b, nullptr);
            b->Exitknopf->DoClick();
        }
        ProcessEvents();
        EXPECT_TRUE(vb::Ending());
        QStringList started;
        for (const auto& s : starts)
            started << QFileInfo(s.program).fileName() << s.args;
        EXPECT_EQ(started, c.expected);
    }
}

TEST_F(zeilenturm1_form, ASecondStartHandsOverAndEndsWithoutALauncher)
{
    placeLauncher();
    vb::SingleInstance first(vb::InstanceKey());
    ASSERT_FALSE(first.OtherRunning());
    EXPECT_EQ(Start("Q"), nullptr);
    EXPECT_TRUE(vb::Ending());
    EXPECT_TRUE(starts.empty());
    EXPECT_FALSE(QFileInfo::exists(workingList)) << "it ended before its start-up";
}

// The name and the folder from the command line go into a file path only when they are safe:
// a pupil given but unusable is reported and the run goes on without the note.
TEST_F(zeilenturm1_form, BadNamesAndFoldersWriteNoStartNote)
{
    const struct {
        QString command;
        bool reported;
    } cases[] = {
        {QStringLiteral("Q /p=\"%1\" /n=\"../../Anna\"").arg(pupilRoot), true},
        {QStringLiteral("Q /p=\"%1/fehlt\" /n=\"Anna\"").arg(pupilRoot), true},
        {QStringLiteral("Q /p=\"schule\" /n=\"Anna\""), true},
        {QStringLiteral("Q /p=\"%1\" /n=\"Anna").arg(pupilRoot), false},
        {QStringLiteral("Q /n=\"Anna\""), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command.toStdString());
        Restart();
        Form1* f = Start(c.command, Options(0, 1));
        ASSERT_NE(f, nullptr);
        EXPECT_TRUE(G().SchuelerName.isEmpty());
        EXPECT_EQ(G().OptProtSave, 0);
        EXPECT_EQ(messages.size(), c.reported ? 1 : 0);
        if (c.reported)
            EXPECT_TRUE(messages[0].startsWith("Das Schülerprotokoll kann nicht gespeichert werden:"));
    }
    EXPECT_TRUE(QDir(root()).entryList({"*.txt"}, QDir::Files).isEmpty());
    EXPECT_FALSE(QFileInfo::exists(pupilRoot + "/Protokoll_2"));
}

// The start note is one write: a disk that fills up in its middle leaves the protocol as it
// was, no line of the note in it, and the run goes on without the note as with a file that
// can't be used.
TEST_F(zeilenturm1_form, AFullDiskLeavesThePupilProtocolAsItWasAndTheRunGoesOnWithoutTheNote)
{
    // A year of earlier notes: longer than the files the start writes besides the note.
    QByteArray before;
    for (int i = 0; i < 60; ++i)
        before += "\r\nProgramm Rechenzug 20:\r\n"
                  "Die Aufgabe \"9 + 4\" wurde beim ersten Versuch richtig gel\xF6st.\r\n";
    QDir().mkpath(pupilRoot + "/Protokoll_2");
    WriteFile(pupilFile(), before);
    Form1* f = nullptr;
    {
        // The disk fills up in the note's second line.
        testkit::FileSizeLimit full(before.size() + 30);
        ASSERT_TRUE(full.Set());
        f = Start(pupilCommand(), Options(0, 1));
    }
    EXPECT_EQ(ReadFile(pupilFile()).toStdString(), before.toStdString());
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(messages, QStringList{frame::ProtocolOffMessage(pupilFile())});
    EXPECT_EQ(G().OptProtSave, 0);
    EXPECT_TRUE(G().SchuelerName.isEmpty());

    // Back at the chooser, a start again with its options read anew: with space free again
    // its note follows the last whole line.
    Bildwort* b = Choose<Bildwort>(f);
    ASSERT_NE(b, nullptr);
    ClickOn(b->Command1);
    ProcessEvents();
    EXPECT_NE(Shown<Form1>(), nullptr);
    const QByteArray after = ReadFile(pupilFile());
    ASSERT_TRUE(after.startsWith(before));
    const QString note = vb::FromAnsi(after.mid(before.size()));
    const QRegularExpressionMatch whole = kStartNote.match(
        note, 0, QRegularExpression::NormalMatch, QRegularExpression::AnchorAtOffsetMatchOption);
    EXPECT_TRUE(whole.hasMatch() && whole.capturedLength() == note.size()) << note.toStdString();
    EXPECT_EQ(messages.size(), 1);
}

// ---- Bildwort -------------------------------------------------------------------------------

struct RevealCase {
    const char* name;
    const char* word;            // as typed into the editor
    int nurGross;
    QStringList pictures;        // stems on the four buttons
    QStringList revealed;        // what each field shows after its click; "<a>": school glyph
};

std::ostream& operator<<(std::ostream& os, const RevealCase& c) { return os << c.name; }

class zeilenturm1_bildwort : public zeilenturm1_form, public ::testing::WithParamInterface<RevealCase> {};

TEST_P(zeilenturm1_bildwort, ClickedPicturesRevealTheirLetters)
{
    const RevealCase& c = GetParam();
    Form1* chooser = Start({}, Options(c.nurGross));
    ASSERT_NE(chooser, nullptr);
    UseList({QString::fromUtf8(c.word)});
    Bildwort* f = Choose<Bildwort>(chooser);
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
    EXPECT_EQ(PicturesOf(f), c.pictures);
    for (int p = 1; p <= 4; ++p)
        EXPECT_TRUE(f->Bezeichnung[p]->Caption().isEmpty());

    for (int p = 1; p <= 4; ++p) {
        SCOPED_TRACE(p);
        ClickOn(f->Bild[p]);
        const QString want = c.revealed[p - 1];
        if (want.startsWith('<')) {
            EXPECT_TRUE(f->Bezeichnung[p]->Caption().isEmpty());
            ASSERT_FALSE(f->Buchstabe[p]->isHidden());
            EXPECT_EQ(f->Buchstabe[p]->pos(), f->Bezeichnung[p]->pos());
            const QString file = want == "<a>" ? "Schrift_a_150x89.png" : "Schrift_l_150x89.png";
            EXPECT_EQ(Pixels(f->Buchstabe[p]->Picture()), Pixels(QPixmap(programDir + "/" + file)));
        } else {
            EXPECT_EQ(f->Bezeichnung[p]->Caption(), want);
            EXPECT_TRUE(f->Buchstabe[p]->isHidden());
        }
    }
    // The next word (the only one again) comes with every field empty.
    ClickOn(f->Befehl1);
    for (int p = 1; p <= 4; ++p) {
        EXPECT_TRUE(f->Bezeichnung[p]->Caption().isEmpty());
        EXPECT_TRUE(f->Buchstabe[p]->isHidden());
    }
    EXPECT_EQ(PicturesOf(f), c.pictures);
}

INSTANTIATE_TEST_SUITE_P(
    Words, zeilenturm1_bildwort,
    ::testing::Values(
        RevealCase{"SchoolGlyphsAndEmptyEnd", "l a . .", 0, {"l", "a", "blank", "blank"},
                   {"<l>", "<a>", "", ""}},
        RevealCase{"CapitalsAsTextAndAColon", "A L . :", 0, {"a", "l", "blank", "blank"},
                   {"A", "L", "", ":"}},
        RevealCase{"DotAtPositionTwoStaysVisible", "S . a .", 0, {"s", "blank", "a", "blank"},
                   {"S", ".", "<a>", ""}},
        RevealCase{"CapitalsOnly", "Sch a l .", -1, {"sch", "a", "l", "blank"},
                   {"SCH", "A", "L", ""}},
        RevealCase{"SchInside", "F i sch .", 0, {"f", "i", "sch", "blank"}, {"F", "i", "sch", ""}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(zeilenturm1_form, SevenWordsComeWithoutRepetitionThenANewRound)
{
    const QStringList words = {"M a m a", "O m a .", "L a m a", "S o f a", "U f o .", "E s e l", "L u p e"};
    Form1* chooser = Start({});
    ASSERT_NE(chooser, nullptr);
    UseList(words);
    Bildwort* f = Choose<Bildwort>(chooser);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->Caption(), "KQ Zeilenturm 1 - Bild >>> Text ;   <F6> für Lehrermenü");

    // Each word's pictures name it: a child reads the word from them.
    QStringList pictureRows;
    for (const QString& w : words) {
        QStringList stems;
        for (const frame::Sound& s : Typed(w))
            stems << SoundPictureStem(s.code);
        pictureRows << stems.join(' ');
    }
    QStringList seen;
    for (int i = 0; i < 7; ++i) {
        if (i > 0)
            ClickOn(f->Befehl1);
        const int index = pictureRows.indexOf(PicturesOf(f).join(' '));
        ASSERT_GE(index, 0) << PicturesOf(f).join(' ').toStdString();
        seen << words[index];
    }
    QStringList sorted = seen, all = words;
    sorted.sort();
    all.sort();
    EXPECT_EQ(sorted, all) << "each word once in seven";
    ASSERT_EQ(UsedItemsFiles().size(), 1);
    const QString used = tempDir + "/" + UsedItemsFiles()[0];
    EXPECT_EQ(ReadFile(used).count('\n'), 7);
    ClickOn(f->Befehl1);
    EXPECT_EQ(ReadFile(used).count('\n'), 1) << "the eighth word begins a new round";
    EXPECT_EQ(Z().WeiterZaehler, 7);
}

// ---- Wortbild -------------------------------------------------------------------------------

struct LetterCase {
    const char* name;
    const char* word;
    int nurGross;
    QStringList captions;        // "<a>", "<l>": the school glyph on the button
    QStringList before;          // pictures above the letters
    QStringList after;           // pictures once every letter was clicked
};

std::ostream& operator<<(std::ostream& os, const LetterCase& c) { return os << c.name; }

class zeilenturm1_wortbild : public zeilenturm1_form, public ::testing::WithParamInterface<LetterCase> {};

TEST_P(zeilenturm1_wortbild, ClickedLettersRevealTheirSoundPictures)
{
    const LetterCase& c = GetParam();
    Form1* chooser = Start({}, Options(c.nurGross));
    ASSERT_NE(chooser, nullptr);
    UseList({QString::fromUtf8(c.word)});
    Wortbild* f = Choose<Wortbild>(chooser);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->Caption(), "KQ Zeilenturm 1 - Text >>> Bild ;   <F6> für Lehrermenü");
    for (int p = 1; p <= 4; ++p) {
        SCOPED_TRACE(p);
        const QString want = c.captions[p - 1];
        const QPixmap face = ButtonPicture(f->Bezeichnung[p]);
        if (want.startsWith('<')) {
            EXPECT_TRUE(f->Bezeichnung[p]->Caption().isEmpty());
            const vb::PictureBox* glyph = want == "<a>" ? f->Zeichen_A : f->Zeichen_L;
            EXPECT_EQ(Pixels(face), Pixels(glyph->Picture()));
        } else {
            EXPECT_EQ(f->Bezeichnung[p]->Caption(), want);
            EXPECT_TRUE(face.isNull());
        }
    }
    EXPECT_EQ(PicturesOf(f), c.before);
    for (int p = 1; p <= 4; ++p)
        ClickOn(f->Bezeichnung[p]);
    EXPECT_EQ(PicturesOf(f), c.after);
    // A second click changes nothing; the next word brings the question pictures back.
    ClickOn(f->Bezeichnung[1]);
    EXPECT_EQ(PicturesOf(f), c.after);
    ClickOn(f->Befehl1);
    EXPECT_EQ(PicturesOf(f), c.before);
}

INSTANTIATE_TEST_SUITE_P(
    Words, zeilenturm1_wortbild,
    ::testing::Values(
        LetterCase{"SchoolGlyphs", "l a sch .", 0, {"<l>", "<a>", "sch", ""},
                   {"notknow", "notknow", "notknow", "blank"}, {"l", "a", "sch", "blank"}},
        LetterCase{"CapitalsAndAColonWithoutPicture", "A L . :", 0, {"A", "L", "", ":"},
                   {"notknow", "notknow", "blank", "notknow"}, {"a", "l", "blank", "notknow"}},
        LetterCase{"DotAtPositionTwo", "S . a .", 0, {"S", ".", "<a>", ""},
                   {"notknow", "notknow", "notknow", "blank"}, {"s", "notknow", "a", "blank"}},
        LetterCase{"CapitalsOnly", "Sch a l .", -1, {"SCH", "A", "L", ""},
                   {"notknow", "notknow", "notknow", "blank"}, {"sch", "a", "l", "blank"}}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- supervised blocks ----------------------------------------------------------------------

class zeilenturm1_block : public zeilenturm1_form, public ::testing::WithParamInterface<char> {
protected:
    vb::Form* exercise() const
    {
        return GetParam() == 'A' ? static_cast<vb::Form*>(Shown<Bildwort>())
                                 : static_cast<vb::Form*>(Shown<Wortbild>());
    }
};

TEST_P(zeilenturm1_block, TenWordsThenOnlyTheExitAndTheTeachersEnd)
{
    placeLauncher();
    const QString blockFile = familyFolder + "/Protokoll.txt";
    QDir().mkpath(familyFolder);
    WriteFile(blockFile, "earlier block\r\n");
    EXPECT_EQ(Start(QStringLiteral("Q /n=\"Anna\" 2") + QChar(GetParam())), nullptr) << "no chooser";
    auto* f = dynamic_cast<WordForm*>(exercise());
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(Shown<Form1>(), nullptr);
    EXPECT_TRUE(f->Command1->isHidden());
    EXPECT_TRUE(f->Exitknopf->isHidden());
    PressKey(f, Qt::Key_F6);
    EXPECT_EQ(f->Height(), WordForm::HeightShown);
    EXPECT_TRUE(f->M_Ende->Visible());
    EXPECT_TRUE(f->M_Leer->Visible());
    PressKey(f, Qt::Key_F6);
    EXPECT_EQ(f->Height(), WordForm::HeightHidden);

    for (int press = 1; press <= 8; ++press)
        ClickOn(f->Befehl1);
    EXPECT_FALSE(f->Befehl1->isHidden());
    ClickOn(f->Befehl1);
    EXPECT_TRUE(f->Befehl1->isHidden()) << "the ninth press brings the tenth word";
    EXPECT_FALSE(f->Exitknopf->isHidden());

    // The child can't close the window; the teacher ends the block.
    f->close();
    ProcessEvents();
    EXPECT_TRUE(f->IsLoaded());
    PressKey(f, Qt::Key_F6);
    f->M_Ende->DoClick();
    EXPECT_TRUE(vb::Ending());
    EXPECT_EQ(ReadFile(blockFile), QByteArray("earlier block\r\ntermination by supervisor\r\n"));
    EXPECT_TRUE(starts.empty()) << "a supervised block starts no launcher";
    EXPECT_TRUE(UsedItemsFiles().isEmpty());
}

// The list held elsewhere at the block's start: the teacher's "Ende" is still the way out.
TEST_P(zeilenturm1_block, AHeldListLeavesTheTeachersEnd)
{
    QDir().mkpath(familyFolder);
    vb::FileCopy(programDir + "/wortlst.kq1", workingList);
    vb::FileCopy(programDir + "/wortlst.kq1", familyFolder + "/wortlst.bak");
    QProcess editor;
    HoldList(editor, "lockreadwrite");
    Start(QString(QChar(GetParam())));
    auto* f = dynamic_cast<WordForm*>(exercise());
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(messages, QStringList{kReadLocked});
    EXPECT_FALSE(f->Befehl1->isEnabled());
    PressKey(f, Qt::Key_F6);
    ASSERT_TRUE(f->M_Ende->Visible());
    EXPECT_TRUE(f->M_Ende->Action()->isEnabled());
    f->M_Ende->DoClick();
    EXPECT_TRUE(vb::Ending());
    Release(editor);
}

INSTANTIATE_TEST_SUITE_P(Exercises, zeilenturm1_block, ::testing::Values('A', 'B'),
                         [](const auto& info) { return std::string(1, info.param); });

// ---- the list held elsewhere, empty or damaged ------------------------------------------------

TEST_F(zeilenturm1_form, AListHeldElsewhereIsWaitedForThenBothMessages)
{
    Form1* chooser = Start({});
    ASSERT_NE(chooser, nullptr);
    {
        // Another program's editor holds the list: the exercise waits, then gives up.
        QProcess editor;
        HoldList(editor, "lockreadwrite");
        Bildwort* f = Choose<Bildwort>(chooser);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(clock.pauses, (std::vector<int>{500, 1000, 1500}));
        EXPECT_EQ(messages, QStringList{kReadLocked});
        for (int p = 1; p <= 4; ++p)
            EXPECT_FALSE(f->Bild[p]->isEnabled());
        EXPECT_FALSE(f->Befehl1->isEnabled());
        EXPECT_FALSE(f->dasmenu->Action()->isEnabled());
        EXPECT_TRUE(f->Command1->isEnabled());
        EXPECT_TRUE(f->Exitknopf->isEnabled());
        EXPECT_TRUE(UsedItemsFiles().isEmpty());
        ClickOn(f->Command1);
        ProcessEvents();
        Release(editor);
    }
    chooser = Shown<Form1>();
    ASSERT_NE(chooser, nullptr);

    // Another program's exercise reads the list: the editor waits, then gives up.
    clock.pauses.clear();
    messages.clear();
    QProcess reader;
    HoldList(reader, "lockwrite");
    const QByteArray before = ReadFile(workingList);
    Edit(chooser->bearbeiten, [this](WordListEditor* e) {
        EXPECT_EQ(clock.pauses, (std::vector<int>{500, 1000, 1500}));
        EXPECT_EQ(messages, QStringList{kEditLocked});
        for (int p = 1; p <= 4; ++p)
            EXPECT_FALSE(e->Text[p]->isEnabled());
        EXPECT_FALSE(e->Befehl1->isEnabled());
        EXPECT_FALSE(e->Befehl3->isEnabled());
        EXPECT_TRUE(e->Befehl2->isEnabled());
        PressKey(e, Qt::Key_Escape);
    });
    EXPECT_EQ(Shown<WordListEditor>(), nullptr);

    // Neither a new list nor the delivered one replaces a list in use.
    messages.clear();
    chooser->erstell->DoClick();
    chooser->wieder->DoClick();
    EXPECT_EQ(messages, (QStringList{kEditLocked, kEditLocked}));
    EXPECT_EQ(ReadFile(workingList), before);
    EXPECT_TRUE(modalScript.empty());
    Release(reader);
}

TEST_F(zeilenturm1_form, EmptyMissingOrDamagedListsShowNoWordAndDrawNothing)
{
    QByteArray damaged = ListBytes({"M a m a", "O m a ."});
    damaged.replace(90, 10, frame::CodeRecord(22));
    const struct {
        const char* name;
        bool missing;
        QByteArray list;
        QString message;
    } cases[] = {
        {"empty", false, {}, kNoWords},
        {"missing", true, {}, kNoWords},
        {"partOfARecord", false, QByteArray(9, 'x'), kNoWords},
        {"damaged", false, damaged, frame::WordListDamagedMessage()},
    };
    for (const auto& c : cases) {
        for (const bool bildwort : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (bildwort ? " Bildwort" : " Wortbild"));
            Restart();
            Form1* chooser = Start({});
            ASSERT_NE(chooser, nullptr);
            if (c.missing) {
                QFile::remove(workingList);
                QFile::remove(programDir + "/wortlst.kq1");
            } else {
                WriteFile(workingList, c.list);
            }
            WordForm* f = bildwort ? static_cast<WordForm*>(Choose<Bildwort>(chooser))
                                   : static_cast<WordForm*>(Choose<Wortbild>(chooser));
            ASSERT_NE(f, nullptr);
            EXPECT_EQ(messages, QStringList{c.message});
            EXPECT_FALSE(f->Befehl1->isEnabled());
            EXPECT_FALSE(f->drucken->Action()->isEnabled());
            PressKey(f, Qt::Key_Return);
            if (auto* w = dynamic_cast<Wortbild*>(f)) {
                EXPECT_EQ(PicturesOf(w), QStringList(4, "notknow"));
                EXPECT_FALSE(w->Bezeichnung[1]->isEnabled());
            } else {
                EXPECT_FALSE(static_cast<Bildwort*>(f)->Bild[1]->isEnabled());
            }
            EXPECT_TRUE(UsedItemsFiles().isEmpty());
            EXPECT_EQ(messages.size(), 1) << "no error behind the message";
            EXPECT_FALSE(vb::Ending());
        }
    }
}

// A logout while the box of a held, empty or refused list is open: the event loop deletes the
// gone forms before the box returns, as a real loop may, and the form leaves its controls alone.
TEST_F(zeilenturm1_form, ALogoutInAListsBoxLeavesTheGoneFormAlone)
{
    const struct {
        const char* name;
        const char* holder;   // the share another program holds the list with, or none
        QString message;
    } cases[] = {
        {"held", "lockreadwrite", kReadLocked},
        {"empty", nullptr, kNoWords},
        {"inUse", "lockwrite", kEditLocked},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        Form1* chooser = Start({});
        ASSERT_NE(chooser, nullptr);
        QProcess holder;
        if (c.holder)
            HoldList(holder, c.holder);
        else
            WriteFile(workingList, {});
        vb::SetMsgBoxHook([this](const QString&, const QString& text) {
            messages << text;
            vb::EndFromOutside();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        });
        if (c.message == kEditLocked)
            chooser->bearbeiten->DoClick();
        else
            ClickOn(chooser->Bild1);
        EXPECT_EQ(messages, QStringList{c.message});
        EXPECT_TRUE(vb::Ending());
        if (c.holder)
            Release(holder);
    }
}

// ---- the word-list editor -------------------------------------------------------------------

TEST_F(zeilenturm1_form, EditingAListOfTwelveWordsAppendsAtRecord97)
{
    Form1* chooser = Start({});
    ASSERT_NE(chooser, nullptr);
    const QStringList twelve(12, "O p a .");
    UseList(twelve);
    Edit(chooser->bearbeiten, [](WordListEditor* e) {
        EXPECT_EQ(e->Caption(), "Wortliste");
        EXPECT_EQ(e->SatzNummer, 97);
        TypeWord(e, {"M", "a", "m", "a"});
        EXPECT_EQ(e->SatzNummer, 105);
        EXPECT_EQ(Boxes(e), QStringList(4, QString())) << "the boxes wait for the next word";
        PressKey(e, Qt::Key_Escape);
    });
    const QByteArray list = ReadFile(workingList);
    ASSERT_EQ(list.size(), 13 * 80);
    EXPECT_EQ(list.left(12 * 80), ListBytes(twelve));
    EXPECT_EQ(record(list, 97), textRecord("M"));
    EXPECT_EQ(record(list, 104), codeRecord(1));
    EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
}

TEST_F(zeilenturm1_form, ANewListOfMamaAndOmaIs160BytesOfRecords)
{
    Form1* chooser = Start({});
    ASSERT_NE(chooser, nullptr);
    Edit(chooser->erstell, [](WordListEditor* e) {
        TypeWord(e, {"M", "a", "m", "a"});
        TypeWord(e, {"O", "m", "a", "."});
        ClickOn(e->Befehl2);
    });
    EXPECT_EQ(asked, QStringList{kAskNew});
    EXPECT_EQ(askStyles, std::vector<int>{vb::vbYesNo + vb::vbCritical});
    // The two words' records exactly (their bytes are pinned by the word list's own tests).
    const QByteArray list = ReadFile(workingList);
    ASSERT_EQ(list.size(), 160);
    EXPECT_EQ(list, ListBytes({"M a m a", "O m a ."}));

    // The new list is what the exercises show now, and it survives the next start.
    Bildwort* b = Choose<Bildwort>(chooser);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(Z().WortAnzahl, 2);
    ClickOn(b->Command1);
    ProcessEvents();
    EXPECT_EQ(ReadFile(workingList), list);
}

// The editor opens with its first box taking the keys: the teacher types a word box by box,
// Tab between them, Return stores it, and the next word starts in the first box again.
TEST_F(zeilenturm1_form, TheTeachersFirstLettersLandInTheEditorsFirstBox)
{
    Form1* chooser = Start({});
    ASSERT_NE(chooser, nullptr);
    for (vb::Menu* command : {chooser->bearbeiten, chooser->erstell}) {
        SCOPED_TRACE(command->Name().toStdString());
        Edit(command, [](WordListEditor* e) {
            ASSERT_TRUE(QTest::qWaitForWindowActive(e));
            TypeText(e, "M\ta\tm\ta");
            EXPECT_EQ(Boxes(e), (QStringList{"M", "a", "m", "a"}));
            TypeKey(e, Qt::Key_Return);
            EXPECT_EQ(Boxes(e), QStringList(4, QString())) << "the word was not stored";
            TypeText(e, "O");
            EXPECT_EQ(e->Text[1]->text(), "O");
            TypeKey(e, Qt::Key_Escape);
        });
        EXPECT_EQ(Shown<WordListEditor>(), nullptr);
    }
    EXPECT_EQ(ReadFile(workingList), ListBytes({"M a m a"}));
}

TEST_F(zeilenturm1_form, TheEditorStoresSoundsByItsRuleAndRefusesUnknownOnes)
{
    Form1* chooser = Start({});
    ASSERT_NE(chooser, nullptr);
    const struct {
        QStringList typed;
        bool stored;
        const char* as;   // the word stored, as typed
    } cases[] = {
        {{"Sch", "a", "f", "."}, true, "Sch a f ."},
        {{"SCH", "a", "f", "."}, true, "S a f ."},
        {{"ab", "e", "m", ":"}, true, "a e m :"},
        {{"a", ":", ".", "."}, true, "a : . ."},
        {{"a", "", "m", "a"}, false, ""},
        {{".", "a", ".", "."}, false, ""},
        {{"x", "a", ".", "."}, false, ""},
        {{"", "a", "b", "c"}, false, ""},
    };
    Edit(chooser->erstell, [&](WordListEditor* e) {
        QStringList expected;
        for (const auto& c : cases) {
            SCOPED_TRACE(c.typed.join(',').toStdString());
            messages.clear();
            TypeWord(e, c.typed);
            if (c.stored) {
                expected << QString::fromLatin1(c.as);
                EXPECT_TRUE(messages.isEmpty());
            } else {
                // Refused or, with the first box empty, ignored; the boxes keep the word.
                EXPECT_EQ(messages, c.typed[0].isEmpty() ? QStringList() : QStringList{kInvalid});
                EXPECT_EQ(Boxes(e), c.typed);
            }
        }
        EXPECT_EQ(ReadFile(workingList), ListBytes(expected));
        ClickOn(e->Befehl2);
    });
    const QByteArray list = ReadFile(workingList);
    EXPECT_EQ(record(list, 1), textRecord("Sch"));
    EXPECT_EQ(record(list, 2), codeRecord(10));
    EXPECT_EQ(record(list, 9), textRecord("S"));
    EXPECT_EQ(record(list, 10), codeRecord(9));
    EXPECT_EQ(record(list, 27), textRecord(":"));
    EXPECT_EQ(record(list, 28), codeRecord(0));
}

TEST_F(zeilenturm1_form, TheEditorsHelpAndItsWaysOut)
{
    Form1* chooser = Start({});
    ASSERT_NE(chooser, nullptr);
    Edit(chooser->bearbeiten, [](WordListEditor* e) {
        // Heights to the whole pixel, 15 twips.
        EXPECT_NEAR(e->Height(), 3400, 15);
        EXPECT_TRUE(e->Rahmen1->isHidden());
        const int screenMid = vb::ScreenHeight() / 2;
        ClickOn(e->Befehl3);
        EXPECT_NEAR(e->Height(), 6800, 15);
        EXPECT_FALSE(e->Rahmen1->isHidden());
        EXPECT_NEAR(e->Top() + e->Height() / 2, screenMid, 30) << "centred again";
        ClickOn(e->Befehl3);
        EXPECT_NEAR(e->Height(), 3400, 15);
        EXPECT_TRUE(e->Rahmen1->isHidden());
        EXPECT_NEAR(e->Top() + e->Height() / 2, screenMid, 30);
        e->close();   // the close box closes the list as "Zurück" does
    });
    // So this program's exercise opens it without waiting.
    Wortbild* w = Choose<Wortbild>(chooser);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(clock.pauses.empty());
    EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
}

TEST_F(zeilenturm1_form, AFullListTakesNoFurtherWord)
{
    Form1* chooser = Start({});
    ASSERT_NE(chooser, nullptr);
    const QByteArray full = frame::WordRecords(Typed("M a m a")).repeated(frame::MaxWordListWords);
    WriteFile(workingList, full);
    Edit(chooser->bearbeiten, [](WordListEditor* e) {
        TypeWord(e, {"O", "m", "a", "."});
        PressKey(e, Qt::Key_Escape);
    });
    EXPECT_EQ(messages, QStringList{frame::WordListFullMessage()});
    EXPECT_EQ(ReadFile(workingList).size(), full.size());
}

TEST_F(zeilenturm1_form, NewListAndRestoreAskFirstAndRestoreTakesTheDeliveredList)
{
    Form1* chooser = Start({});
    ASSERT_NE(chooser, nullptr);
    const QString backup = familyFolder + "/wortlst.bak";
    const QDateTime backupDate = vb::FileDateTime(backup);
    UseList({"O p a ."});

    answerYes = false;
    chooser->erstell->DoClick();
    chooser->wieder->DoClick();
    EXPECT_EQ(asked, (QStringList{kAskNew, kAskRestore}));
    EXPECT_EQ(askStyles, (std::vector<int>{vb::vbYesNo + vb::vbCritical, vb::vbYesNo}));
    EXPECT_EQ(ReadFile(workingList), ListBytes({"O p a ."}));

    answerYes = true;
    chooser->wieder->DoClick();
    EXPECT_EQ(ReadFile(workingList), ReadFile(programDir + "/wortlst.b_"));
    EXPECT_EQ(vb::FileDateTime(backup), backupDate) << "the backup is not touched";

    // Without the delivered list the teacher is told and the list stays.
    UseList({"O p a ."});
    QFile::remove(programDir + "/wortlst.b_");
    chooser->wieder->DoClick();
    EXPECT_EQ(messages, QStringList{frame::WordListRestoreFailedMessage()});
    EXPECT_EQ(ReadFile(workingList), ListBytes({"O p a ."}));

    // A new list closed at once is empty; the next start leaves it so.
    Edit(chooser->erstell, [](WordListEditor* e) { ClickOn(e->Befehl2); });
    EXPECT_EQ(ReadFile(workingList), QByteArray());
    ClickOn(Choose<Bildwort>(chooser)->Command1);
    ProcessEvents();
    EXPECT_EQ(ReadFile(workingList), QByteArray());
}

class zeilenturm1_listQuestion : public zeilenturm1_form, public ::testing::WithParamInterface<const char*> {};

// A logout while the teacher's question on the list is open, answered "Ja" as it came: the list
// stays as it was, and no editor or message follows.
TEST_P(zeilenturm1_listQuestion, ALogoutLeavesTheListAlone)
{
    Form1* chooser = Start({});
    ASSERT_NE(chooser, nullptr);
    UseList({"O p a ."});
    vb::SetAskHook([this](const QString&, const QString& text, int) {
        asked << text;
        vb::EndFromOutside();
        return int(vb::vbYes);
    });
    (GetParam() == std::string("NewList") ? chooser->erstell : chooser->wieder)->DoClick();
    EXPECT_EQ(asked.size(), 1);
    EXPECT_TRUE(vb::Ending());
    EXPECT_EQ(ReadFile(workingList), ListBytes({"O p a ."}));
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_EQ(Shown<WordListEditor>(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Questions, zeilenturm1_listQuestion, ::testing::Values("NewList", "Restore"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace

namespace {

// Run by hand with --gtest_also_run_disabled_tests: pictures of every form to look at.
TEST_F(zeilenturm1_form, DISABLED_Screenshots)
{
    Form1* chooser = Start({});
    ASSERT_NE(chooser, nullptr);
    PressKey(chooser, Qt::Key_F6);
    ProcessEvents();
    chooser->grab().save("/tmp/zeilenturm1_chooser.png");
    UseList({"l a m a"});
    Bildwort* b = Choose<Bildwort>(chooser);
    ASSERT_NE(b, nullptr);
    ProcessEvents();
    b->grab().save("/tmp/zeilenturm1_bildwort.png");
    for (int p = 1; p <= 4; ++p)
        ClickOn(b->Bild[p]);
    PressKey(b, Qt::Key_F6);
    ProcessEvents();
    b->grab().save("/tmp/zeilenturm1_bildwort_revealed.png");
    ClickOn(b->Command1);
    ProcessEvents();
    UseList({"F i sch ."});
    Wortbild* w = Choose<Wortbild>(Shown<Form1>());
    ASSERT_NE(w, nullptr);
    ProcessEvents();
    w->grab().save("/tmp/zeilenturm1_wortbild.png");
    ClickOn(w->Command1);
    ProcessEvents();
    UseList({"l a m a"});
    w = Choose<Wortbild>(Shown<Form1>());
    ClickOn(w->Bezeichnung[1]);
    ClickOn(w->Bezeichnung[2]);
    ProcessEvents();
    w->grab().save("/tmp/zeilenturm1_wortbild_revealed.png");
    AnswerModal([](vb::Form* form) {
        form->grab().save("/tmp/zeilenturm1_dialog.png");
        static_cast<frame::ReadingQualitaet*>(form)->Command2->DoClick();
    });
    PressKey(w, Qt::Key_F6);
    w->drucken->DoClick();
    ClickOn(w->Command1);
    ProcessEvents();
    Edit(Shown<Form1>()->bearbeiten, [](WordListEditor* e) {
        QTest::keyClicks(e->Text[1], "Sch");
        ProcessEvents();
        e->grab().save("/tmp/zeilenturm1_editor.png");
        ClickOn(e->Befehl3);
        ProcessEvents();
        e->grab().save("/tmp/zeilenturm1_editor_help.png");
        ClickOn(e->Befehl2);
    });
}

}  // namespace
