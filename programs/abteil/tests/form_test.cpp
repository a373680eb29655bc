// Abteil20 played as a child and a teacher would: started with a command line, the display
// chosen in the start form, the persons counted from the seats and answered by buttons and
// keys, the flash display timed on the fake clock; then the seats, the marks, the pupil
// protocol, the history file and the recorded launcher start tell what happened.
#include "abteiltest.h"
#include "protokoll.h"
#include "singleinstance.h"

#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QTest>

#include <map>

namespace {

using namespace abteiltest;

using abteil20_form = AbteilTest;

// ---- start-up ---------------------------------------------------------------------------

TEST_F(abteil20_form, TheLongDisplayStartsWithATaskOnTheTwoBuses)
{
    Form1* f = start(pupilCommand(), Long, options(1));
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
    EXPECT_EQ(f->Caption(), "KQ Abteil 20 - Anzahlen bestimmen ;   <F6> für Lehrermenü");
    EXPECT_EQ(G().BildEndung, "b2h");
    EXPECT_TRUE(startForm.isNull() || !startForm->IsLoaded());

    EXPECT_TRUE(shows(f, f->Bus, "bus"));
    EXPECT_TRUE(shows(f, f->Bus2, "bus"));
    EXPECT_EQ(f->Bild[1]->parentWidget(), f->Bus);
    EXPECT_EQ(f->Bild[11]->parentWidget(), f->Bus2);
    EXPECT_EQ(f->Bild[7]->pos(), QPoint(84, 72));
    EXPECT_EQ(f->Bild[15]->pos(), QPoint(228, 30));
    for (int i = 1; i <= 20; ++i)
        EXPECT_EQ(f->Knopf[i]->Caption(), QString::number(i));

    EXPECT_TRUE(busesShown(f));
    EXPECT_TRUE(f->SpeedControl->isHidden());
    EXPECT_EQ(f->KurzModus, 0);
    EXPECT_EQ(f->StartText->Caption(), "Wie viele sind im Bus?");
    EXPECT_EQ(f->Ergebnis->Caption(), "");
    EXPECT_GE(f->PersonenZahl, 6);
    expectScene(f, draw(f).LastBelegung);
    EXPECT_EQ(G().AufgabenZahl, 0);
    PressKey(f, Qt::Key_F1);
    ASSERT_EQ(helps.size(), 1u);
    EXPECT_EQ(helps[0].id, 5);
    EXPECT_EQ(QFileInfo(helps[0].file).fileName(), "VadorAdaro.html");

    // The history file holds the codes drawn so far, in the temp folder, while it runs.
    const QString history = draw(f).Ziehung.TempDatei();
    EXPECT_EQ(QFileInfo(history).absolutePath(), tempDir);
    EXPECT_FALSE(draw(f).Ziehung.History().empty());
}

// A whole cycle of codes: 51 tasks, each scene the rows of its code, the persons of each
// count as often as the codes give them.
TEST_F(abteil20_form, ACycleOfSeventyTwoCodesGivesFiftyOneTasks)
{
    Form1* f = start(QString(), Long);
    std::map<int, int> persons;
    for (int i = 0; i < 51; ++i) {
        const QString scene = sceneOf(f);
        EXPECT_EQ(scene, draw(f).LastBelegung);
        ++persons[f->PersonenZahl];
        nextTask(f);
    }
    const std::map<int, int> expected = {{6, 5},  {7, 4},  {8, 3},  {9, 2},  {10, 2}, {11, 2}, {12, 3}, {13, 4},
                                         {14, 5}, {15, 6}, {16, 5}, {17, 4}, {18, 3}, {19, 2}, {20, 1}};
    EXPECT_EQ(persons, expected);
    EXPECT_EQ(G().AufgabenZahl, 51);
}

struct SceneCase {
    const char* name;
    int code;
    const char* belegung;
};

void PrintTo(const SceneCase& c, std::ostream* os) { *os << c.name; }

class abteil20_scene : public abteil20_form, public ::testing::WithParamInterface<SceneCase> {};

TEST_P(abteil20_scene, ShowsTheCodesRowsFromTheLeft)
{
    Form1* f = start(QString(), Long);
    leaveOpen(f, {GetParam().code});
    nextTask(f);
    expectScene(f, GetParam().belegung);
}

INSTANTIATE_TEST_SUITE_P(
    Codes, abteil20_scene,
    ::testing::Values(SceneCase{"Code12SixPersons", 12, "11111100000000000000 6"},
                      SceneCase{"Code36BusOneFull", 36, "11111111110000000000 10"},
                      SceneCase{"Code37BusOneFullToo", 37, "11111111110000000000 10"},
                      SceneCase{"Code52Fifteen", 52, "11111111111110011000 15"},
                      SceneCase{"Code72EverySeat", 72, "11111111111111111111 20"}),
    [](const auto& info) { return std::string(info.param.name); });

// Codes 1 and 11 are no tasks: drawn and stored, they fill the cycle, and the task comes
// from the next one.
TEST_F(abteil20_form, RefusedCodesFillTheCycleAndTheTaskOpensTheNext)
{
    Form1* f = start(QString(), Long);
    leaveOpen(f, {1, 11});
    nextTask(f);
    const std::vector<int> history = draw(f).Ziehung.History();
    ASSERT_FALSE(history.empty());
    EXPECT_LE(history.size(), 22u);
    EXPECT_TRUE(CodeAccepted(history.back()));
    EXPECT_EQ(sceneOf(f), Belegung(history.back()));
    EXPECT_GE(f->PersonenZahl, 6);
}

// ---- answers ----------------------------------------------------------------------------

TEST_F(abteil20_form, ButtonsAndKeysAnswerAndTheProtocolNamesThePersons)
{
    Form1* f = start(pupilCommand(), Long, options(1));
    leaveOpen(f, {52});
    nextTask(f);
    ASSERT_EQ(f->PersonenZahl, 15);
    PressKey(f, Qt::Key_5);                       // a digit: judged at once
    EXPECT_EQ(f->Ergebnis->Caption(), "5");
    EXPECT_FALSE(f->Falsch->isHidden());
    EXPECT_EQ(G().AufgabeFalsch, -1);
    ClickOn(f->Knopf[15]);
    EXPECT_EQ(f->Ergebnis->Caption(), "15");
    EXPECT_FALSE(f->Richtig->isHidden());
    EXPECT_TRUE(f->Falsch->isHidden());
    PressKey(f, Qt::Key_A);                       // no digit: nothing
    EXPECT_EQ(f->Ergebnis->Caption(), "15");
    EXPECT_EQ(pupilTaskLines().last(), "Die Aufgabe \"15\" wurde beim ersten Versuch falsch gelöst.");

    leaveOpen(f, {12});
    nextTask(f);
    ASSERT_EQ(f->PersonenZahl, 6);
    PressKey(f, Qt::Key_6);
    EXPECT_FALSE(f->Richtig->isHidden());
    EXPECT_EQ(pupilTaskLines().last(), "Die Aufgabe \"6\" wurde beim ersten Versuch richtig gelöst.");
    EXPECT_EQ(G().FehlerZahl, 1);
}

TEST_F(abteil20_form, TenIsTypedAsOneThenZeroAndTheButtonOneIsWrongAtOnce)
{
    Form1* f = start(pupilCommand(), Long, options(1));
    leaveOpen(f, {36, 37});
    nextTask(f);
    ASSERT_EQ(f->PersonenZahl, 10);
    const int lines = pupilTaskLines().size();
    PressKey(f, Qt::Key_1);
    EXPECT_EQ(f->Ergebnis->Caption(), "1");
    EXPECT_TRUE(f->Richtig->isHidden());
    EXPECT_TRUE(f->Falsch->isHidden());
    EXPECT_EQ(G().AufgabeFalsch, 0);
    EXPECT_EQ(pupilTaskLines().size(), lines);
    PressKey(f, Qt::Key_0);
    EXPECT_EQ(f->Ergebnis->Caption(), "10");
    EXPECT_FALSE(f->Richtig->isHidden());
    EXPECT_EQ(pupilTaskLines().size(), lines + 1);
    EXPECT_EQ(pupilTaskLines().last(), "Die Aufgabe \"10\" wurde beim ersten Versuch richtig gelöst.");

    nextTask(f);   // the other code of the same scene
    ASSERT_EQ(f->PersonenZahl, 10);
    ClickOn(f->Knopf[1]);
    EXPECT_EQ(f->Ergebnis->Caption(), "1");
    EXPECT_FALSE(f->Falsch->isHidden());
    EXPECT_EQ(G().AufgabeFalsch, -1);
    EXPECT_EQ(pupilTaskLines().last(), "Die Aufgabe \"10\" wurde beim ersten Versuch falsch gelöst.");
    PressKey(f, Qt::Key_0);                       // the "1" shown becomes 10
    EXPECT_EQ(f->Ergebnis->Caption(), "10");
    EXPECT_FALSE(f->Richtig->isHidden());
    EXPECT_EQ(pupilTaskLines().size(), lines + 2);

    // "0" on a task of other than 10 persons does nothing; "1" is judged at once.
    leaveOpen(f, {12});
    nextTask(f);
    PressKey(f, Qt::Key_0);
    EXPECT_EQ(f->Ergebnis->Caption(), "");
    PressKey(f, Qt::Key_1);
    EXPECT_FALSE(f->Falsch->isHidden());
}

// A wrong answer after the right one shows the cross and unsolves the task, but the task
// stays right at the first try: the block count agrees with the protocol.
TEST_F(abteil20_form, AWrongAnswerAfterTheRightOneKeepsTheTaskRight)
{
    Form1* f = start(pupilCommand(), Long, options(1));
    answerRight(f);
    answerWrong(f);
    EXPECT_TRUE(f->Richtig->isHidden());
    EXPECT_FALSE(f->Falsch->isHidden());
    EXPECT_EQ(G().AufgabeFalsch, 0);
    answerRight(f);
    ClickOn(f->Neues);
    EXPECT_EQ(G().AufgabenZahl, 1);
    EXPECT_EQ(G().FehlerZahl, 0);
    EXPECT_EQ(pupilTaskLines().size(), 1);
    EXPECT_TRUE(pupilTaskLines().first().endsWith("richtig gelöst."));
}

TEST_F(abteil20_form, AnUnsolvedTaskStaysWithoutFehlerWeiter)
{
    Form1* f = start(QString(), Long);
    const QString scene = sceneOf(f);
    answerWrong(f);
    ClickOn(f->Neues);
    EXPECT_EQ(sceneOf(f), scene);
    EXPECT_EQ(G().AufgabenZahl, 0);
}

// Every build: the results form after 10 tasks counts the one answered wrong.
class abteil_every_build : public AbteilTest, public ::testing::WithParamInterface<const AbteilBuild& (*)()> {
protected:
    const AbteilBuild& build() const override { return GetParam()(); }
};

TEST_P(abteil_every_build, TheTenthTaskBringsTheResultsForm)
{
    Form1* f = start(QString(), Long, options(0, -1));
    answerWrong(f);
    for (int i = 0; i < 9; ++i)
        nextTask(f);
    ResultsSeen results;
    answerResults(results, ResultsButton::Weiter);
    nextTask(f);
    EXPECT_TRUE(results.came);
    EXPECT_EQ(results.total, 10);
    EXPECT_EQ(results.wrong, 1);
    EXPECT_EQ(results.right, 9);
    EXPECT_EQ(G().AufgabenZahl, 0);
    EXPECT_EQ(G().FehlerZahl, 0);
    EXPECT_TRUE(f->Richtig->isHidden());
}

INSTANTIATE_TEST_SUITE_P(Builds, abteil_every_build, ::testing::Values(Abteil20, Abteil10, Abteil6),
                         [](const auto& info) { return info.param().title.mid(3).remove(' ').toStdString(); });

// ---- flash display ----------------------------------------------------------------------

TEST_F(abteil20_form, TheFlashDisplayWaitsForTheArrowAndJudgesNothingBefore)
{
    Form1* f = start(pupilCommand(), Flash, options(1, 0, -1));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->KurzModus, -1);
    EXPECT_TRUE(busesHidden(f));
    EXPECT_FALSE(f->SpeedControl->isHidden());
    EXPECT_TRUE(f->SpeedControl->Speed[0]->Value());
    EXPECT_EQ(f->StartText->Caption(), "Klicke auf den Pfeil!");
    EXPECT_EQ(f->Ergebnis->Caption(), " ");

