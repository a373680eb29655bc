// Nuss1 played as a child and a teacher would: started with a command line, the display
// chosen in the start form, the fruits counted and answered by buttons and keys, the flash
// display timed on the fake clock; then the screen, the pupil protocol, the results form and
// the recorded launcher start tell what happened.
#include "nuss1test.h"
#include "protokoll.h"

#include <QFileInfo>
#include <QPointer>

#include <algorithm>
#include <map>
#include <set>

namespace {

using namespace nuss1test;

using nuss1_form = Nuss1Test;

// ---- start-up ---------------------------------------------------------------------------

TEST_F(nuss1_form, TheLongDisplayStartsFromTheLauncherWithAPictureOnScreen)
{
    WriteFile(root() + "/leitstand_g", "#!/bin/sh\n");
    Form1* f = start(pupilCommand(), Long, options(1));
    ASSERT_TRUE(f && f->IsLoaded());
    EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
    const QString family = dataHome + "/KQ Software/Komplettbox/Zahlgarten";
    EXPECT_EQ(ReadFile(family + "/options.ini"), ReadFile(programDir + "/options.ini"));
    EXPECT_TRUE(QFileInfo(pupilFile()).isFile());
    EXPECT_EQ(G().BildEndung, ".nzh");

    EXPECT_EQ(f->Caption(), "KQ Nüsse 1 - Anzahlen bestimmen ;   <F6> für Lehrermenü");
    EXPECT_EQ(f->dasmenu->Caption(), "Lehremenü");
    EXPECT_EQ(f->Anzeige1->geometry(), QRect(24, 64, 302, 202));
    EXPECT_EQ(f->Bild1, f->EndeKnopf);
    for (int n = 1; n <= 6; ++n)
        EXPECT_EQ(f->Befehl[n]->Caption(), QString::number(n));

    EXPECT_FALSE(f->KurzModus);
    EXPECT_TRUE(f->SpeedControl->isHidden());
    EXPECT_TRUE(pictureShown(f));
    EXPECT_EQ(f->Bezeichnung1->Caption(), "Wie viele Nüsse sind das?");
    EXPECT_EQ(f->Ergebnis->Caption(), "");
    EXPECT_EQ(f->Anzeige1->Picture().cacheKey(), f->Pic(f->BildName).cacheKey());
    EXPECT_EQ(f->ObstZahl, TaskText(f->BildName).left(1).toInt());
    EXPECT_FALSE(f->SpeedControl->Zeit->Enabled());

    PressKey(f, Qt::Key_F6);
    f->Hilfe->DoClick();
    ASSERT_EQ(helps.size(), 1u);
    EXPECT_EQ(helps[0].file, programDir + "/VadorAdaro.html");
    EXPECT_EQ(helps[0].id, 2);

    answerRight(f);
    ClickOn(f->Bild1);
    EXPECT_TRUE(vb::Ending());
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0].args, (QStringList{"3", "/n=\"Anna\""}));
    ASSERT_EQ(pupilTaskLines().size(), 1);
}

// An option file without values gives the low-colour pictures; a protocol wanted with only a
// name writes none.
TEST_F(nuss1_form, AnEmptyOptionFileGivesTheLowColourSetAndANameAloneNoProtocol)
{
    WriteFile(programDir + "/options.ini", "");
    vb::SetCommand(QStringLiteral("Q /n=\"Anna\""));
    AnswerModal([](vb::Form* form) { ClickOn(static_cast<frame::RuvorStart*>(form)->Knopf[Long]); });
    Form1* f = StartForm<Form1>();
    ASSERT_TRUE(f && f->IsLoaded());
    EXPECT_EQ(G().BildEndung, ".nzl");
    EXPECT_EQ(f->Anzeige1->Picture().cacheKey(), f->PicFile(f->BildName + ".nzl").cacheKey());
    EXPECT_TRUE(G().SchuelerName.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(pupilRoot + "/Protokoll_2"));
}

struct FixedCase {
    const char* command;
    int fixedMode;
    int allowedErrors;
};

std::ostream& operator<<(std::ostream& os, const FixedCase& c) { return os << c.command; }

class nuss1_fixed : public nuss1_form, public ::testing::WithParamInterface<FixedCase> {};

