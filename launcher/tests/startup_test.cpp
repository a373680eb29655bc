// The launcher's start-up as a child, a returning program and a teacher meet it: folders and
// option files of a first start, the family of the command line, names mode, the refusals,
// the black background and the display switch, and the main form's own keys and buttons.
#include "launchertest.h"

#include "form2.h"
#include "namen.h"
#include "options.h"
#include "singleinstance.h"
#include "vbfiles.h"

#include <QTest>

namespace {

using launcher::Hauptform;
using launcher::L;
using launcher::OptionValues;
using launchertest::LauncherTest;

// The greeting expected when no pupil name is greeted.
const QString kHallo = QStringLiteral("Hallo!\r\nWähle ein Programm aus:");

class launcher_startup : public LauncherTest {
protected:
    // Counts the visible program buttons; this is zero in the family view.
    static int shownPrograms(Hauptform* f)
    {
        int n = 0;
        for (auto* b : f->Programm)
            n += b->isVisible() ? 1 : 0;
        return n;
    }
    // Family view means every family button is shown, no program button is shown and Zurueck is
    // hidden.
    static bool familyView(Hauptform* f)
    {
        for (auto* b : f->Paket) {
            if (!b->isVisible())
                return false;
        }
        return shownPrograms(f) == 0 && f->Zurueck->isHidden();
    }
};

TEST_F(launcher_startup, FirstStartMakesTheFoldersAndCopiesTheOptionFilesOnce)
{
    Hauptform* f = start();
    ASSERT_TRUE(f->IsLoaded());
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(L().DataRoot, dataRoot);
    // Both the reading options.ini and its .bak are byte copies of the installed file.
    EXPECT_EQ(ReadFile(dataFile("Wortgarten/options.ini")), ReadFile(programDir + "/Lese/options.ini"));
    EXPECT_EQ(ReadFile(dataFile("Wortgarten/options.bak")), ReadFile(programDir + "/Lese/options.ini"));
    EXPECT_EQ(ReadFile(dataFile("Zahlgarten/options.ini")), ReadFile(programDir + "/Ruvor/options.ini"));
    // For the math options, only the existence of the .bak is checked.
    EXPECT_TRUE(QFileInfo::exists(dataFile("Zahlgarten/options.bak")));
    // No word box installed: its folder is made, nothing copied, and the start goes on.
    EXPECT_TRUE(QFileInfo(dataFile("Sprachkoffer")).isDir());
    EXPECT_FALSE(QFileInfo::exists(dataFile("Sprachkoffer/options4.ini")));
    EXPECT_TRUE(messages.isEmpty());
    // An empty command line leaves the family view.
    EXPECT_TRUE(familyView(f));
    EXPECT_EQ(f->Hilfe->Caption(), kHallo);
    EXPECT_TRUE(f->CB_Name->isHidden());
    EXPECT_EQ(f->Caption(), "KQ Lernprogramme Komplettbox ;   <F6> für Lehrermenü");
    EXPECT_EQ(L().HelpFile, programDir + "/Hilfe.html");

    // Command8 ends the launcher and unloads the main form.
    ClickOn(f->Command8);
    EXPECT_TRUE(vb::Ending());
    EXPECT_FALSE(f->IsLoaded());
}

TEST_F(launcher_startup, TheUsersOwnOptionFileIsReadAndNeverReplaced)
{
    QDir(dataRoot).mkpath("Wortgarten");
    // Names-mode bytes make the start ask for a name, which the modal answer below refuses by
    // unloading the entry form.
    const QByteArray own = launcher::ReadingOptionBytes(namesMode());
    WriteFile(dataFile("Wortgarten/options.ini"), own);
    AnswerModal([](vb::Form* entry) { entry->Unload(vb::FormCode); });  // names mode asks
    start("1");
    // The value comes from the user's file, not from the installed one.
    EXPECT_EQ(L().OptProtSave, 1);
    EXPECT_EQ(ReadFile(dataFile("Wortgarten/options.ini")), own);
    // Because a user file exists, nothing is copied and no .bak is made.
    EXPECT_FALSE(QFileInfo::exists(dataFile("Wortgarten/options.bak")));
}

TEST_F(launcher_startup, AMissingReadingOptionFileEndsWithItsDescription)
{
    QFile::remove(programDir + "/Lese/options.ini");
    Hauptform* f = start();
    // The error description is shown, and the launcher ends without showing its form.
    EXPECT_EQ(messages, QStringList{"Datei nicht gefunden"});
    EXPECT_TRUE(vb::Ending());
    EXPECT_FALSE(f->isVisible());
}

TEST_F(launcher_startup, AShortOptionFileMeansNoNamesModeAndKeepsEarlierScreenValues)
{
    // Only three values; the background and names-mode values are absent from the file.
    WriteFile(programDir + "/Lese/options.ini", " 2 \r\n 0 \r\n-1 \r\n");
    L().OptTVis = -1;  // as a restart after the options dialog finds it
    start();
    // The test expects -1 for both background values, which the file does not contain.
    EXPECT_EQ(L().OptHGrund, -1);
    EXPECT_EQ(L().OptHGrund2, -1);
    EXPECT_EQ(L().OptTVis, -1);
    // No names mode with the short file.
    EXPECT_EQ(L().OptProtSave, 0);
}

struct FamilyCase {
    const char* name;
    const char* command;
    int family;      // -1: the family buttons stay
    // Number of visible program buttons; Programm[programs - 1] is the last one checked.
    int programs;
    const char* first;
    const char* last;
};

void PrintTo(const FamilyCase& c, std::ostream* os) { *os << c.name; }

class launcher_family : public launcher_startup, public ::testing::WithParamInterface<FamilyCase> {};

TEST_P(launcher_family, TheFirstCharacterOfTheCommandOpensAFamily)
{
    const FamilyCase& c = GetParam();
    Hauptform* f = start(c.command);
    ASSERT_TRUE(f->IsLoaded());
    if (c.family < 0) {
        EXPECT_TRUE(familyView(f));
        return;
    }
    EXPECT_EQ(shownPrograms(f), c.programs);
    for (auto* b : f->Paket)
        EXPECT_TRUE(b->isHidden());
    EXPECT_TRUE(f->Zurueck->isVisible());
    EXPECT_EQ(f->Programm[0]->Caption(), c.first);
    EXPECT_EQ(f->Programm[c.programs - 1]->Caption(), c.last);

    // Zurueck restores the family view.
    ClickOn(f->Zurueck);
    EXPECT_TRUE(familyView(f));
}

// Only the first character counts: "31" and "3 /n=..." open math, while "Q3", " 3" and an empty
// command leave the family buttons.
INSTANTIATE_TEST_SUITE_P(
    launcher, launcher_family,
    ::testing::Values(FamilyCase{"Reading", "1", 0, 8, "Lettertor 1", "Federkiel"},
                      FamilyCase{"WordBox", "2", 1, 9, "Kachelspiel", "Taktfinder"},
                      FamilyCase{"Math", "3", 2, 8, "Löwenzahn", "Ruvor-Kegeln"},
                      FamilyCase{"MathWithMoreDigits", "31", 2, 8, "Löwenzahn", "Ruvor-Kegeln"},
                      FamilyCase{"MathWithAName", "3 /n=\"Kind1\"", 2, 8, "Löwenzahn", "Ruvor-Kegeln"},
                      FamilyCase{"Empty", "", -1, 0, "", ""},
                      FamilyCase{"Letter", "Q3", -1, 0, "", ""},
                      FamilyCase{"Blank", " 3", -1, 0, "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- names mode -------------------------------------------------------------------------------

TEST_F(launcher_startup, ANameFromAReturningProgramIsGreetedAndGetsItsProtocolFile)
{
    installReading(namesMode());
    Hauptform* f = start("3 /n=\"Kind1\"");
    EXPECT_EQ(L().SchuelerName, "Kind1");
    EXPECT_EQ(f->Hilfe->Caption(), "Hallo Kind1!\r\nWähle ein Programm aus:");
    EXPECT_TRUE(f->Programm[0]->isVisible());
    EXPECT_TRUE(f->CB_Name->isVisible());
    // An empty protocol file is created for the new name.
    EXPECT_EQ(ReadFile(dataFile("Protokoll_2/Kind1.txt")), QByteArray());
    EXPECT_TRUE(QFileInfo::exists(dataFile("Protokoll_2/Kind1.txt")));
    // The names list is the delivered one: the launcher adds no name of its own.
    EXPECT_EQ(ReadFile(dataFile("Protokoll_2/Namen.ini")), "Anna\r\nBen Luca\r\nunbekannt\r\n");
}

TEST_F(launcher_startup, AnExistingProtocolIsKeptAndUnbekanntIsGreetedWithoutName)
{
    installReading(namesMode());
    QDir(dataRoot).mkpath("Protokoll_2");
    // Content that already exists must survive the start.
    WriteFile(dataFile("Protokoll_2/unbekannt.txt"), "schon da\r\n");
    Hauptform* f = start("1 /n=\"unbekannt\"");
    // unbekannt gets the plain greeting, without a name.
    EXPECT_EQ(f->Hilfe->Caption(), kHallo);
    EXPECT_EQ(ReadFile(dataFile("Protokoll_2/unbekannt.txt")), "schon da\r\n");
}

// Without a usable name the pupil is asked before the main window shows.
class launcher_noname : public launcher_startup, public ::testing::WithParamInterface<const char*> {};

TEST_P(launcher_noname, ThePupilIsAskedBeforeTheMainWindowShows)
{
    installReading(namesMode());
    bool mainHidden = false;
    // The name form is answered by typing Mia and pressing Return.
    AnswerModal([&](vb::Form* entry) {
        EXPECT_EQ(entry->Name(), "Man_Namen");
        auto* main = loaded("Hauptform");
        // Checked inside the answer: the main form is already loaded but not yet shown.
        mainHidden = main && !main->isVisible();
        QTest::keyClicks(entry, "Mia");
        PressKey(entry, Qt::Key_Return);
    });
    Hauptform* f = start(GetParam());
    EXPECT_TRUE(mainHidden);
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(L().SchuelerName, "Mia");
    EXPECT_EQ(f->Hilfe->Caption(), "Hallo Mia!\r\nWähle ein Programm aus:");
    EXPECT_TRUE(QFileInfo::exists(dataFile("Protokoll_2/Mia.txt")));
    // Nothing was made from the refused name.
    EXPECT_EQ(QDir(dataFile("Protokoll_2")).entryList(QDir::Files),
              (QStringList{"Mia.txt", "Namen.ini"}));
    // No file appears directly in the data root either.
    EXPECT_EQ(QDir(dataRoot).entryList(QDir::Files), QStringList{});
}

// Each command lacks a usable name: no command, no /n=, an unclosed quote, or a name with "..", a
// backslash or a drive prefix.
INSTANTIATE_TEST_SUITE_P(launcher, launcher_noname,
                         ::testing::Values("", "3", "3 /n=\"Anna", "3 /n=\"../x\"", "1 /n=\"a\\b\"",
                                           "1 /n=\"C:Anna\"", "1 /n=\"..\""));

TEST_F(launcher_startup, OutsideNamesModeTheNameKeyIsIgnored)
{
    Hauptform* f = start("3 /n=\"Kind1\"");
    EXPECT_TRUE(L().SchuelerName.isEmpty());
    EXPECT_TRUE(f->CB_Name->isHidden());
    EXPECT_EQ(f->Hilfe->Caption(), kHallo);
    // Outside names mode no protocol folder is made.
    EXPECT_FALSE(QFileInfo::exists(dataFile("Protokoll_2")));
}

// ---- refusals -----------------------------------------------------------------------------------

TEST_F(launcher_startup, TheTaskManagerRunningRefusesTheStartBeforeAnyFolderIsMade)
{
    // The fake process list reports a running task planner.
    processes << "übungsplaner.EXE";
    Hauptform* f = start("3");
    EXPECT_EQ(messages,
              QStringList{"Während der Übungsplaner läuft, kann der Schnellstarter nicht verwendet "
                          "werden! Außerdem sollten währenddessen keine weiteren KQ Lernprogramme "
                          "von Hand gestartet werden, da dies die Funktion des Übungsplaners stört!"});
    EXPECT_TRUE(vb::Ending());
    EXPECT_FALSE(f->IsLoaded());
    // The refusal comes before any folder is made under the data home.
    EXPECT_FALSE(QFileInfo::exists(dataHome + "/KQ Software"));
}

TEST_F(launcher_startup, ASecondInstanceBringsTheFirstToTheFrontAndEnds)
{
    // A first instance holds the key the launcher checks and has a window that can be raised.
    vb::SingleInstance first(vb::InstanceKey());
    ASSERT_FALSE(first.OtherRunning());
    QWidget firstWindow;
    first.SetWindow(&firstWindow);

    Hauptform* f = start("3");
    // The second instance marks its caption and ends without loading.
    EXPECT_EQ(f->Caption(), "-<[Zweite Instanz]>-");
    EXPECT_FALSE(f->IsLoaded());
    EXPECT_FALSE(f->isVisible());
    EXPECT_TRUE(vb::Ending());
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(dataHome + "/KQ Software"));
    // The first window may be raised after start() returns, so the test waits up to two seconds.
    EXPECT_TRUE(QTest::qWaitFor([&] { return firstWindow.isVisible(); }, 2000));
}

TEST_F(launcher_startup, AReadingFileThatStaysLockedEndsAfterFourAttempts)
{
    QDir(dataRoot).mkpath("Wortgarten");
    // Option bytes built from default values.
    WriteFile(dataFile("Wortgarten/options.ini"), launcher::ReadingOptionBytes({}));
    vb::VbFile holder;
    // The file stays locked for reading and writing through the whole start.
    holder.Open(dataFile("Wortgarten/options.ini"), vb::OpenMode::Input, vb::Share::LockReadWrite);
    start();
    // Three pauses between four attempts, each 500 ms longer than the one before.
    EXPECT_EQ(clock.pauses, (std::vector<int>{500, 1000, 1500}));
    EXPECT_EQ(messages, QStringList{frame::OptionsLockedMessage()});
    EXPECT_TRUE(vb::Ending());
}

// ---- the main form's own keys and buttons ---------------------------------------------------------

TEST_F(launcher_startup, F6ShowsAndHidesTheTeacherMenuAndTheCloseBoxDoesNothing)
{
    Hauptform* f = start();
    const int height = f->Height();
    PressKey(f, Qt::Key_F6);
    EXPECT_TRUE(f->dasmenu->Visible());
    EXPECT_TRUE(f->MenuBarVisible());
    // Showing the menu adds 270 to Height(), and hiding it takes the 270 away again.
    EXPECT_EQ(f->Height(), height + 270);
    // F6 pressed on a child button also reaches the form.
    PressKey(f->Paket[0], Qt::Key_F6);
    EXPECT_FALSE(f->dasmenu->Visible());
    EXPECT_EQ(f->Height(), height);

    // The window's close box leaves the launcher loaded and not ending.
    f->close();
    EXPECT_TRUE(f->IsLoaded());
    EXPECT_FALSE(vb::Ending());
}

// ---- background and full screen --------------------------------------------------------------------

TEST_F(launcher_startup, TheBlackBackgroundCoversTheScreenAndGoesWithTheLauncher)
{
    OptionValues v;
    // A background value of -1 turns on the black background.
    v.OptHGrund = -1;
    installReading(v);
    Hauptform* f = start();
    auto* back = loaded<launcher::Hintergrund>("Hintergrund");
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(back->isVisible());
    // The screen size divided by 15 twips per pixel.
    EXPECT_EQ(back->geometry(), QRect(0, 0, vb::ScreenWidth() / 15, vb::ScreenHeight() / 15));
    // The main form is owned by the background.
    EXPECT_EQ(f->Owner(), back);
    // No minimize button while the background is shown.
    EXPECT_FALSE(f->windowFlags() & Qt::WindowMinimizeButtonHint);

    ClickOn(f->Command8);
    // Ending unloads the background as well.
    EXPECT_FALSE(vb::Form::IsFormLoaded("Hintergrund"));
    EXPECT_TRUE(vb::Ending());
}

TEST_F(launcher_startup, OnlyTheBackgroundValueDecidesNotItsCopy)
{
    OptionValues v;
    v.OptHGrund2 = -1;  // value 4 of the file has no effect of its own
    installReading(v);
    Hauptform* f = start();
    EXPECT_FALSE(vb::Form::IsFormLoaded("Hintergrund"));
    // Without the background the minimize button stays.
    EXPECT_TRUE(f->windowFlags() & Qt::WindowMinimizeButtonHint);
}

TEST_F(launcher_startup, WithTheTaskBarVisibleTheBackgroundCoversTheWorkArea)
{
    OptionValues v;
    v.OptHGrund = -1;
    v.OptTVis = -1;
    installReading(v);
    start();
    auto* back = loaded("Hintergrund");
    ASSERT_NE(back, nullptr);
    // With OptTVis -1 the background covers only the work area, leaving the task bar visible.
    EXPECT_EQ(back->geometry(), vb::WorkArea());
}

TEST_F(launcher_startup, FullScreenSwitchesTo640x480WhereTheSystemCanAndSwitchesBackAtTheEnd)
{
    // Records each display mode change the launcher asks for.
    launchertest::FakeDisplay display;
    launcher::SetDisplayModes(&display);
    OptionValues v;
    v.OptHGrund = -1;
    v.OptVollbild = -1;
    installReading(v);
    Hauptform* f = start();
    // The test expects 11 while switched and 0 after the end.
    EXPECT_EQ(L().ResChanged, 11);
    auto* back = loaded("Hintergrund");
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->geometry(), QRect(0, 0, 640, 480));
    ClickOn(f->Command8);
    EXPECT_EQ(L().ResChanged, 0);
    // Two changes: to 640x480, then back at the end.
    ASSERT_EQ(display.changes.size(), 2u);
    EXPECT_EQ(display.changes[0], QSize(640, 480));
}

TEST_F(launcher_startup, FullScreenWithoutADisplaySwitchStillCoversTheScreen)
{
    OptionValues v;
    v.OptHGrund = -1;
    v.OptVollbild = -1;
    installReading(v);
    start();
    // Without display modes set, nothing is switched and no question is asked.
    EXPECT_EQ(L().ResChanged, 0);
    EXPECT_TRUE(questions.empty());
    auto* back = loaded("Hintergrund");
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->geometry(), QRect(0, 0, vb::ScreenWidth() / 15, vb::ScreenHeight() / 15));
}

TEST_F(launcher_startup, AFullScreenValueOtherThanMinusOneSwitchesNothing)
{
    launchertest::FakeDisplay display;
    launcher::SetDisplayModes(&display);
    OptionValues v;
    v.OptVollbild = 1;
    installReading(v);
    start();
    // Only -1 switches the display.
    EXPECT_TRUE(display.changes.empty());
    EXPECT_EQ(L().ResChanged, 0);
}

}  // namespace
