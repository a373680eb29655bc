// Zeichenkunde played as a child and a teacher would: started with a command line and an empty
// data folder, the task read from the sound picture and the four buttons on the screen,
// letters clicked, modes and letters chosen from the menus, blocks of ten ended by the results
// form; then the marks, the pupil protocol and "Protokoll.txt" tell what happened.
#include "zeichenkundetest.h"

#include "protokoll.h"
#include "vbfiles.h"

#include <QFile>
#include <QMenuBar>
#include <QPointer>

#include <ostream>
#include <set>

namespace {

using namespace zeichenkundetest;
using zeichenkunde::Letters;

// The exact title the form must carry; the start test compares it character for character.
const QString kCaption = QStringLiteral("Ordne das Lautbild dem richtigen Buchstaben zu! ;   <F6> für Lehrermenü");

// Empty subclass that only names the suite; all setup and helpers come from ZeichenkundeTest.
class zeichenkunde_form : public ZeichenkundeTest {};

// ---- start and tasks ---------------------------------------------------------------------

TEST_F(zeichenkunde_form, StartShowsACapitalTaskWithTheFormAsDesigned)
{
    // A pupil command line, so a pupil protocol file exists and can be read at the end of the
    // test.
    Form1* f = start(pupilCommand(), options(1));
    ASSERT_TRUE(f->IsLoaded());
    EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
    EXPECT_EQ(f->Caption(), kCaption);
    EXPECT_EQ(vb::AppTitle(), "KQ Klangkarten und Zeichenkunde");
    // Design sizes are in twips and converted by vb::Px. The width must match exactly, but the
    // height need only reach the design value.
    EXPECT_EQ(f->Client()->width(), vb::Px(8175));
    EXPECT_GE(f->Client()->height(), vb::Px(5700));
    EXPECT_TRUE(f->MenuBarVisible()) << "the mode menus are always shown";
    EXPECT_EQ(f->Bezeichnung1->geometry(), QRect(vb::Px(3240), vb::Px(120), vb::Px(2055), vb::Px(1215)));
    EXPECT_EQ(f->Bezeichnung4->pos(), QPoint(vb::Px(3240), vb::Px(4080)));
    EXPECT_EQ(f->Bild1->pos(), QPoint(vb::Px(480), vb::Px(1560)));
    // The two next-task buttons share one place. Only the one for the current mode is shown,
    // Neues1 for capitals.
    EXPECT_EQ(f->Neues1->geometry(), f->Neues2->geometry());
    EXPECT_FALSE(f->Neues1->isHidden());
    EXPECT_TRUE(f->Neues2->isHidden());
    EXPECT_TRUE(f->Neues1->Caption().isEmpty());
    EXPECT_FALSE(f->Bild4->isHidden());
    // The sun (Bild2) and the cloud (Bild3) stay hidden until a letter is clicked. Bild4 is the
    // exit, as its click later ends the program.
    EXPECT_TRUE(f->Bild2->isHidden());
    EXPECT_TRUE(f->Bild3->isHidden());
    EXPECT_EQ(f->Bild2->pos(), f->Bild3->pos());

    // The menu bar: teacher menu, the two modes, the letter menu, "Weiter trotz Fehler".
    QStringList bar;
    // Collects the top-level menu titles in their order on the bar.
    for (QAction* a : f->findChild<QMenuBar*>()->actions())
        bar << a->text();
    EXPECT_EQ(bar.join('|'), "Lehrermenü|Großbuchstaben|Kleinbuchstaben|Auswahl einzelner Buchstaben|"
                             "Weiter trotz Fehler");
    EXPECT_TRUE(f->grbstb->Visible() && f->klbchstb->Visible());
    // The teacher menu stays hidden until F6 is pressed.
    EXPECT_FALSE(f->dasmenu->Visible());

    // soundShown names which of the eleven stems the picture shows, or returns empty when it shows
    // none of them.
    const QString stem = soundShown(f);
    ASSERT_FALSE(stem.isEmpty()) << "the sound picture is none of the eleven";
    EXPECT_EQ(stem, zeichenkunde::SoundStem(f->ZeichenNummer));
    EXPECT_EQ(rightButton(f), f->RichtigePosition);
    // The draw file gets one line per drawn letter. Right after the start it holds exactly the
    // first task's number, written as ANSI with CRLF.
    EXPECT_EQ(ReadFile(RG().ZufallDatei), vb::ToAnsi(vb::NumStr(f->ZeichenNummer) + "\r\n"));

    f->Hilfe->DoClick();
    ASSERT_EQ(helps.size(), 1u);
    EXPECT_EQ(helps[0].file, programDir + "/LeseHilfe.html");
    // The help opens LeseHilfe.html at topic 3.
    EXPECT_EQ(helps[0].id, 3);

    const QString first = f->RichtigerBuchstabe();
    answerRight(f);
    ClickOn(f->Neues1);
    const QString second = f->RichtigerBuchstabe();
    answerRight(f);
    // The exit click ends the program and writes the summary. Each answered task has already left
    // one line.
    ClickOn(f->Bild4);
    EXPECT_TRUE(vb::Ending());
    EXPECT_EQ(pupilTaskLines(), (QStringList{taskLine(first, true), taskLine(second, true)}));
    const QString protocol = vb::FromAnsi(ReadFile(pupilFile()));
    EXPECT_TRUE(protocol.contains("Programm Klangkarten und Zeichenkunde:\r\n")) << protocol.toStdString();
    EXPECT_TRUE(protocol.contains("Von 2 Aufgaben wurden 2 richtig gelöst.")) << "the exit keeps the summary";
}

// In each mode the eleven letters come once in eleven tasks, each with its letter on one
// button only; lower case never shows a font a or l.
class zeichenkunde_mode : public ZeichenkundeTest, public ::testing::WithParamInterface<Mode> {};

TEST_P(zeichenkunde_mode, ElevenLettersWithoutRepetition)
{
    const Mode mode = GetParam();
    // A supervised block of the mode: its first task is the first of the draw.
    Form1* f = start(mode == Mode::Gross ? "A" : "B");
    // Answers the results form that appears after the tenth task with Wiederholen, so the loop can
    // run to eleven.
    AnswerModal([](vb::Form* form) { ClickOn(static_cast<frame::Protokoll*>(form)->Wiederholen); });
    std::set<QString> seen;
    // A round of eleven tasks draws each letter once; the set at the end must hold eleven distinct
    // stems.
    for (int t = 1; t <= Letters; ++t) {
        const QString stem = soundShown(f);
        SCOPED_TRACE(stem.toStdString());
        seen.insert(stem);
        EXPECT_NE(rightButton(f), 0);
        EXPECT_EQ(rightButton(f), f->RichtigePosition);
        for (int k = 1; k <= 4; ++k) {
            const QString shows = buttonShows(f, k);
            // In lower case, a and l must not appear as plain font letters (they show as glyphs),
            // and every caption equals its own lower-case form.
            if (mode == Mode::Klein) {
                EXPECT_NE(shows, "a");
                EXPECT_NE(shows, "l");
                EXPECT_EQ(shows, shows.toLower());
            } else {
                EXPECT_FALSE(shows.startsWith("glyph")) << k;
                EXPECT_EQ(shows.left(1), shows.left(1).toUpper());
            }
        }
        answerRight(f);
        // Each mode has its own next-task button.
        ClickOn(f->Modus() == Mode::Gross ? f->Neues1 : f->Neues2);
    }
    EXPECT_EQ(seen.size(), size_t(Letters));
    EXPECT_FALSE(seen.count(QString()));
    // Ten counted tasks bring the results form and reset the count, and the eleventh task makes it
    // 1.
    EXPECT_EQ(G().AufgabenZahl, 1) << "the results form came after ten";
}

INSTANTIATE_TEST_SUITE_P(Modes, zeichenkunde_mode, ::testing::Values(Mode::Gross, Mode::Klein),
                         [](const auto& info) { return info.param == Mode::Gross ? "Gross" : "Klein"; });

TEST_F(zeichenkunde_form, CapitalTaskTakesItsCaptionsFromTheTable)
{
    Form1* f = start(QString());
    // Letter 7 with its right button at 4 takes the capital row "FARO", so O lands on button 4
    // only.
    chooseWithPosition(f, 7, 4);   // O, "FARO"
    EXPECT_EQ(soundShown(f), "o");
    EXPECT_EQ(buttons(f).join('|'), "F|A|R|O");
    // Sch uses its own table: at position 3 it reads B, R, Sch, U.
    chooseWithPosition(f, 10, 3);   // Sch
    EXPECT_EQ(soundShown(f), "sch");
    EXPECT_EQ(buttons(f).join('|'), "B|R|Sch|U");
    // Letter 1 at position 1 reads "AREW". At position 3 the row "LMAO" also carries L as a
    // distractor.
    chooseWithPosition(f, 1, 1);   // A in capitals: the font letter, L as well
    EXPECT_EQ(buttons(f).join('|'), "A|R|E|W");
    chooseWithPosition(f, 1, 3);
    EXPECT_EQ(buttons(f).join('|'), "L|M|A|O");
}

TEST_F(zeichenkunde_form, LowerCaseShowsAAndLInSchoolPrintAndKeepsTheLetterForTheProtocol)
{
    Form1* f = start(pupilCommand(), options(1));
    f->klbchstb->DoClick();
    chooseWithPosition(f, 1, 1);   // "agle"
    EXPECT_EQ(soundShown(f), "a");
    // In lower case, a and l appear as glyph icons instead of font letters, wherever they stand,
    // as the right answer or as a distractor.
    EXPECT_EQ(buttons(f).join('|'), "glyph a|g|glyph l|e");
    EXPECT_EQ(f->Bezeichnung1->iconSize(), QSize(32, 47));
    EXPECT_EQ(f->Bezeichnung3->iconSize(), QSize(20, 46));
    // Button 1 holds the right a, so the click shows the sun.
    ClickOn(f->Bezeichnung1);
    EXPECT_FALSE(f->Bild2->isHidden());
    ClickOn(f->Neues2);

    // Replacing the task through chooseWithPosition leaves the unanswered e task without a
    // protocol line.
    chooseWithPosition(f, 2, 4);   // e, "shle": the l a distractor
    EXPECT_EQ(buttons(f).join('|'), "s|h|glyph l|e");
    chooseWithPosition(f, 10, 2);
    EXPECT_EQ(buttons(f).join('|'), "g|sch|j|z");
    // The right button for sch at position 2.
    ClickOn(f->Bezeichnung2);

    // Back to capitals: no glyph stays on any button.
    f->grbstb->DoClick();
    chooseWithPosition(f, 5, 2);   // L, "JLSA"
    EXPECT_EQ(buttons(f).join('|'), "J|L|S|A");
    for (int k = 1; k <= 4; ++k)
        EXPECT_TRUE(f->Bezeichnung(k)->icon().isNull()) << k;
    EXPECT_TRUE(f->Neues2->isHidden());
    EXPECT_FALSE(f->Neues1->isHidden());

    ClickOn(f->Bild4);
    // The lower-case task is recorded as "a", not as its glyph. The unanswered e and L tasks have
    // no line.
    EXPECT_EQ(pupilTaskLines(), (QStringList{taskLine("a", true), taskLine("sch", true)}));
}

// ---- answers -----------------------------------------------------------------------------

// A wrong click after the right one shows the cloud and leaves the task unsolved, but its
// first try stays right, in the protocol and in the block count alike.
TEST_F(zeichenkunde_form, ClicksShowSunOrCloudAndTheFirstTryCounts)
{
    struct Case {
        const char* name;
        // Each entry is one click on the right or a wrong button, in order.
        std::vector<bool> clicks;   // right or wrong
        // The sun and the cloud follow the last click only.
        bool sun, cloud;
        // The protocol and the error count follow the first click only.
        bool firstRight;
    };
    const Case cases[] = {
        {"Right", {true}, true, false, true},
        {"Wrong", {false}, false, true, false},
        {"WrongThenRight", {false, true}, true, false, false},
        {"RightThenWrong", {true, false}, false, true, true},
        {"RightThenWrongThenRight", {true, false, true}, true, false, true},
    };
    // These options let the next-task button leave a task that is still unsolved.
    Form1* f = start(pupilCommand(), options(1, 0, 2, -1));   // an unsolved task may be skipped
    QStringList expected;
    int expectedErrors = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QStringList before = buttons(f);
        const QString letter = f->RichtigerBuchstabe();
        for (bool right : c.clicks)
            right ? answerRight(f) : answerWrong(f);
        EXPECT_EQ(!f->Bild2->isHidden(), c.sun);
        EXPECT_EQ(!f->Bild3->isHidden(), c.cloud);
        // AufgabeFalsch is set exactly when the first click of the task was wrong.
        EXPECT_EQ(G().AufgabeFalsch != 0, !c.firstRight);
        EXPECT_EQ(buttons(f), before) << "the buttons stay until the next task";
        expected << taskLine(letter, c.firstRight);
        // Left with the next-task button, solved or not: the block counts the first try.
        if (!c.firstRight)
            ++expectedErrors;
        // All five cases leave by Neues1, so all five count.
        ClickOn(f->Neues1);
        EXPECT_TRUE(f->Bild2->isHidden());
        EXPECT_TRUE(f->Bild3->isHidden());
    }
    EXPECT_EQ(G().AufgabenZahl, 5);
    // Here expectedErrors is 2, from "Wrong" and "WrongThenRight".
    EXPECT_EQ(G().FehlerZahl, expectedErrors);
    ClickOn(f->Bild4);
    EXPECT_EQ(pupilTaskLines(), expected);
}