    // Keys, buttons and the teacher's "Weiter trotz Fehler" have no task to judge.
    PressKey(f, Qt::Key_7);
    ClickOn(f->Knopf[7]);
    EXPECT_EQ(f->Ergebnis->Caption(), " ");
    EXPECT_TRUE(f->Falsch->isHidden());
    PressKey(f, Qt::Key_F6);
    f->WFehler->Action()->trigger();
    EXPECT_EQ(f->Ergebnis->Caption(), "");          // the first task came
    EXPECT_EQ(G().AufgabenZahl, 0);
    EXPECT_EQ(G().AufgabeFalsch, 0);
    EXPECT_TRUE(pupilTaskLines().isEmpty());
    EXPECT_EQ(f->StartText->Caption(), "Wie viele sind im Bus?");
}

TEST_F(abteil20_form, FlashTasksShowTheBusesForTheDisplayTime)
{
    Form1* f = start(QString(), Flash);
    std::vector<bool> enabledInPause;
    clock.onPause = [&](int) { enabledInPause.push_back(f->Enabled()); };

    ClickOn(f->Neues);
    EXPECT_EQ(clock.pauses, std::vector<int>{500});
    EXPECT_EQ(enabledInPause, std::vector<bool>{false});
    EXPECT_TRUE(f->Enabled());
    EXPECT_EQ(G().AufgabenZahl, 0);
    EXPECT_TRUE(busesShown(f));
    clock.Advance(3999);
    EXPECT_TRUE(busesShown(f));      // 4000 ms before any speed is chosen
    clock.Advance(1);
    EXPECT_TRUE(busesHidden(f));

    // Wrong: the cross for 1500 ms, then the buses again for the display time.
    answerWrong(f);
    EXPECT_EQ(clock.pauses.back(), 1500);
    EXPECT_FALSE(enabledInPause.back());
    EXPECT_TRUE(f->Falsch->isHidden());
    EXPECT_TRUE(busesShown(f));
    clock.Advance(4000);
    EXPECT_TRUE(busesHidden(f));

    // Right: 1000 ms, then the buses stay.
    answerRight(f);
    EXPECT_EQ(clock.pauses.back(), 1000);
    EXPECT_FALSE(enabledInPause.back());
    EXPECT_FALSE(f->Richtig->isHidden());
    EXPECT_TRUE(busesShown(f));
    clock.Advance(20000);
    EXPECT_TRUE(busesShown(f));

    // The hare: 1200 ms from the next task on; the snail: 3000 ms.
    ClickOn(f->SpeedControl->Speed[2]);
    ClickOn(f->Neues);
    EXPECT_EQ(G().AufgabenZahl, 1);
    clock.Advance(1199);
    EXPECT_TRUE(busesShown(f));
    clock.Advance(1);
    EXPECT_TRUE(busesHidden(f));
    ClickOn(f->SpeedControl->Speed[0]);
    answerRight(f);
    ClickOn(f->Neues);
    clock.Advance(2999);
    EXPECT_TRUE(busesShown(f));
    clock.Advance(1);
    EXPECT_TRUE(busesHidden(f));
    EXPECT_EQ(std::count(enabledInPause.begin(), enabledInPause.end(), true), 0);
}

