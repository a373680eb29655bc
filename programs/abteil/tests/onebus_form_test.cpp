// Abteil10 and Abteil6 played as a child and a teacher would: started with a command line and
// an empty data folder, the display chosen in the start form, the persons counted from the
// seats of the one bus and answered by buttons and keys, the flash display timed on the fake
// clock; then the seats, the marks, the pupil protocol and the recorded starts tell what
// happened.
#include "abteiltest.h"

#include <QFileInfo>
#include <QSet>

namespace {

using namespace abteiltest;

class abteil_onebus_form : public AbteilTest, public ::testing::WithParamInterface<OneBus> {
protected:
    const AbteilBuild& build() const override { return GetParam().row(); }
    int pool() const { return static_cast<int>(GetParam().table().size()); }
};

INSTANTIATE_TEST_SUITE_P(Builds, abteil_onebus_form, ::testing::Values(kAbteil10, kAbteil6),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- start-up and the long display ------------------------------------------------------

TEST_P(abteil_onebus_form, TheLongDisplayShowsTheFirstPatternAtOnceAndNeverPauses)
{
    const OneBus& b = GetParam();
    Form1* f = start(pupilCommand(), Long, options(1));
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
    EXPECT_EQ(f->Caption(), b.caption);
    EXPECT_EQ(vb::AppTitle(), b.row().title);
    EXPECT_EQ(G().BildEndung, "b1h");
    EXPECT_TRUE(QFileInfo::exists(familyFolder + "/options.ini"));

    // One bus, the build's seats on it in two rows.
    EXPECT_TRUE(shows(f, f->Bus, b.bus));
    EXPECT_EQ(f->Bus2, nullptr);
    for (int k = 1; k <= 20; ++k) {
        const bool used = std::find(b.seats.begin(), b.seats.end(), k) != b.seats.end();
        ASSERT_EQ(f->Bild[k] != nullptr, used) << "seat " << k;
        if (used) {
            EXPECT_EQ(f->Bild[k]->parentWidget(), f->Bus);
            EXPECT_EQ(f->Bild[k]->pos(), QPoint(48 + 64 * ((k - 1) % 5), k <= 5 ? 40 : 96)) << "seat " << k;
        }
    }
    for (int i = 1; i <= 20; ++i) {
        ASSERT_EQ(f->Knopf[i] != nullptr, i <= b.buttons) << "button " << i;
        if (f->Knopf[i])
            EXPECT_EQ(f->Knopf[i]->Caption(), QString::number(i));
    }

    EXPECT_FALSE(f->Bus->isHidden());
    EXPECT_TRUE(f->SpeedControl->isHidden());
    EXPECT_EQ(f->KurzModus, 0);
    EXPECT_EQ(f->StartText->Caption(), "Wie viele sind im Bus?");
    EXPECT_EQ(f->Ergebnis->Caption(), "");
    expectPattern(f, patternDraw(f).Pattern);

    // Answers are judged without a pause, and the bus stays.
    answerWrong(f);
    EXPECT_FALSE(f->Falsch->isHidden());
    answerRight(f);
    EXPECT_FALSE(f->Richtig->isHidden());
    clock.Advance(10000);
    nextTask(f);
    EXPECT_FALSE(f->Bus->isHidden());
    EXPECT_FALSE(f->SpeedControl->Zeit->Enabled());
    EXPECT_TRUE(clock.pauses.empty());

    const QString protocol = vb::FromAnsi(ReadFile(pupilFile()));
    EXPECT_TRUE(protocol.contains(QStringLiteral("\r\nProgramm %1:\r\n").arg(b.programm))) << protocol.toStdString();
    PressKey(f, Qt::Key_F1);
    ASSERT_EQ(helps.size(), 1u);
    EXPECT_EQ(helps[0].id, b.helpId);
    EXPECT_EQ(QFileInfo(helps[0].file).fileName(), "VadorAdaro.html");
}

// Through the form: every row of the table once before one comes again, each with its seats,
// Tags and count.
TEST_P(abteil_onebus_form, EveryPatternComesOnceBeforeARepeat)
{
    Form1* f = start(QString(), Long);
    const auto table = GetParam().table();
    QSet<QString> seen;
    for (int i = 0; i < pool(); ++i) {
        SCOPED_TRACE(i);
        const QString pattern = patternDraw(f).Pattern;
        expectPattern(f, pattern);
        seen.insert(pattern);
        nextTask(f);
    }
    EXPECT_EQ(seen.size(), pool());
    for (const SeatPattern p : table)
        EXPECT_TRUE(seen.contains(QString::fromLatin1(p))) << p;
    EXPECT_EQ(G().AufgabenZahl, pool());
}

TEST_P(abteil_onebus_form, ANewPatternEmptiesTheSeatsOfTheLastOne)
{
    Form1* f = start(QString(), Long);
    const int full = pool();   // the last row fills every seat of the bus
    nextRow(f, full);
    expectPattern(f, GetParam().table()[full - 1]);
    nextRow(f, 1);
    expectPattern(f, "1000000000 1");
    EXPECT_TRUE(f->Richtig->isHidden());
    EXPECT_EQ(f->Ergebnis->Caption(), "");
}

TEST_P(abteil_onebus_form, TheProtocolNamesThePersonsUnderTheProgram)
{
    Form1* f = start(pupilCommand(), Long, options(1));
    nextRow(f, 13);   // 5 persons in Abteil10, 4 in Abteil6
    const int n = f->PersonenZahl;
    PressKey(f, Qt::Key_1);
    EXPECT_FALSE(f->Falsch->isHidden());
    ClickOn(f->Knopf[n]);
    EXPECT_FALSE(f->Richtig->isHidden());
    EXPECT_EQ(pupilTaskLines().last(), QStringLiteral("Die Aufgabe \"%1\" wurde beim ersten Versuch falsch gelöst.").arg(n));

    nextRow(f, 23);   // 7 persons in Abteil10, 5 in Abteil6
    PressKey(f, Qt::Key(Qt::Key_0 + f->PersonenZahl));
    EXPECT_FALSE(f->Richtig->isHidden());
    EXPECT_EQ(pupilTaskLines().last(),
              QStringLiteral("Die Aufgabe \"%1\" wurde beim ersten Versuch richtig gelöst.").arg(f->PersonenZahl));
    // A wrong number after the right one shows the cross but keeps the task right.
    answerWrong(f);
    EXPECT_FALSE(f->Falsch->isHidden());
    EXPECT_EQ(G().AufgabeFalsch, 0);
    nextRow(f, 1);
    EXPECT_EQ(G().AufgabenZahl, 3);   // the first task, answered right by nextRow, and these two
    EXPECT_EQ(G().FehlerZahl, 1);
    EXPECT_EQ(pupilTaskLines().size(), 3);
    EXPECT_TRUE(pupilTaskLines().last().endsWith("richtig gelöst."));
}

TEST_P(abteil_onebus_form, ASupervisedBlockHasNoExitButtonAndReturnsToNoLauncher)
{
    placeLauncher();
    Form1* f = start(pupilCommand(" 02A"), Long, options(1));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(G().FixedMode, -1);
    EXPECT_EQ(G().ErlaubteFehler, 2);
    EXPECT_TRUE(f->EndeKnopf->isHidden());
    f->close();
    EXPECT_TRUE(f->IsLoaded());
    chooseTeacherMenu(f, f->M_Ende);
    EXPECT_TRUE(vb::Ending());
    EXPECT_TRUE(starts.empty());
    EXPECT_TRUE(vb::FromAnsi(ReadFile(blockFile())).startsWith(QStringLiteral("Programm %1;").arg(GetParam().row().title)));
}

// ---- flash display ----------------------------------------------------------------------

TEST_P(abteil_onebus_form, TheFlashDisplayWaitsForTheArrow)
{
    Form1* f = start(pupilCommand(), Flash, options(1));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->KurzModus, -1);
    EXPECT_TRUE(f->Bus->isHidden());
    EXPECT_FALSE(f->SpeedControl->isHidden());
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(f->SpeedControl->Speed[i]->Tag, QString::number(std::array{2200, 1500, 800}[i]));
    EXPECT_EQ(f->StartText->Caption(), "Klicke auf den Pfeil!");
    EXPECT_EQ(f->Ergebnis->Caption(), " ");

    // No task yet: every button and digit key is ignored, nothing is judged or written.
    for (int i = 1; i <= GetParam().buttons; ++i) {
        ClickOn(f->Knopf[i]);
        PressKey(f, Qt::Key(Qt::Key_0 + i % 10));
    }
    PressKey(f, Qt::Key_0);
    EXPECT_EQ(f->Ergebnis->Caption(), " ");
    EXPECT_TRUE(f->Falsch->isHidden());
    EXPECT_TRUE(f->Richtig->isHidden());
    EXPECT_TRUE(clock.pauses.empty());
    EXPECT_EQ(G().AufgabeFalsch, 0);

    ClickOn(f->Neues);
    EXPECT_EQ(f->Ergebnis->Caption(), "");
    EXPECT_EQ(f->StartText->Caption(), "Wie viele sind im Bus?");
    EXPECT_EQ(G().AufgabenZahl, 0);
    EXPECT_TRUE(pupilTaskLines().isEmpty());
}

TEST_P(abteil_onebus_form, FlashTasksShowTheBusForTheDisplayTime)
{
    Form1* f = start(QString(), Flash);
    // What the pauses see: the form disabled, the bus, and a child who keeps pressing.
    std::vector<bool> enabled, busShown;
    int ticks = 0, ticksInPause = 0;
    bool inPause = false;
    clock.onPause = [&](int) {
        inPause = true;
        enabled.push_back(f->Enabled());
        busShown.push_back(!f->Bus->isHidden());
        ClickOn(f->Knopf[1]);
        ClickOn(f->Neues);
        PressKey(f, Qt::Key_2);
        inPause = false;
    };
    const auto tick = f->SpeedControl->Zeit->Tick;
    f->SpeedControl->Zeit->Tick = [&] {
        ++ticks;
        ticksInPause += inPause;
        tick();
    };

    ClickOn(f->Neues);
    EXPECT_EQ(clock.pauses, std::vector<int>{500});
    EXPECT_EQ(enabled, std::vector<bool>{false});
    EXPECT_EQ(busShown, std::vector<bool>{false}) << "the hidden bus is painted first";
    EXPECT_EQ(f->Ergebnis->Caption(), "") << "input during the pause is dropped";
    EXPECT_EQ(G().AufgabenZahl, 0);
    EXPECT_TRUE(f->Enabled());
    EXPECT_FALSE(f->Bus->isHidden());
    clock.Advance(2199);
    EXPECT_FALSE(f->Bus->isHidden());
    clock.Advance(1);
    EXPECT_TRUE(f->Bus->isHidden());

    // Wrong, 1000 ms into the display time: the cross for 1500 ms, the timer quiet meanwhile,
    // then the bus for a whole display time again.
    nextRow(f, 1);
    clock.Advance(1000);
    ASSERT_FALSE(f->Bus->isHidden());
    ticks = 0;
    answerWrong(f);
    EXPECT_EQ(clock.pauses.back(), 1500);
    EXPECT_FALSE(enabled.back());
    EXPECT_TRUE(f->Falsch->isHidden());
    EXPECT_FALSE(f->Bus->isHidden());
    EXPECT_EQ(ticks, 0);
    clock.Advance(2199);
    EXPECT_FALSE(f->Bus->isHidden());
    clock.Advance(1);
    EXPECT_TRUE(f->Bus->isHidden());

    // Right: 1000 ms, then the bus stays with the mark.
    answerRight(f);
    EXPECT_EQ(clock.pauses.back(), 1000);
    EXPECT_FALSE(f->Richtig->isHidden());
    EXPECT_FALSE(f->Bus->isHidden());
    clock.Advance(20000);
    EXPECT_FALSE(f->Bus->isHidden());

    // The walker and the hare.
    for (const auto& [speed, ms] : {std::pair{1, 1500}, std::pair{2, 800}}) {
        ClickOn(f->SpeedControl->Speed[speed]);
        nextTask(f);
        clock.Advance(ms - 1);
        EXPECT_FALSE(f->Bus->isHidden()) << ms;
        clock.Advance(1);
        EXPECT_TRUE(f->Bus->isHidden()) << ms;
    }
    EXPECT_EQ(ticksInPause, 0);
    EXPECT_EQ(std::count(enabled.begin(), enabled.end(), true), 0);
}

// ---- pictures ---------------------------------------------------------------------------

struct Missing {
    const OneBus* build;
    const char* file;
};

void PrintTo(const Missing& m, std::ostream* os) { *os << m.build->name << " " << m.file; }

class abteil_onebus_missing : public AbteilTest, public ::testing::WithParamInterface<Missing> {
protected:
    const AbteilBuild& build() const override { return GetParam().build->row(); }
};

TEST_P(abteil_onebus_missing, EndsTheProgramNamingThePicture)
{
    QFile::remove(programDir + "/" + GetParam().file);
    WriteFile(programDir + QStringLiteral("/options.ini"), frame::MathOptionBytes(options()));
    vb::SetCommand(QString());
    EXPECT_EQ(StartForm<Form1>(build()), nullptr);
    EXPECT_TRUE(endedForMissingPicture(GetParam().file));
}

INSTANTIATE_TEST_SUITE_P(Pictures, abteil_onebus_missing,
                         ::testing::Values(Missing{&kAbteil10, "bus.b1h"}, Missing{&kAbteil10, "M10.b1h"},
                                           Missing{&kAbteil6, "bus6.b1h"}, Missing{&kAbteil6, "B8.b1h"}),
                         [](const auto& info) {
                             return info.param.build->name + QString(info.param.file).remove('.').toStdString();
                         });

// ---- what only one build does -----------------------------------------------------------

class abteil10_form : public AbteilTest {
protected:
    const AbteilBuild& build() const override { return Abteil10(); }
};

TEST_F(abteil10_form, TenIsTypedAsOneThenZeroAndAClickedOneIsWrong)
{
    Form1* f = start(pupilCommand(), Long, options(1));
    nextRow(f, 30);
    expectPattern(f, "1111111111 x");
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

    nextRow(f, 30);
    ClickOn(f->Knopf[1]);
    EXPECT_EQ(f->Ergebnis->Caption(), "1");
    EXPECT_FALSE(f->Falsch->isHidden());
    EXPECT_EQ(G().AufgabeFalsch, -1);
    EXPECT_EQ(pupilTaskLines().last(), "Die Aufgabe \"10\" wurde beim ersten Versuch falsch gelöst.");
    ClickOn(f->Knopf[10]);
    EXPECT_FALSE(f->Richtig->isHidden());

    // "0" after another number, or on a task of other than 10 persons, does nothing.
    nextRow(f, 7);
    PressKey(f, Qt::Key_0);
    EXPECT_EQ(f->Ergebnis->Caption(), "");
    PressKey(f, Qt::Key_1);
    EXPECT_FALSE(f->Falsch->isHidden());
    PressKey(f, Qt::Key_0);
    EXPECT_EQ(f->Ergebnis->Caption(), "1");
}

class abteil6_form : public AbteilTest {
protected:
    const AbteilBuild& build() const override { return Abteil6(); }
};

TEST_F(abteil6_form, OnlyTheKeysOneToSixAnswer)
{
    Form1* f = start(QString(), Long);
    nextRow(f, 29);
    expectPattern(f, "1110011100 6");
    for (const Qt::Key key : {Qt::Key_7, Qt::Key_8, Qt::Key_9, Qt::Key_0}) {
        PressKey(f, key);
        EXPECT_EQ(f->Ergebnis->Caption(), "") << key;
    }
    EXPECT_TRUE(f->Falsch->isHidden());
    PressKey(f, Qt::Key_5);
    EXPECT_FALSE(f->Falsch->isHidden());
    PressKey(f, Qt::Key_6);
    EXPECT_FALSE(f->Richtig->isHidden());
    EXPECT_EQ(f->Ergebnis->Caption(), "6");
}

// Run by hand with --gtest_also_run_disabled_tests: both builds in both displays to look at.
TEST_P(abteil_onebus_form, DISABLED_ScreenshotsLong)
{
    Form1* f = start(QString(), Long);
    nextRow(f, 13);
    ClickOn(f->Knopf[f->PersonenZahl]);
    f->grab().save(QStringLiteral("/tmp/%1_long.png").arg(QString(GetParam().name).toLower()));
}

TEST_P(abteil_onebus_form, DISABLED_ScreenshotsFlash)
{
    const QString name = QString(GetParam().name).toLower();
    Form1* f = start(QString(), Flash);
    f->grab().save("/tmp/" + name + "_flash_start.png");
    ClickOn(f->Neues);
    f->grab().save("/tmp/" + name + "_flash_shown.png");
    clock.Advance(2200);
    answerWrong(f);
    clock.Advance(2200);
    f->grab().save("/tmp/" + name + "_flash_hidden.png");
}

}  // namespace
