// The options dialog as a teacher uses it: what it shows of the option files, the rules of
// its screen boxes, the three files OK writes, the restart of the main form after a change,
// and the lock that keeps a second dialog out.
#include "launchertest.h"

#include "filelimit.h"
#include "form2.h"
#include "vbfiles.h"

#include <QProcess>

namespace {

using launcher::Form2;
using launcher::Hauptform;
using launcher::L;
using launcher::OptionValues;
using launchertest::LauncherTest;

// Builds the bytes of an option file: each value followed by a space and CRLF, with a leading
// space for values of zero and above and none for negatives, where the minus sign takes that
// place. For example, {2, -1} gives " 2 \r\n-1 \r\n", five bytes per value either way.
QByteArray lines(std::initializer_list<int> values)
{
    QByteArray out;
    for (int v : values)
        out += (v < 0 ? "" : " ") + QByteArray::number(v) + " \r\n";
    return out;
}

// Fixture for the options dialog. open() starts the launcher and opens the dialog through the
// teacher menu. The helpers read back the three files OK writes, under the data root, as raw bytes
// so that every comparison is byte-exact.
class launcher_options : public LauncherTest {
protected:
    // The launcher started for a pupil, its options opened from the teacher menu.
    Form2* open(const QString& command = QStringLiteral("3 /n=\"Anna\""))
    {
        // Kept so tests can compare it with current() after OK: the same pointer means the main
        // form was not restarted, and a different one means it was.
        main = start(command);
        EXPECT_TRUE(main && main->IsLoaded());
        teacher(main, main->M_Optionen);
        // Tests that go on after this check the result against null.
        return loaded<Form2>("Form2");
    }

    QByteArray reading() const { return ReadFile(dataFile("Wortgarten/options.ini")); }
    QByteArray math() const { return ReadFile(dataFile("Zahlgarten/options.ini")); }
    QByteArray wordBox() const { return ReadFile(dataFile("Sprachkoffer/options4.ini")); }

    // Seeds the word-box options in the data root. mkpath comes first because that folder need not
    // exist yet, and the write would have nowhere to go.
    void userWordBox(const QByteArray& bytes)
    {
        QDir(dataRoot).mkpath("Sprachkoffer");
        WriteFile(dataFile("Sprachkoffer/options4.ini"), bytes);
    }

    // The main form now loaded: after a restart, a new one.
    Hauptform* current() { return loaded<Hauptform>("Hauptform"); }

    // Stays null in tests that call start() directly instead of open().
    Hauptform* main = nullptr;
};

// The reading options are seeded in the program folder's Lese file, while OK's output is read from
// the data root. The first comparison therefore shows the values carried over unchanged.
TEST_F(launcher_options, ShowsTheFilesAndWritesAllThreeByteExact)
{
    // The first value, 2, is the picture set: it shows as Option2 checked and Option1 unchecked.
    WriteFile(programDir + "/Lese/options.ini", lines({2, -1, -1, -1, 0, 0, 0, -1, 0, 1}));
    userWordBox(lines({0, 0, -1, 0, -1, 0, -1, 1, 0, 1, 0}));
    Form2* d = open();
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->isVisible());
    EXPECT_FALSE(main->isVisible());
    EXPECT_EQ(L().OptionenAufrufer, "Hauptform");

    EXPECT_FALSE(d->Option1->Value());
    EXPECT_TRUE(d->Option2->Value());
    // Each box paired with the Value() the seeded files should produce. The box name is streamed
    // on a mismatch so the failing one can be found.
    const std::pair<vb::CheckBox*, int> shown[] = {
        {d->Check1, 1}, {d->HGrund, 1}, {d->TVis, 0}, {d->Auflösung, 0}, {d->Buchstaben, 0},
        {d->Proto, 1}, {d->ProtSave, 1}, {d->FehlerWeiter, 0}, {d->optEigeneBilder, 1},
        {d->Opt_AnlautKritzelbuch, 0}, {d->Opt_AnlautTippkasten, 1}};
    for (auto [box, value] : shown)
        EXPECT_EQ(box->Value(), value) << box->objectName().toStdString();
    // Both boxes are enabled here because HGrund is checked and Auflösung is not. Later tests show
    // each of them disabling one or both.
    EXPECT_TRUE(d->TVis->isEnabled());
    EXPECT_TRUE(d->HGrund->isEnabled());

