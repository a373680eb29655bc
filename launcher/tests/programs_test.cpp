// Starting programs from the launcher as a child does: family, program button, range chooser;
// and the teacher menu's entries.
#include "launchertest.h"

#include "leitstand2.h"

#include <QTest>

namespace {

using launcher::Hauptform;
using launcher::L;
using launcher::OptionValues;
using launchertest::LauncherTest;

// Every program the launcher starts, as the child reaches it: family, button, range.
struct Target {
    // Index into Hauptform::Paket, the family button that is clicked first.
    int family;
    // Index into Hauptform::Programm, clicked after the family and after any chooser answer is
    // armed.
    int button;
    int range;             // 0: no chooser
    const char* program;   // below the installation folder
};

// Ranged entries share a button, so {2, 4, 2} clicks Programm[4] and answers the chooser with B2,
// and the test expects Ruvor/Abteil10. Kegeln has no range 1, which matches the chooser case below
// where B1 stays hidden.
const Target kTargets[] = {
    {0, 0, 0, "Lese/Lettertor1"},   {0, 1, 0, "Lese/Lettertor2"},
    {0, 2, 0, "Lese/Zeichenkunde"}, {0, 3, 0, "Lese/Klangkarten"},
    {0, 4, 0, "Lese/Zeilenturm1"},  {0, 5, 0, "Lese/Zeilenturm2"},
    {0, 6, 0, "Lese/Zeilenturm3"},  {0, 7, 0, "Lese/Federkiel"},
    {1, 0, 0, "Wörter/kachelspiel"}, {1, 1, 0, "Wörter/Tippkasten"},
    {1, 2, 0, "Wörter/Kritzelbuch"}, {1, 3, 0, "Wörter/Hebekran"},
    {1, 4, 0, "Wörter/HebekranSilben"}, {1, 5, 0, "Wörter/Fährtensuche"},
    {1, 6, 0, "Wörter/Knobelei"},   {1, 7, 0, "Wörter/Mosaikbrett"},
    {1, 8, 0, "Wörter/Taktfinder"},
    {2, 0, 0, "Ruvor/Kraut"},       {2, 1, 0, "Ruvor/Nuss1"},
    {2, 2, 0, "Ruvor/Nuss2"},       {2, 3, 0, "Ruvor/Ankunft"},
    {2, 4, 1, "Ruvor/Abteil6"},     {2, 4, 2, "Ruvor/Abteil10"},     {2, 4, 3, "Ruvor/Abteil20"},
    {2, 5, 1, "Ruvor/Bahnsteig6"},  {2, 5, 2, "Ruvor/Bahnsteig10"},
    {2, 6, 1, "Ruvor/Rechenzug6"},  {2, 6, 2, "Ruvor/Rechenzug10"},  {2, 6, 3, "Ruvor/Rechenzug20"},
    {2, 7, 2, "Ruvor/Kegeln10"},    {2, 7, 3, "Ruvor/Kegeln20"},
};

// Fixture that installs the listed programs and replays a child's clicks. Tests read the recorded
// starts and message boxes through LauncherTest's starts and messages.
class launcher_programs : public LauncherTest {
protected:
    // Installs every program of kTargets, so no start in the loop test ends in the not-found
    // message.
    void installAll()
    {
        for (const Target& t : kTargets)
            installProgram(QString::fromUtf8(t.program));
    }

    // Answers the range chooser with the button of a range.
    void chooseRange(int range)
    {
        // The answer is registered before the chooser opens, because the chooser appears modally
        // on the program click and the lambda must already be waiting for it.
        AnswerModal([range](vb::Form* f) {
            // Assumes that the next modal form is the range chooser.
            auto* chooser = static_cast<launcher::Leitstand2*>(f);
            launcher::BildKnopf* buttons[] = {chooser->B1, chooser->B2, chooser->B3};
            // Range 1 to 3 maps to B1 to B3. Range 0 never gets here, because startProgram calls
            // chooseRange only for a nonzero range.
            ClickOn(buttons[range - 1]);
        });
    }