// ---- start form -------------------------------------------------------------------------

TEST_F(abteil20_form, TheStartFormCanOnlyBeLeftByItsButtons)
{
    WriteFile(programDir + QStringLiteral("/options.ini"), frame::MathOptionBytes(options()));
    vb::SetCommand(QString());
    AnswerModal([](vb::Form* form) {
        auto* s = static_cast<frame::RuvorStart*>(form);
        EXPECT_EQ(s->Label1->Caption(), "Wie möchtest du die Bilder sehen?");
        EXPECT_TRUE(s->Topmost());
        EXPECT_FALSE(s->Knopf[1]->icon().isNull());
        s->close();                       // the window manager's close
        PressKey(s, Qt::Key_Escape);
        EXPECT_TRUE(s->IsLoaded());
        EXPECT_FALSE(s->isHidden());
        EXPECT_EQ(s->StartZahl, 0);
        ClickOn(s->Knopf[2]);
        EXPECT_EQ(s->StartZahl, 2);
    });
    Form1* f = StartForm<Form1>();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->KurzModus, -1);
    EXPECT_FALSE(vb::Form::IsFormLoaded("RuvorStart"));
}

// The program's end while the start form is open (a logout) unloads in order: the history
// file goes.
TEST_F(abteil20_form, AnEndWhileTheStartFormIsOpenDeletesTheHistoryFile)
{
    WriteFile(programDir + QStringLiteral("/options.ini"), frame::MathOptionBytes(options()));
    vb::SetCommand(QString());
    AnswerModal([](vb::Form*) { vb::Form::UnloadAll(vb::AppWindows, true); });
    Form1* f = StartForm<Form1>();
    EXPECT_EQ(f, nullptr);
    EXPECT_TRUE(QDir(tempDir).entryList(QDir::Files).isEmpty());
}