// Only a last "A" starts the supervised block: no exit button, "Ende" in the teacher menu,
// and the window can't be closed.
TEST_P(nuss1_fixed, OnlyTheSuffixAStartsTheFixedMode)
{
    const FixedCase c = GetParam();
    Form1* f = start(c.command, Long);
    EXPECT_EQ(G().FixedMode, c.fixedMode);
    EXPECT_EQ(G().ErlaubteFehler, c.allowedErrors);
    EXPECT_EQ(f->Bild1->isHidden(), c.fixedMode != 0);
    PressKey(f, Qt::Key_F6);
    EXPECT_EQ(f->M_Ende->Visible(), c.fixedMode != 0);
    f->close();
    EXPECT_EQ(f->IsLoaded(), c.fixedMode != 0);
}

INSTANTIATE_TEST_SUITE_P(Commands, nuss1_fixed,
                         ::testing::Values(FixedCase{"Q05A", -1, 5}, FixedCase{"Q05B", 0, 0},
                                           FixedCase{"xyA", -1, 0}, FixedCase{"Q", 0, 0}));

// A picture missing from the program folder ends the program at its start, naming it.
TEST_F(nuss1_form, AMissingPictureEndsTheProgramNamingIt)
{
    QFile::remove(programDir + "/Banane4.nzh");
    writeOptions(options());
    vb::SetCommand(QString());
    EXPECT_EQ(StartForm<Form1>(), nullptr);
    EXPECT_TRUE(endedForMissingPicture("Banane4.nzh"));
}

// ---- tasks and answers ------------------------------------------------------------------

// Cycles of 22 pictures: each picture once a cycle, a cycle's first never its forerunner's
// last; the counts 1 and 6 come three times, 2 to 5 four times.
TEST_F(nuss1_form, EveryCycleShowsTheTwentyTwoPicturesOnceAndNeverOneTwiceInARow)
{
    Form1* f = start(QString(), Long);
    QString last;
    for (int cycle = 0; cycle < 4; ++cycle) {
        std::set<QString> seen;
        std::map<int, int> counts;
        for (int i = 0; i < TaskCount; ++i) {
            if (i > 0 || cycle > 0)
                nextTask(f);
            EXPECT_NE(f->BildName, last) << "cycle " << cycle << " task " << i;
            last = f->BildName;
            seen.insert(f->BildName);
            ++counts[f->ObstZahl];
        }
        EXPECT_EQ(seen.size(), 22u) << "cycle " << cycle;
        EXPECT_EQ(counts, (std::map<int, int>{{1, 3}, {2, 4}, {3, 4}, {4, 4}, {5, 4}, {6, 3}}));
    }
}

TEST_F(nuss1_form, ButtonsAndDigitKeysAnswerAndTheProtocolNamesCountAndKind)
{
    Form1* f = start(pupilCommand(), Long, options(1));
    struct Case {
        int task;
        Qt::Key key;       // the first answer, typed
        const char* line;
    };
    const Case cases[] = {
        {3, Qt::Key_3, "Die Aufgabe \"3 Apfel\" wurde beim ersten Versuch richtig gelöst."},
        {7, Qt::Key_2, "Die Aufgabe \"1 Erdbeeren\" wurde beim ersten Versuch falsch gelöst."},
        {22, Qt::Key_5, "Die Aufgabe \"5 Banane\" wurde beim ersten Versuch richtig gelöst."},
        {16, Qt::Key_6, "Die Aufgabe \"4 Zitrus\" wurde beim ersten Versuch falsch gelöst."},
    };
    for (const Case& c : cases) {
        nextTask(f);
        f->ShowTask(c.task);
        PressKey(f, c.key);
        EXPECT_EQ(f->Ergebnis->Caption(), QString(QChar(c.key)));
        EXPECT_EQ(pupilTaskLines().last(), c.line);
    }
    // Other keys change nothing; a button answers as its key does.
    const QString lastLine = pupilTaskLines().last();
    for (Qt::Key k : {Qt::Key_0, Qt::Key_7, Qt::Key_9, Qt::Key_A, Qt::Key_Space})
        PressKey(f, k);
    EXPECT_EQ(f->Ergebnis->Caption(), "6");
    EXPECT_FALSE(f->Falsch->isHidden());
    ClickOn(f->Befehl[4]);
    EXPECT_EQ(f->Ergebnis->Caption(), "4");
    EXPECT_FALSE(f->Richtig->isHidden());
    EXPECT_TRUE(f->Falsch->isHidden());
    EXPECT_EQ(pupilTaskLines().last(), lastLine) << "only the first result of a task is written";
}