// With the default options, a task whose last click was wrong cannot be left.
TEST_F(zeichenkunde_form, AnUnsolvedTaskKeepsTheChildThere)
{
    Form1* f = start(QString());
    const int letter = f->ZeichenNummer;
    answerRight(f);
    answerWrong(f);
    ClickOn(f->Neues1);
    // The refused click keeps the same letter and counts nothing.
    EXPECT_EQ(f->ZeichenNummer, letter);
    EXPECT_EQ(G().AufgabenZahl, 0);
    answerRight(f);
    ClickOn(f->Neues1);
    EXPECT_EQ(G().AufgabenZahl, 1);
    // The later wrong click does not count, because the first try was right.
    EXPECT_EQ(G().FehlerZahl, 0) << "right at the first try";
}

// ---- the teacher's menus -------------------------------------------------------------------

TEST_F(zeichenkunde_form, TheLetterMenuAndTheModeMenusSetUpATaskThatIsNotCounted)
{
    Form1* f = start(pupilCommand(), options(1));
    PressKey(f, Qt::Key_F6);
    ASSERT_TRUE(f->Auswahl->Visible());
    // The letter menu lists the letters in table order, so entry i is letter number i.
    EXPECT_EQ(itemMenuCaptions(f->Wortauswahl), "A E F I L M O P S Sch U");

    // A snapshot of the draw file, to show later that chosen letters add no lines.
    const QByteArray used = ReadFile(RG().ZufallDatei);
    for (int i = 1; i <= Letters; ++i) {
        // Each choice sets up that letter's task without a draw and leaves WortWahl at 0.
        f->Wortauswahl[i]->DoClick();
        EXPECT_EQ(soundShown(f), zeichenkunde::SoundStem(i));
        EXPECT_EQ(rightButton(f), f->RichtigePosition);
        EXPECT_EQ(RG().WortWahl, 0);
    }
    f->klbchstb->DoClick();   // a new lower-case task, drawn
    // Entry 9 is the letter s.
    f->Wortauswahl[9]->DoClick();
    EXPECT_EQ(soundShown(f), "s");
    EXPECT_EQ(buttonShows(f, f->RichtigePosition), "s");
    answerWrong(f);
    f->klbchstb->DoClick();   // the current mode's menu: a new task, the wrong one dropped
    EXPECT_TRUE(f->Bild3->isHidden());
    // The dropped task's wrong first try no longer counts against the current task.
    EXPECT_EQ(G().AufgabeFalsch, 0);
    f->grbstb->DoClick();
    f->grbstb->DoClick();
    // The four additional lines come from two lower-case and two capital mode clicks. The eleven
    // letter choices added none.
    EXPECT_EQ(ReadFile(RG().ZufallDatei).count('\n'), used.count('\n') + 4) << "chosen letters are not drawn";
    EXPECT_EQ(G().AufgabenZahl, 0);
    EXPECT_EQ(G().FehlerZahl, 0);
    ClickOn(f->Bild4);
    // The s task was answered wrong and then dropped: it has a protocol line but is not counted in
    // the block.
    EXPECT_EQ(pupilTaskLines(), QStringList{taskLine("s", false)}) << "only the answered task has a line";
}