// No history file can be made anywhere: a logout while that box is open ends the start-up
// there; no pupil protocol is opened after the end, and no launcher started.
TEST_F(abteil20_form, ALogoutInTheHistoryFileBoxEndsTheStartUp)
{
    qputenv("TMPDIR", QString(root() + "/missing").toLocal8Bit());
    // The form keeps the build for its whole life; the program folder is gone only while the
    // draw looks for a place for its file.
    static AbteilBuild noFile = [] {
        AbteilBuild b = Abteil20();
        b.makeTasks = [] {
            const QString folder = vb::ProgramFolder();
            vb::SetProgramFolder(folder + "/gone");
            auto tasks = Abteil20().makeTasks();
            vb::SetProgramFolder(folder);
            return tasks;
        };
        return b;
    }();
    placeLauncher();
    vb::SetMsgBoxHook([this](const QString&, const QString& text) {
        messages << text;
        vb::EndFromOutside();
    });
    StartWithOptionFile<Form1>(frame::MathOptionBytes(options(1)), pupilCommand(), noFile);
    EXPECT_EQ(messages, QStringList{"Fehler beim Erstellen der temporären Datei!"});
    EXPECT_TRUE(vb::Ending());
    EXPECT_FALSE(QFileInfo::exists(pupilRoot + "/Protokoll_2")) << "a protocol was opened after the end";
    EXPECT_TRUE(starts.empty());
    // The single-instance lock went to the system's temp folder.
    QFile::remove(vb::SingleInstance::LockPath(vb::InstanceKey()));
}