    // Family view first, then the program, as the child clicks.
    void startProgram(Hauptform* f, const Target& t)
    {
        // After an earlier start the launcher stays in the program view with Zurueck shown. It
        // must be clicked to bring the family buttons back, and on the first pass it is hidden.
        if (f->Zurueck->isVisible())
            ClickOn(f->Zurueck);
        ClickOn(f->Paket[t.family]);
        // Armed before the program click below, which is the click that opens the chooser.
        if (t.range)
            chooseRange(t.range);
        ClickOn(f->Programm[t.button]);
    }
};

TEST_F(launcher_programs, EveryProgramStartsFromItsFolderWithTheDataRootAndThePupil)
{
    // Names mode, so the data root and the pupil name are passed on as arguments.
    OptionValues v = namesMode();
    v.OptVollbild = -1;  // the launcher stays open after each start
    installReading(v);
    installAll();
    // Command 1 opens the reading family. The quoted name contains a space, which checks that it
    // reaches the program as one argument with its quotes.
    Hauptform* f = start("1 /n=\"Ben Luca\"");
    ASSERT_TRUE(f->IsLoaded());
    for (const Target& t : kTargets) {
        const QString program = QString::fromUtf8(t.program);
        SCOPED_TRACE(program.toStdString());
        // Cleared for each target, so the size check counts only this start.
        starts.clear();
        startProgram(f, t);
        ASSERT_EQ(starts.size(), 1u);
        EXPECT_EQ(starts[0].program, programDir + "/" + program);
        // The working folder is the family folder: section('/', 0, 0) of "Ruvor/Abteil6" gives
        // "Ruvor".
        EXPECT_EQ(starts[0].workdir, programDir + "/" + program.section('/', 0, 0));
        // Q always comes first, then the data root in /p=, then the pupil in /n=, each quoted.
        EXPECT_EQ(starts[0].args, (QStringList{"Q", "/p=\"" + dataRoot + "\"", "/n=\"Ben Luca\""}));
        // The program's folder was current for its start only.
        EXPECT_EQ(vb::CurDir(), programDir);
        EXPECT_TRUE(f->isVisible());
        // No message, because every program was installed.
        EXPECT_TRUE(messages.isEmpty());
    }
    // With OptVollbild -1 none of the 31 starts ends the launcher.
    EXPECT_FALSE(vb::Ending());
}

TEST_F(launcher_programs, OutsideNamesModeTheProgramGetsQAloneAndTheLauncherEnds)
{
    installAll();
    // Command 3 opens the math family directly, so Programm[0] can be clicked without choosing a
    // family first.
    Hauptform* f = start("3");
    ClickOn(f->Programm[0]);
    ASSERT_EQ(starts.size(), 1u);
    // Outside names mode neither /p= nor /n= is passed.
    EXPECT_EQ(starts[0].args, QStringList{"Q"});
    // The start ends the launcher and unloads the main form.
    EXPECT_TRUE(vb::Ending());
    EXPECT_FALSE(f->IsLoaded());
}

TEST_F(launcher_programs, AFullScreenValueOtherThanZeroKeepsTheLauncherOpen)
{
    OptionValues v;
    v.OptVollbild = 1;
    installReading(v);
    installAll();
    Hauptform* f = start("3");
    ClickOn(f->Programm[1]);
    EXPECT_EQ(starts.size(), 1u);
    EXPECT_FALSE(vb::Ending());
    // The program view is still shown after the start.
    EXPECT_TRUE(f->Programm[1]->isVisible());
}

TEST_F(launcher_programs, AMissingProgramIsReportedAndTheLauncherStays)
{
    // Only Kraut is installed, so both clicks below reach programs that are missing.
    installProgram("Ruvor/Kraut");
    Hauptform* f = start("3");
    // Nüsse 1 is not installed; the word box has not even its folder.
    for (auto [family, button] : {std::pair{2, 1}, std::pair{1, 0}}) {
        // Command 3 starts in the math program view, so Zurueck is visible and leads back to the
        // family buttons.
        ClickOn(f->Zurueck);
        ClickOn(f->Paket[family]);
        ClickOn(f->Programm[button]);
    }
    // One message for each failed click, both with the same text.
    EXPECT_EQ(messages, QStringList(2, launcher::NotFoundMessage()));
    EXPECT_EQ(messages[0], "Die Programmdatei wurde nicht gefunden. Starten Sie das Programm von "
                           "Hand, oder versuchen Sie es nochmal nach einer Neuinstallation!");
    EXPECT_TRUE(starts.empty());
    EXPECT_FALSE(vb::Ending());
    EXPECT_TRUE(f->Programm[0]->isVisible());
    // The current folder stays the installation folder even when a start fails.
    EXPECT_EQ(vb::CurDir(), programDir);
}

struct ChooserCase {
    const char* name;
    // Index into Programm within the math family that command 3 opens.
    int button;
    // Expected visibility of B1, B2 and B3.
    bool shown[3];
    int lefts[3];          // twips, of the shown buttons
    // Left of Command1 in twips. In every case it equals the left of the last shown range button.
    int backLeft;
    // Form width in twips: 6975 with three buttons and 4815 with two, a step of 2160, which is
    // 2400 - 240 per button.
    int width;
    const char* caption;
};

// gtest prints a case by its name only.
void PrintTo(const ChooserCase& c, std::ostream* os) { *os << c.name; }

class launcher_chooser : public launcher_programs, public ::testing::WithParamInterface<ChooserCase> {};

TEST_P(launcher_chooser, ShowsTheRangesThereAreAndKeepsTheMainFormHidden)
{
    const ChooserCase& c = GetParam();
    Hauptform* f = start("3");
    bool mainHidden = false;
    // All chooser checks run inside the modal answer, because the chooser exists only while it is
    // shown.
    AnswerModal([&](vb::Form* form) {
        auto* chooser = static_cast<launcher::Leitstand2*>(form);
        // The main form's state is captured while the chooser is open and checked after it closes.
        mainHidden = !f->isVisible();
        EXPECT_EQ(chooser->Caption(), c.caption);
        EXPECT_EQ(chooser->Width(), c.width);
        launcher::BildKnopf* buttons[] = {chooser->B1, chooser->B2, chooser->B3};
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(!buttons[i]->isHidden(), c.shown[i]) << "B" << i + 1;
            if (c.shown[i])
                EXPECT_EQ(vb::Twips(buttons[i]->x()), c.lefts[i]) << "B" << i + 1;
        }
        EXPECT_EQ(vb::Twips(chooser->Command1->x()), c.backLeft);
        // The chooser has no close box, so Command1 is its only way out.
        EXPECT_TRUE(chooser->windowFlags() & Qt::CustomizeWindowHint);
        EXPECT_FALSE(chooser->windowFlags() & Qt::WindowCloseButtonHint);
        ClickOn(chooser->Command1);  // "Zurück": nothing is started
    });
    ClickOn(f->Programm[c.button]);
    EXPECT_TRUE(mainHidden);
    EXPECT_TRUE(f->isVisible());
    EXPECT_TRUE(f->Programm[c.button]->isVisible());
    EXPECT_TRUE(starts.empty());
    EXPECT_TRUE(messages.isEmpty());
    // Going back leaves no range choice stored.
    EXPECT_EQ(L().RangeChoice, 0);
}