    ClickOn(d->Command1);
    EXPECT_EQ(reading(), lines({2, -1, -1, -1, 0, 0, 0, -1, 0, 1}));
    // Ten values at five bytes each give 50, with no byte added or dropped.
    EXPECT_EQ(reading().size(), 50);
    // The math file has eight lines of its own and takes the picture set from the dialog.
    EXPECT_EQ(math(), lines({2, -1, -1, 0, 0, -1, 0, 1}));
    // The shared values come from the reading file, the word box keeps its own three.
    EXPECT_EQ(wordBox(), lines({-1, -1, 0, 0, 0, -1, 0, 1, 0, 1, 1}));

    // Nothing changed: the same main form comes back as it was.
    EXPECT_FALSE(vb::Form::IsFormLoaded("Form2"));
    // Nothing differed from the files, so OK hands back the very same main form instead of
    // restarting it.
    EXPECT_EQ(current(), main);
    EXPECT_TRUE(main->isVisible());
    // The program family chosen by the command is still open on the returned form.
    EXPECT_TRUE(main->Programm[0]->isVisible());
    EXPECT_EQ(L().SchuelerName, "Anna");
}

TEST_F(launcher_options, EmptyFilesShowTheLowColourSetAndOKWritesEveryValue)
{
    // An empty reading file, so every value shown is the dialog's default.
    WriteFile(programDir + "/Lese/options.ini", {});
    Form2* d = open("3");
    ASSERT_NE(d, nullptr);
    // The append test made the missing word-box file, empty.
    EXPECT_TRUE(QFileInfo::exists(dataFile("Sprachkoffer/options4.ini")));
    EXPECT_TRUE(d->Option1->Value());
    for (vb::CheckBox* box : {static_cast<vb::CheckBox*>(d->HGrund), static_cast<vb::CheckBox*>(d->TVis),
                              static_cast<vb::CheckBox*>(d->ProtSave), static_cast<vb::CheckBox*>(d->optEigeneBilder)})
        EXPECT_EQ(box->Value(), 0);
    // TVis is disabled because HGrund is unchecked.
    EXPECT_FALSE(d->TVis->isEnabled());

    PressKey(d, Qt::Key_Return);  // Enter is OK
    // Even from an empty file, OK writes every line: ten for reading with picture set 1, eight for
    // math and eleven for the word box.
    EXPECT_EQ(reading(), lines({1, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(math(), lines({1, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(wordBox(), lines({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(current(), main);
    EXPECT_TRUE(main->isVisible());
}

// Picture set 3 matches neither option button, so both show unchecked. The 3 is written back as it
// was until the teacher picks one.
TEST_F(launcher_options, AnUnknownPictureSetStaysUntilTheTeacherChoosesOne)
{
    WriteFile(programDir + "/Lese/options.ini", lines({3, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    Form2* d = open("3");
    EXPECT_FALSE(d->Option1->Value());
    EXPECT_FALSE(d->Option2->Value());
    PressKey(d, Qt::Key_Escape);  // Esc is OK too
    EXPECT_EQ(reading().left(5), " 3 \r\n");
    EXPECT_EQ(math().left(5), " 3 \r\n");
    EXPECT_EQ(current(), main);

    // A second dialog of the same launcher: the first let the files go.
    teacher(main, main->M_Optionen);
    d = loaded<Form2>("Form2");
    ASSERT_NE(d, nullptr);
    // Choosing Option1 turns the stored 3 into 1, a change, so OK restarts the main form.
    ClickOn(d->Option1);
    ClickOn(d->Command1);
    EXPECT_EQ(reading().left(5), " 1 \r\n");
    EXPECT_NE(current(), main) << "a changed value restarts the main form";
}

TEST_F(launcher_options, FullScreenForcesTheBackgroundAndRestartsTheMainForm)
{
    // The fake display records each mode switch and is installed before the launcher starts, so
    // every switch lands in display.changes.
    launchertest::FakeDisplay display;
    launcher::SetDisplayModes(&display);
    WriteFile(programDir + "/Lese/options.ini", lines({2, 0, 0, 0, -1, 0, 0, 0, 0, 1}));
    // This start asks the pupil for a name, so an answer is queued before open() and is given when
    // the entry form shows.
    AnswerModal([](vb::Form* entry) {  // the pupil types a name at the start
        QTest::keyClicks(entry, "Tom");
        PressKey(entry, Qt::Key_Return);
    });
    Form2* d = open("3");
    EXPECT_TRUE(d->TVis->Value());
    // Checking Auflösung forces HGrund on and clears TVis, then locks both.
    ClickOn(d->Auflösung);
    EXPECT_TRUE(d->HGrund->Value());
    EXPECT_FALSE(d->TVis->Value());
    EXPECT_FALSE(d->HGrund->isEnabled());
    EXPECT_FALSE(d->TVis->isEnabled());

    // The restart forgets the pupil and asks again; the new main form switches the screen.
    bool asked = false;
    // asked records whether the name was already cleared when the entry form appeared after the
    // restart.
    AnswerModal([&](vb::Form* entry) {
        asked = L().SchuelerName.isEmpty();
        QTest::keyClicks(entry, "Lea");
        PressKey(entry, Qt::Key_Return);
    });
    ClickOn(d->Command1);
    // HGrund checked makes the third and fourth lines -1, TVis cleared makes the fifth 0, and
    // Auflösung makes the sixth -1.
    EXPECT_EQ(reading(), lines({2, 0, -1, -1, 0, -1, 0, 0, 0, 1}));
    EXPECT_EQ(math(), lines({2, -1, -1, 0, -1, 0, 0, 1}));
    EXPECT_TRUE(asked);
    Hauptform* again = current();
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again, main);
    EXPECT_TRUE(again->isVisible());
    EXPECT_TRUE(again->Programm[0]->isVisible()) << "the family of the command opens again";
    EXPECT_EQ(L().SchuelerName, "Lea");
    EXPECT_EQ(L().ResChanged, 11);
    EXPECT_TRUE(vb::Form::IsFormLoaded("Hintergrund"));
    EXPECT_FALSE(vb::Form::IsFormLoaded("Form2"));

    // Unchecking it alone is a change too; the old background gives way to the new start.
    teacher(again, again->M_Optionen);
    d = loaded<Form2>("Form2");
    ASSERT_NE(d, nullptr);
    // Unchecking Auflösung unlocks HGrund again, and the changed file counts as a change that
    // restarts the form.
    ClickOn(d->Auflösung);
    EXPECT_TRUE(d->HGrund->isEnabled());
    // The restart asks for a name again; Return answers with the field left empty.
    AnswerModal([](vb::Form* entry) { PressKey(entry, Qt::Key_Return); });
    ClickOn(d->Command1);
    EXPECT_NE(current(), again);
    EXPECT_EQ(L().ResChanged, 0);
    // One switch for each of the two restarts.
    EXPECT_EQ(display.changes.size(), 2u);
    // Counts the loaded background forms to show that the old one was unloaded and not kept beside
    // the new one.
    int backgrounds = 0;
    for (vb::Form* f : vb::Form::LoadedForms())
        backgrounds += f->Name() == "Hintergrund" ? 1 : 0;
    EXPECT_EQ(backgrounds, 1);
}

TEST_F(launcher_options, UncheckingTheBackgroundLeavesTheTaskBarMarkAndWritesIt)
{
    WriteFile(programDir + "/Lese/options.ini", lines({2, 0, -1, -1, -1, 0, 0, 0, 0, 0}));
    Form2* d = open("3");
    EXPECT_TRUE(d->TVis->isEnabled());
    // Unchecking HGrund disables TVis but keeps its check. The file then keeps -1 on the fifth
    // line while the third and fourth drop to 0.
    ClickOn(d->HGrund);
    EXPECT_FALSE(d->TVis->isEnabled());
    EXPECT_TRUE(d->TVis->Value());
    ClickOn(d->Command1);
    EXPECT_EQ(reading(), lines({2, 0, 0, 0, -1, 0, 0, 0, 0, 0}));
}

TEST_F(launcher_options, CheckBoxStatesOtherThanOneShowCheckedAndAreWrittenAsOne)
{
    // The last value is -1 in both files, not 1. It shows as checked and is written as 1.
    WriteFile(programDir + "/Lese/options.ini", lines({1, 1, 0, 0, 0, 0, 0, 0, 0, -1}));
    userWordBox(lines({0, 0, 0, 0, 0, 0, 0, -1, 0, 0, -1}));
    Form2* d = open();
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->ProtSave->Value());
    EXPECT_TRUE(d->optEigeneBilder->Value());
    EXPECT_FALSE(d->Check1->Value()) << "speech is on only for -1";
    ClickOn(d->Command1);
    EXPECT_EQ(reading(), lines({1, 0, 0, 0, 0, 0, 0, 0, 0, 1}));
    EXPECT_EQ(wordBox(), lines({0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 1}));
    EXPECT_NE(current(), main) << "-1 written as 1 counts as a change";
}

TEST_F(launcher_options, OKIsTheOnlyWayOutHelpAndInformationKeepItOpen)
{
    Form2* d = open("3");
    // Closing the window is refused; the dialog stays loaded.
    d->close();
    EXPECT_TRUE(d->IsLoaded());
    ClickOn(d->Command2);
    ClickOn(d->Command3);
    ClickOn(d->Command4);
    // Only Command2 opens help, with id 110 from the program folder. Command3 and Command4 each
    // show one message naming the text file that the option uses.
    ASSERT_EQ(helps.size(), 1u);
    EXPECT_EQ(helps[0].id, 110);
    EXPECT_EQ(helps[0].file, programDir + "/Hilfe.html");
    ASSERT_EQ(messages.size(), 2);
    EXPECT_TRUE(messages[0].contains("\"EigeneBilder.txt\" im Unterverzeichnis \"Wörter\\EigeneBilder\""));
    EXPECT_TRUE(messages[1].contains("\"Anlaut.txt\" im Unterverzeichnis \"Wörter\\Anlaut\""));
    EXPECT_TRUE(d->IsLoaded());
    EXPECT_FALSE(main->isVisible());
}

TEST_F(launcher_options, TheBackgroundIsDisabledWhileTheDialogIsOpenAndStaysSo)
{
    WriteFile(programDir + "/Lese/options.ini", lines({2, 0, -1, -1, 0, 0, 0, 0, 0, 0}));
    Form2* d = open("3");
    // The background form belongs to the started launcher and is disabled as soon as the dialog
    // opens.
    vb::Form* back = loaded("Hintergrund");
    ASSERT_NE(back, nullptr);
    EXPECT_FALSE(back->isEnabled());
    ClickOn(d->Command1);
    EXPECT_EQ(current(), main);
    // The dialog closed without a change, yet the background stays disabled.
    EXPECT_FALSE(back->isEnabled());
}

// ---- the writers' lock -------------------------------------------------------------------------

const QString kLockMessage = QStringLiteral(
    "Die Optionen-Datei kann nicht geändert werden.\r\n"
    "Dies kann folgende Gründe haben:\r\n"
    "- Das Optionen-Fenster ist schon geöffnet (bei einer Netzwerkinstallation eventuell an einem "
    "anderen PC). Schließen Sie zuerst dieses Fenster.\r\n"
    "- Sie haben keine Schreibrechte auf dem Laufwerk, auf dem die Programme installiert sind. "
    "Stellen Sie die Schreibrechte bitte her, bevor Sie die Optionen ändern.");

TEST_F(launcher_options, AnotherProgramHoldingAFileRefusesTheDialogAndEndsTheLauncher)
{
    Hauptform* f = start("3");
    const QByteArray before = math();
    // A helper process holds a write lock on the math file. The test waits for the helper's first
    // output before opening the dialog, so the lock is in place.
    QProcess holder;
    holder.start(QStringLiteral(LOCKHOLDER_PATH), {dataFile("Zahlgarten/options.ini"), "input", "lockwrite"});
    ASSERT_TRUE(holder.waitForReadyRead(10000));
    teacher(f, f->M_Optionen);
    EXPECT_EQ(messages, QStringList{kLockMessage});
    EXPECT_TRUE(vb::Ending());
    EXPECT_FALSE(vb::Form::IsFormLoaded("Form2"));
    // The refused dialog writes nothing, so the math file keeps its bytes.
    EXPECT_EQ(math(), before);
    // The helper is ended by closing its input, then awaited.
    holder.closeWriteChannel();
    EXPECT_TRUE(holder.waitForFinished(10000));
}

TEST_F(launcher_options, ASecondDialogInAnotherProcessIsRefusedWhileTheFirstHoldsTheFiles)
{
    Form2* d = open("3");
    ASSERT_NE(d, nullptr);
    QProcess second;
    // The probe opens only the options dialog on the same data root. It prints each message, then
    // "open" or "ended".
    second.start(QStringLiteral(OPTIONS_PROBE_PATH), {dataRoot});
    ASSERT_TRUE(second.waitForFinished(20000));
    const QString out = QString::fromUtf8(second.readAllStandardOutput());
    // The lock message comes first and "ended" last, so the second process was refused and shut
    // down.
    EXPECT_TRUE(out.startsWith("Die Optionen-Datei kann nicht geändert werden.")) << out.toStdString();
    EXPECT_TRUE(out.endsWith("ended\n")) << out.toStdString();

    // The first dialog goes on; once it is done, a dialog elsewhere may open.
    ClickOn(d->Proto);
    ClickOn(d->Command1);
    // No reading file was seeded, so this is the default set with Proto's line, the eighth, now
    // -1.
    EXPECT_EQ(reading(), lines({1, 0, 0, 0, 0, 0, 0, -1, 0, 0}));
    // After OK the first dialog no longer holds the files, so a new probe keeps its dialog open.
    second.start(QStringLiteral(OPTIONS_PROBE_PATH), {dataRoot});
    ASSERT_TRUE(second.waitForFinished(20000));
    EXPECT_EQ(second.readAllStandardOutput(), "open\n");
}

TEST_F(launcher_options, AFailedWriteKeepsTheOldFileWholeAndEndsWithItsDescription)
{
    WriteFile(programDir + "/Lese/options.ini", lines({2, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    Form2* d = open("3");
    const QByteArray before = reading();
    ClickOn(d->Proto);
    // A file size limit below one option file: the write of the reading file fails half way.
    testkit::FileSizeLimit full(20);
    ASSERT_TRUE(full.Set());
    ClickOn(d->Command1);
    // Lifted right after the click so the test's own file work that follows is not limited.
    full.Lift();

    EXPECT_EQ(reading(), before);
    EXPECT_EQ(messages, QStringList{"Datenträger voll"});
    EXPECT_TRUE(vb::Ending());
    // Hidden files are listed too, so any leftover partial file would show up. Only the backup and
    // the intact old file are there.
    EXPECT_EQ(QDir(dataFile("Wortgarten")).entryList(QDir::Files | QDir::Hidden),
              (QStringList{"options.bak", "options.ini"}));
}

}  // namespace