// A picture missing from the program folder ends the program with a message naming it, at
// the start, not in the middle of a task.
class abteil20_missing : public AbteilTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(abteil20_missing, EndsTheProgramNamingThePicture)
{
    QFile::remove(programDir + "/" + GetParam());
    WriteFile(programDir + QStringLiteral("/options.ini"), frame::MathOptionBytes(options()));
    vb::SetCommand(QString());
    EXPECT_EQ(StartForm<Form1>(), nullptr);
    EXPECT_TRUE(endedForMissingPicture(GetParam()));
    EXPECT_TRUE(QDir(tempDir).entryList(QDir::Files).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Pictures, abteil20_missing,
                         ::testing::Values("bus.b2h", "M5.b2h", "RichtigMarke.png", "Lang.png"),
                         [](const auto& info) { return QString(info.param).remove('.').toStdString(); });

// ---- fixed mode, protocol, end ----------------------------------------------------------

TEST_F(abteil20_form, FixedModeFromTheSuffixA)
{
    Form1* f = start("Q03A", Long);
    EXPECT_EQ(G().FixedMode, -1);
    EXPECT_EQ(G().ErlaubteFehler, 3);
    EXPECT_TRUE(f->EndeKnopf->isHidden());
    EXPECT_TRUE(f->M_Ende->Visible() || !f->dasmenu->Visible());
    f->close();
    EXPECT_TRUE(f->IsLoaded());
}

TEST_F(abteil20_form, TheSuffixBStartsNoFixedMode)
{
    Form1* f = start("Q03B", Long);
    EXPECT_EQ(G().FixedMode, 0);
    EXPECT_FALSE(f->EndeKnopf->isHidden());
}

TEST_F(abteil20_form, TheEndDeletesTheHistoryAndReturnsToThePackageLauncher)
{
    placeLauncher();
    Form1* f = start(pupilCommand(), Long, options(1));
    const QString history = draw(f).Ziehung.TempDatei();
    ASSERT_TRUE(QFileInfo::exists(history));
    answerRight(f);
    ClickOn(f->EndeKnopf);
    EXPECT_TRUE(vb::Ending());
    EXPECT_FALSE(QFileInfo::exists(history));
    EXPECT_TRUE(QDir(tempDir).entryList(QDir::Files).isEmpty());
    EXPECT_TRUE(launcherStartedWith(QStringList{"3", "/n=\"Anna\""}));
    EXPECT_EQ(starts[0].workdir, root());
    EXPECT_EQ(vb::CurDir(), programDir);
}

// Run by hand with --gtest_also_run_disabled_tests: pictures of the start form and both
// displays to look at.
TEST_F(abteil20_form, DISABLED_ScreenshotsLong)
{
    WriteFile(programDir + QStringLiteral("/options.ini"), frame::MathOptionBytes(options()));
    vb::SetCommand(QString());
    AnswerModal([](vb::Form* form) {
        form->grab().save("/tmp/abteil20_start.png");
        ClickOn(static_cast<frame::RuvorStart*>(form)->Knopf[1]);
    });
    Form1* f = StartForm<Form1>();
    leaveOpen(f, {52});
    nextTask(f);
    ClickOn(f->Knopf[15]);
    f->grab().save("/tmp/abteil20_long.png");
}

TEST_F(abteil20_form, DISABLED_ScreenshotsFlash)
{
    Form1* f = start(QString(), Flash);
    f->grab().save("/tmp/abteil20_flash_start.png");
    ClickOn(f->Neues);
    ClickOn(f->SpeedControl->Speed[1]);
    f->grab().save("/tmp/abteil20_flash_shown.png");
    clock.Advance(4000);
    answerWrong(f);
    clock.Advance(4000);
    f->grab().save("/tmp/abteil20_flash_hidden.png");
}

}  // namespace