// Shown buttons close up to the left: for Kegeln, B1 is hidden and B2 and B3 take 240 and 2400.
INSTANTIATE_TEST_SUITE_P(
    launcher, launcher_chooser,
    ::testing::Values(
        ChooserCase{"Abteil", 4, {true, true, true}, {240, 2400, 4560}, 4560, 6975, "Abteil"},
        ChooserCase{"Bahnsteig", 5, {true, true, false}, {240, 2400, 0}, 2400, 4815, "Bahnsteig"},
        ChooserCase{"Rechenzug", 6, {true, true, true}, {240, 2400, 4560}, 4560, 6975, "Rechenzug"},
        ChooserCase{"Kegeln", 7, {false, true, true}, {0, 240, 2400}, 2400, 4815, "Kegeln"}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- teacher menu ----------------------------------------------------------------------------

class launcher_menu : public LauncherTest {};

TEST_F(launcher_menu, HelpAndTheAboutBox)
{
    Hauptform* f = start();
    // The menu entry records the first help request, and F1 then adds the second.
    teacher(f, f->M_Hilfe_Paket);
    f->activateWindow();
    // F1 reaches the form only while it is the active window.
    ASSERT_TRUE(QTest::qWaitForWindowActive(f));
    PressKey(f, Qt::Key_F1);
    ASSERT_EQ(helps.size(), 2u);
    EXPECT_EQ(helps[1].file, programDir + "/Hilfe.html");
    // F1 on the main form asks for page 99 of the same help file.
    EXPECT_EQ(helps[1].id, 99);

    teacher(f, f->M_Info);
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions[0].title, "Info über KQ Lernprogramme Komplettbox Version 2");
    EXPECT_TRUE(questions[0].text.startsWith("KQ Wortgarten Version 2.11.0070\r\n"));
    EXPECT_EQ(questions[0].text.section("\r\n", 1), launcher::Version().LegalCopyright);
    EXPECT_EQ(questions[0].style, vb::vbOKOnly | vb::vbInformation);
}

TEST_F(launcher_menu, BothWordListEntriesStartTheWordBoxToolAndTheLauncherStays)
{
    Hauptform* f = start();
    teacher(f, f->WErstellen[0]);
    // Without the tool, the first entry only reports the missing file.
    EXPECT_EQ(messages, QStringList{launcher::NotFoundMessage()});  // no word box installed

    installProgram("Wörter/Reihenwerk");
    for (vb::Menu* entry : f->WErstellen)
        teacher(f, entry);
    // Two starts, one per entry; the earlier failed click recorded none.
    ASSERT_EQ(starts.size(), 2u);
    for (const auto& s : starts) {
        EXPECT_EQ(s.program, programDir + "/Wörter/Reihenwerk");
        EXPECT_EQ(s.workdir, programDir + "/Wörter");
        EXPECT_TRUE(s.args.isEmpty());
    }
    EXPECT_EQ(vb::CurDir(), programDir);
    EXPECT_FALSE(vb::Ending());
    EXPECT_TRUE(f->isVisible());
}

}  // namespace