TEST_F(zeichenkunde_form, WeiterTrotzFehlerGoesOnInTheCurrentMode)
{
    Form1* f = start(pupilCommand(), options(1));
    f->klbchstb->DoClick();
    PressKey(f, Qt::Key_F6);
    ASSERT_TRUE(f->WFehler->Visible());
    const QString first = f->RichtigerBuchstabe();
    answerRight(f);
    // WFehler moves on from a solved task and counts it by its first try.
    f->WFehler->DoClick();   // solved: goes on, counted right
    EXPECT_EQ(G().AufgabenZahl, 1);
    EXPECT_EQ(G().FehlerZahl, 0);
    EXPECT_EQ(f->Modus(), Mode::Klein);
    EXPECT_EQ(f->RichtigerBuchstabe(), f->RichtigerBuchstabe().toLower());
    const QString second = f->RichtigerBuchstabe();
    // From an unsolved task WFehler still moves on, but the task counts as an error.
    f->WFehler->DoClick();   // unsolved: counted wrong
    EXPECT_EQ(G().AufgabenZahl, 2);
    EXPECT_EQ(G().FehlerZahl, 1);
    EXPECT_EQ(f->Modus(), Mode::Klein);
    ClickOn(f->Neues2);
    // Neues2 is refused, so the count stays at 2.
    EXPECT_EQ(G().AufgabenZahl, 2) << "the new task is not solved";
    ClickOn(f->Bild4);
    EXPECT_EQ(pupilTaskLines(), (QStringList{taskLine(first, true), taskLine(second, false)}));
}