// A wrong answer after the right one shows the cross and unsolves the task, but the task
// stays right at the first try: the results agree with the protocol.
TEST_F(nuss1_form, AWrongAnswerAfterTheRightOneKeepsTheTaskRight)
{
    Form1* f = start(pupilCommand(), Long, options(1));
    answerRight(f);
    answerWrong(f);
    EXPECT_TRUE(f->Richtig->isHidden());
    EXPECT_FALSE(f->Falsch->isHidden());
    EXPECT_EQ(G().AufgabeFalsch, 0);
    const QString task = f->BildName;
    ClickOn(f->Neues);
    EXPECT_EQ(f->BildName, task) << "an unsolved task stays without FehlerWeiter";
    answerRight(f);
    ClickOn(f->Neues);
    EXPECT_EQ(G().AufgabenZahl, 1);
    EXPECT_EQ(G().FehlerZahl, 0);
    ASSERT_EQ(pupilTaskLines().size(), 1);
    EXPECT_TRUE(pupilTaskLines().first().endsWith("richtig gelöst."));
}

TEST_F(nuss1_form, TheTenthTaskBringsTheResultsForm)
{
    Form1* f = start(QString(), Long, options(0, -1));
    answerWrong(f);
    for (int i = 0; i < 9; ++i)
        nextTask(f);
    ResultsSeen results;
    answerResults(results, ResultsButton::Weiter);
    nextTask(f);
    EXPECT_TRUE(results.came);
    EXPECT_EQ(results.wrong, 1);
    EXPECT_EQ(results.right, 9);
    EXPECT_EQ(G().AufgabenZahl, 0);
    EXPECT_EQ(G().FehlerZahl, 0);
    EXPECT_TRUE(f->Richtig->isHidden());
}

// ---- flash display ----------------------------------------------------------------------

// The start form can't be closed by the window manager; after "kurz" nothing answers before
// the first click on the arrow, and that click counts nothing, also as "Weiter trotz Fehler".
TEST_F(nuss1_form, TheFlashDisplayWaitsForTheArrowAndJudgesNothingBefore)
{
    writeOptions(options(1, 0, -1));
    vb::SetCommand(pupilCommand());
    AnswerModal([](vb::Form* form) {
        auto* s = static_cast<frame::RuvorStart*>(form);
        EXPECT_EQ(s->Label1->Caption(), "Wie möchtest du die Bilder sehen?");
        s->close();
        EXPECT_TRUE(s->IsLoaded());
        EXPECT_FALSE(s->isHidden());
        ClickOn(s->Knopf[Flash]);
    });
    Form1* f = StartForm<Form1>();
    ASSERT_TRUE(f && f->IsLoaded());
    EXPECT_TRUE(f->KurzModus);
    EXPECT_FALSE(pictureShown(f));
    EXPECT_FALSE(f->SpeedControl->isHidden());
    EXPECT_TRUE(f->SpeedControl->Speed[0]->Value());
    EXPECT_EQ(f->Bezeichnung1->Caption(), "Klicke auf den Pfeil!");
    EXPECT_EQ(f->Ergebnis->Caption(), " ");

    PressKey(f, Qt::Key_3);
    ClickOn(f->Befehl[3]);
    EXPECT_EQ(f->Ergebnis->Caption(), " ");
    EXPECT_TRUE(f->Falsch->isHidden());
    EXPECT_TRUE(f->Richtig->isHidden());
    EXPECT_TRUE(clock.pauses.empty());

    PressKey(f, Qt::Key_F6);
    f->WFehler->DoClick();
    EXPECT_EQ(f->Ergebnis->Caption(), "");   // the first task came
    EXPECT_FALSE(f->BildName.isEmpty());
    EXPECT_EQ(f->Bezeichnung1->Caption(), "Wie viele Nüsse sind das?");
    EXPECT_EQ(G().AufgabenZahl, 0);
    EXPECT_EQ(G().AufgabeFalsch, 0);
    EXPECT_TRUE(f->Richtig->isHidden());
    EXPECT_TRUE(pupilTaskLines().isEmpty());
}