TEST_F(zeichenkunde_form, F6ShowsAndHidesTheTeacherMenusWithoutChangingTheSize)
{
    Form1* f = start(QString());
    const QSize size = f->size();
    PressKey(f, Qt::Key_F6);
    EXPECT_TRUE(f->dasmenu->Visible());
    EXPECT_TRUE(f->Auswahl->Visible());
    EXPECT_TRUE(f->WFehler->Visible());
    EXPECT_EQ(f->size(), size);
    // Keys pressed on a child button reach the form's handling, but only F6 toggles the menus.
    PressKey(f->Bezeichnung2, Qt::Key_X);   // any other key leaves them
    EXPECT_TRUE(f->dasmenu->Visible());
    PressKey(f->Bezeichnung2, Qt::Key_F6);
    EXPECT_FALSE(f->dasmenu->Visible());
    EXPECT_FALSE(f->Auswahl->Visible());
    EXPECT_FALSE(f->WFehler->Visible());
    EXPECT_EQ(f->size(), size);
    EXPECT_TRUE(f->grbstb->Visible() && f->klbchstb->Visible());
}

// ---- blocks of ten -------------------------------------------------------------------------

TEST_F(zeichenkunde_form, TheResultsFormFollowsTenTasksWithTheirCounts)
{
    // No pupil command: the block's results come from the results form only.
    Form1* f = start(QString(), options(0, -1));
    ResultsSeen results;
    // The results form records its right and wrong counts and is closed with Weiter.
    answerResults(results, ResultsButton::Weiter);
    // Task 2 goes wrong and then right, which is one error. Task 7 goes right, wrong, right, which
    // stays right, so the counts are 9 and 1.
    for (int t = 1; t <= 10; ++t) {
        if (t == 2)
            answerWrong(f);
        answerRight(f);
        if (t == 7)
            answerWrong(f), answerRight(f);
        ClickOn(f->Neues1);
    }
    EXPECT_EQ(results.right, 9);
    EXPECT_EQ(results.wrong, 1);
    // The results form starts a new block of ten.
    EXPECT_EQ(G().AufgabenZahl, 0);
    EXPECT_TRUE(f->IsLoaded());
}