TEST_F(nuss1_form, FlashTasksShowThePictureForTheDisplayTime)
{
    Form1* f = start(QString(), Flash);
    std::vector<bool> enabledInPause;
    std::vector<bool> shownInPause;
    clock.onPause = [&](int) {
        enabledInPause.push_back(f->Enabled());
        shownInPause.push_back(pictureShown(f));
    };

    ClickOn(f->Neues);
    EXPECT_EQ(clock.pauses, std::vector<int>{500});
    EXPECT_EQ(shownInPause, std::vector<bool>{false});
    EXPECT_EQ(G().AufgabenZahl, 0);
    EXPECT_TRUE(f->Enabled());
    EXPECT_TRUE(pictureShown(f));
    clock.Advance(2199);
    EXPECT_TRUE(pictureShown(f));
    clock.Advance(1);
    EXPECT_FALSE(pictureShown(f));

    // Wrong: the cross for 1500 ms, then the picture once more for the display time.
    answerWrong(f);
    EXPECT_EQ(clock.pauses.back(), 1500);
    EXPECT_FALSE(shownInPause.back());
    EXPECT_TRUE(f->Falsch->isHidden());
    EXPECT_TRUE(pictureShown(f));
    clock.Advance(2200);
    EXPECT_FALSE(pictureShown(f));
    clock.Advance(2200);
    EXPECT_FALSE(pictureShown(f));

    // Right: 1000 ms, then the picture stays beside the mark.
    answerRight(f);
    EXPECT_EQ(clock.pauses.back(), 1000);
    EXPECT_FALSE(f->Richtig->isHidden());
    EXPECT_TRUE(pictureShown(f));
    clock.Advance(20000);
    EXPECT_TRUE(pictureShown(f));

    // The hare: 800 ms from now on, also for the next picture.
    ClickOn(f->SpeedControl->Speed[2]);
    EXPECT_EQ(f->SpeedControl->Zeit->Interval(), 800);
    ClickOn(f->Neues);
    EXPECT_EQ(G().AufgabenZahl, 1);
    EXPECT_EQ(clock.pauses.back(), 500);
    clock.Advance(799);
    EXPECT_TRUE(pictureShown(f));
    clock.Advance(1);
    EXPECT_FALSE(pictureShown(f));
    ClickOn(f->SpeedControl->Speed[1]);
    EXPECT_EQ(f->SpeedControl->Zeit->Interval(), 1500);

    EXPECT_EQ(clock.pauses, (std::vector<int>{500, 1500, 1000, 500}));
    EXPECT_EQ(std::count(enabledInPause.begin(), enabledInPause.end(), true), 0);
}

// Run by hand with --gtest_also_run_disabled_tests: the start form and both displays to look
// at.
TEST_F(nuss1_form, DISABLED_ScreenshotsLong)
{
    writeOptions(options());
    vb::SetCommand(QString());
    AnswerModal([](vb::Form* form) {
        form->grab().save("/tmp/nuss1_start.png");
        ClickOn(static_cast<frame::RuvorStart*>(form)->Knopf[Long]);
    });
    Form1* f = StartForm<Form1>();
    f->ShowTask(10);
    PressKey(f, Qt::Key_4);
    f->grab().save("/tmp/nuss1_long.png");
    PressKey(f, Qt::Key_3);
    f->grab().save("/tmp/nuss1_long_wrong.png");
}

TEST_F(nuss1_form, DISABLED_ScreenshotsFlash)
{
    Form1* f = start(QString(), Flash);
    f->grab().save("/tmp/nuss1_flash_start.png");
    ClickOn(f->Neues);
    f->grab().save("/tmp/nuss1_flash_shown.png");
    clock.Advance(2200);
    answerWrong(f);
    clock.Advance(2200);
    f->grab().save("/tmp/nuss1_flash_hidden.png");
}

}  // namespace