struct FixedCase {
    const char* name;
    // Appended to the pupil command: an optional two-digit error allowance, then the mode letter.
    const char* tail;
    Mode mode;
    // The expected ErlaubteFehler: "02A" gives 2, " 05B" gives 5 and a bare "A" gives 0.
    int allowed;
};

std::ostream& operator<<(std::ostream& os, const FixedCase& c) { return os << c.name; }

class zeichenkunde_fixed : public ZeichenkundeTest, public ::testing::WithParamInterface<FixedCase> {};

TEST_P(zeichenkunde_fixed, ASupervisedBlockKeepsItsModeAndEndsWithTheSummary)
{
    const FixedCase& c = GetParam();
    Form1* f = start(pupilCommand(c.tail), options(1));
    ASSERT_TRUE(f && f->IsLoaded());
    // FixedMode is -1 whenever the command fixes a mode; see the odd-command cases "BAlone" and
    // "Qb".
    ASSERT_EQ(G().FixedMode, -1);
    EXPECT_EQ(G().ErlaubteFehler, c.allowed);
    EXPECT_EQ(f->Modus(), c.mode);
    EXPECT_EQ(f->Neues2->isHidden(), c.mode == Mode::Gross);
    EXPECT_TRUE(f->Bild4->isHidden());
    // In a supervised block the mode menus, the letter menu and the exit button are all
    // unavailable to the child.
    EXPECT_FALSE(f->grbstb->Action()->isEnabled());
    EXPECT_FALSE(f->klbchstb->Action()->isEnabled());
    EXPECT_FALSE(f->Auswahl->Action()->isEnabled());
    f->close();
    // Closing the window is refused.
    EXPECT_TRUE(f->IsLoaded()) << "the child can't close a supervised block";
    PressKey(f, Qt::Key_F6);
    // Only the teacher's F6 menu offers the exit.
    EXPECT_TRUE(f->M_Ende->Visible());

    vb::CommandButton* next = c.mode == Mode::Gross ? f->Neues1 : f->Neues2;
    const QString first = f->RichtigerBuchstabe();
    answerWrong(f);
    // The refusal counts nothing, but the wrong first try is kept and later makes FehlerZahl 1.
    ClickOn(next);   // refused: unsolved
    EXPECT_EQ(G().AufgabenZahl, 0);
    answerRight(f);
    ClickOn(next);
    EXPECT_EQ(G().FehlerZahl, 1);
    EXPECT_EQ(f->Modus(), c.mode);
    const QString second = f->RichtigerBuchstabe();
    // This second task is answered but not left. The ending still gives it a protocol line.
    answerRight(f);

    f->M_Ende->DoClick();
    EXPECT_TRUE(vb::Ending());
    EXPECT_TRUE(starts.empty()) << "a supervised block returns to no launcher";
    const QString block = vb::FromAnsi(ReadFile(familyFolder + "/Protokoll.txt"));
    EXPECT_TRUE(block.startsWith("Programm KQ Klangkarten und Zeichenkunde; Protokoll erstellt am "))
        << block.toStdString();
    // The block protocol in the family folder records that the supervisor ended the block.
    EXPECT_TRUE(block.endsWith("termination by supervisor\r\n")) << block.toStdString();
    EXPECT_EQ(pupilTaskLines(), (QStringList{taskLine(first, false), taskLine(second, true)}));
    const QString protocol = vb::FromAnsi(ReadFile(pupilFile()));
    EXPECT_TRUE(protocol.contains("Von 2 Aufgaben wurden 1 richtig gelöst.")) << protocol.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Tails, zeichenkunde_fixed,
                         ::testing::Values(FixedCase{"LowerCaseFiveErrors", " 05B", Mode::Klein, 5},
                                           FixedCase{"Capitals", "A", Mode::Gross, 0},
                                           FixedCase{"CapitalsTwoErrors", "02A", Mode::Gross, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- bad input -----------------------------------------------------------------------------

struct OddCommand {
    const char* name;
    // The placeholder is filled with pupilRoot before the start.
    const char* command;   // %1: the pupils' folder
    // Whether a message box is expected; only an unknown pupil folder brings one.
    bool message;
    // The expected FixedMode: -1 when an upper-case B mode letter is found, otherwise 0.
    int fixed;
    Mode mode;
};

std::ostream& operator<<(std::ostream& os, const OddCommand& c) { return os << c.name; }

class zeichenkunde_oddCommand : public ZeichenkundeTest, public ::testing::WithParamInterface<OddCommand> {};

TEST_P(zeichenkunde_oddCommand, StartsTheExerciseAllTheSame)
{
    const OddCommand& c = GetParam();
    Form1* f = start(QString::fromUtf8(c.command).arg(pupilRoot), options(1));
    ASSERT_TRUE(f && f->IsLoaded());
    EXPECT_EQ(!messages.isEmpty(), c.message) << messages.join('|').toStdString();
    EXPECT_EQ(G().FixedMode, c.fixed);
    EXPECT_EQ(f->Modus(), c.mode);
    answerRight(f);
    EXPECT_FALSE(f->Bild2->isHidden());
}

INSTANTIATE_TEST_SUITE_P(
    Commands, zeichenkunde_oddCommand,
    ::testing::Values(OddCommand{"NameWithoutClosingQuote", "Q /p=\"%1\" /n=\"Anna", false, 0, Mode::Gross},
                      OddCommand{"MissingFolder", "/p=\"/gibt/es/nicht\" /n=\"Anna\"", true, 0, Mode::Gross},
                      OddCommand{"LowerCaseBIsNoModeLetter", "Qb", false, 0, Mode::Gross},
                      OddCommand{"BAlone", "B", false, -1, Mode::Klein},
                      OddCommand{"LettersBeforeTheMode", "xyzB", false, -1, Mode::Klein},
                      OddCommand{"QuotesOnly", "\"\"\"", false, 0, Mode::Gross}),
    [](const auto& info) { return std::string(info.param.name); });

// A sound picture that can't be found is named, and the program ends.
TEST_F(zeichenkunde_form, AMissingSoundPictureIsNamedAndEndsTheProgram)
{
    // These options must leave the start working, so the missing picture is noticed only when its
    // letter is chosen.
    Form1* f = start(QString(), options(0, 0, 1));
    ASSERT_TRUE(f && f->IsLoaded());
    // Picks a letter other than the current one, 6 unless the current letter is 6 itself.
    const int gone = f->ZeichenNummer == 6 ? 3 : 6;
    // Only the .bml picture of that letter is removed; its .hbm stays.
    const QString file = zeichenkunde::SoundStem(gone) + ".bml";
    ASSERT_TRUE(QFile::remove(programDir + "/" + file));
    PressKey(f, Qt::Key_F6);
    f->Wortauswahl[gone]->DoClick();
    EXPECT_TRUE(endedForMissingPicture(file));
}

TEST_F(zeichenkunde_form, AStartWithoutSoundPicturesNamesOneAndEnds)
{
    // Without any .hbm picture, the first task cannot be shown.
    for (int n = 1; n <= Letters; ++n)
        ASSERT_TRUE(QFile::remove(programDir + "/" + zeichenkunde::SoundStem(n) + ".hbm"));
    // QPointer, because ending the program may delete the form.
    QPointer<Form1> f = start(QString());
    EXPECT_TRUE(vb::Ending());
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith("Die Bilddatei ")) << messages[0].toStdString();
    // Exactly one message names a missing .hbm, and the program then ends.
    EXPECT_TRUE(messages[0].endsWith(".hbm fehlt.")) << messages[0].toStdString();
}

// Run by hand with --gtest_also_run_disabled_tests: both modes with a sun and a cloud.
TEST_F(zeichenkunde_form, DISABLED_Screenshots)
{
    // Shots go to the folder in ZEICHENKUNDE_SHOTS, or /tmp when it is unset.
    const QString dir = qEnvironmentVariable("ZEICHENKUNDE_SHOTS", "/tmp");
    Form1* f = start(QString());
    chooseWithPosition(f, 10, 2);
    answerRight(f);
    // Lets the sun or cloud paint before the form is grabbed.
    ProcessEvents();
    f->grab().save(dir + "/zeichenkunde_gross.png");
    f->klbchstb->DoClick();
    // Lower-case a at position 1, answered wrong, to show the glyphs and the cloud together.
    chooseWithPosition(f, 1, 1);
    answerWrong(f);
    ProcessEvents();
    f->grab().save(dir + "/zeichenkunde_klein.png");
}

}  // namespace
