// Klangkarten played as a child and a teacher would: started with a command line and an empty
// data folder, the word read from the row of sound pictures, word pictures clicked, words
// chosen from the teacher menu, blocks of ten ended by the results form; then the pupil
// protocol, "Protokoll.txt", the used-items file and the recorded program starts tell what
// happened.
#include "klangkartentest.h"
#include "readingdialogs.h"

#include <QFileInfo>
#include <QSet>

#include <algorithm>
#include <numeric>

namespace {

using namespace klangkartentest;

const QString kCaption = QStringLiteral("Ordne die Lautfolge dem Bild zu ;   <F6> für Lehrermenü");

class klangkarten_form : public KlangkartenTest {};

// ---- start and tasks ---------------------------------------------------------------------

TEST_F(klangkarten_form, StartShowsTheFirstTaskWithTheFormAsDesigned)
{
    Form1* f = start(pupilCommand(), options(1));
    ASSERT_TRUE(f->IsLoaded());
    EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
    EXPECT_EQ(f->Caption(), kCaption);
    EXPECT_EQ(f->Height(), 6075);
    EXPECT_EQ(f->Client()->width(), vb::Px(9345));
    EXPECT_EQ(f->Bild1->geometry(), QRect(vb::Px(172), vb::Px(240), 150, 150));
    EXPECT_EQ(f->Bild4->geometry(), QRect(vb::Px(6922), vb::Px(240), 150, 150));
    EXPECT_EQ(f->Bild6->geometry(), QRect(vb::Px(3847), vb::Px(2760), 110, 110));
    EXPECT_TRUE(f->Neues->Caption().isEmpty());
    EXPECT_FALSE(f->Bild10->isHidden());
    EXPECT_TRUE(f->Bild8->isHidden());
    EXPECT_TRUE(f->Bild9->isHidden());
    EXPECT_EQ(f->Sprache, nullptr) << "no speech button";

    const Scene s = readScene(f);
    ASSERT_NE(s.word, 0) << s.sounds.join(' ').toStdString();
    EXPECT_EQ(s.word, f->WortNummer);
    EXPECT_EQ(s.rightButton, f->RichtigeTaste);
    EXPECT_EQ(f->RichtigeTaste, f->Anordnung);
    EXPECT_EQ(ReadFile(RG().ZufallDatei), vb::ToAnsi(vb::NumStr(f->WortNummer) + "\r\n"));

    f->Hilfe->DoClick();
    ASSERT_EQ(helps.size(), 1u);
    EXPECT_EQ(helps[0].file, programDir + "/LeseHilfe.html");
    EXPECT_EQ(helps[0].id, 4);

    PressKey(f, Qt::Key_F6);
    EXPECT_EQ(f->Height(), 6345);
    EXPECT_TRUE(f->Auswahl->Visible());
    EXPECT_TRUE(f->WFehler->Visible());
    EXPECT_EQ(itemMenuCaptions(f->Wortauswahl), "Schaf Oma Opa Maus Lupe Schule Fisch Affe Schiff Film Mama Papa "
                                                "Sofa Mofa Schale Schal Esel Schi Ali Uli");
    EXPECT_EQ(f->Auswahl->Caption(), "Auswahl einzelner Wörter");

    f->Wortauswahl[1]->DoClick();
    answerRight(f);
    EXPECT_FALSE(f->Bild8->isHidden());
    const QString used = RG().ZufallDatei;
    ClickOn(f->Bild10);
    EXPECT_TRUE(vb::Ending());
    EXPECT_EQ(PupilTaskLines(pupilFile()),
              QStringList{"Die Aufgabe \"Schaf\" wurde beim ersten Versuch richtig gelöst."});
    EXPECT_TRUE(vb::FromAnsi(ReadFile(pupilFile())).contains("Programm Klangkarten lesen:\r\n"));
    EXPECT_FALSE(QFileInfo::exists(used));
}

// Every word comes once in 20 tasks, each laid out as its row of the table says, the 21st
// begins the next round, and the word's picture stands on every one of the three buttons.
TEST_F(klangkarten_form, The20WordsComeWithoutRepetitionInEveryArrangement)
{
    Form1* f = start(QString());
    std::vector<int> words;
    std::array<int, 4> arrangements{};
    for (int t = 1; t <= 2 * Words; ++t) {
        const Scene s = readScene(f);
        SCOPED_TRACE(s.sounds.join(' ').toStdString());
        ASSERT_NE(s.word, 0);
        ASSERT_NE(s.rightButton, 0);
        const auto stems = ButtonStems(s.word, s.rightButton);
        EXPECT_EQ(s.buttons, QStringList(stems.begin(), stems.end()));
        if (t <= Words)
            words.push_back(s.word);
        ++arrangements[s.rightButton];
        answerRight(f);
        ClickOn(f->Neues);
        if (t == Words)
            EXPECT_EQ(ReadFile(RG().ZufallDatei), vb::ToAnsi(vb::NumStr(f->WortNummer) + "\r\n"))
                << "the next round began";
    }
    std::sort(words.begin(), words.end());
    std::vector<int> all(Words);
    std::iota(all.begin(), all.end(), 1);
    EXPECT_EQ(words, all);
    for (int a = 1; a <= 3; ++a)
        EXPECT_GT(arrangements[a], 0) << "the word never stood on button " << a;
}

TEST_F(klangkarten_form, TheLowColourSetAndAnyLetterCaseFindTheSamePictures)
{
    frame::ReadingOptions o = options();
    o.OptFarbtiefe = 1;
    Form1* f = start(QString(), o);
    EXPECT_EQ(G().BildEndung, ".bml");
    for (int w : {1, 7, 9, 12, 18}) {   // Sch, SCH, p and two blanks
        f->Wortauswahl_Click(w);
        const Scene s = readScene(f);
        EXPECT_EQ(s.word, w) << s.sounds.join(' ').toStdString();
    }
    EXPECT_EQ(readScene(f).sounds, (QStringList{"sch", "i", "blank", "blank"}));
}

// A picture gone while the program runs is named when it is needed; the end takes the
// used-items file with it, as every end does.
TEST_F(klangkarten_form, APictureGoneDuringTheRunIsNamedAndEndsTheProgram)
{
    Form1* f = start(QString());
    const QString used = RG().ZufallDatei;
    ASSERT_TRUE(QFileInfo::exists(used));
    QFile::remove(programDir + "/bild17.hbm");   // Esel
    PressKey(f, Qt::Key_F6);
    for (int i = 0; i < 10 && !vb::Ending(); ++i)
        f->Wortauswahl[17]->DoClick();
    EXPECT_TRUE(endedForMissingPicture("bild17.hbm"));
    EXPECT_FALSE(QFileInfo::exists(used));
}

// ---- answers -----------------------------------------------------------------------------

TEST_F(klangkarten_form, ClicksShowTickOrCrossAtTheLowerLeftAndTheFirstResultIsProtocolled)
{
    enum Click { Right, Wrong, OtherWrong };
    struct Case {
        const char* name;
        std::vector<Click> clicks;
        bool tick, cross;      // after the last click
        bool firstRight;       // the protocol line and the block count
    };
    const Case cases[] = {
        {"RightFirst", {Right}, true, false, true},
        {"RightTwice", {Right, Right}, true, false, true},
        {"WrongThenRight", {Wrong, Right}, true, false, false},
        {"RightThenWrong", {Right, Wrong}, false, true, true},
        {"WrongWrong", {Wrong, OtherWrong}, false, true, false},
    };
    frame::ReadingOptions o = options(1);
    o.OptFehlerWeiter = -1;   // an unsolved task may be skipped: it counts as wrong
    Form1* f = start(pupilCommand(), o);
    QStringList expected;
    int expectedErrors = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Scene s = readScene(f);
        for (Click click : c.clicks) {
            const int k = click == Right ? s.rightButton
                        : click == Wrong ? s.rightButton % 3 + 1
                                         : (s.rightButton + 1) % 3 + 1;
            ClickOn(f->Taste(k));
            EXPECT_TRUE(f->isEnabled()) << "no control is disabled after an answer";
        }
        EXPECT_EQ(!f->Bild8->isHidden(), c.tick);
        EXPECT_EQ(!f->Bild9->isHidden(), c.cross);
        for (vb::PictureBox* mark : {f->Bild8, f->Bild9})
            EXPECT_EQ(mark->pos(), QPoint(vb::Px(172), vb::Px(2745)));
        EXPECT_EQ(readScene(f).buttons, s.buttons) << "the task stays until the next one";
        expected << taskLine(WordText(s.word), c.firstRight);
        // Left with the next-task button, solved or not: the block counts the first try.
        if (!c.firstRight)
            ++expectedErrors;
        ClickOn(f->Neues);
        EXPECT_TRUE(f->Bild8->isHidden());
        EXPECT_TRUE(f->Bild9->isHidden());
    }
    EXPECT_EQ(G().AufgabenZahl, 5);
    EXPECT_EQ(G().FehlerZahl, expectedErrors);
    EXPECT_EQ(PupilTaskLines(pupilFile()), expected);
}

// Right, then wrong: the task is unsolved again, so the child has to find the picture once more.
TEST_F(klangkarten_form, AWrongClickAfterTheRightOneKeepsTheChildAtTheTask)
{
    Form1* f = start(QString());
    const int word = f->WortNummer;
    answerRight(f);
    answerWrong(f);
    ClickOn(f->Neues);
    EXPECT_EQ(f->WortNummer, word);
    EXPECT_EQ(G().AufgabenZahl, 0);
    answerRight(f);
    ClickOn(f->Neues);
    EXPECT_EQ(G().AufgabenZahl, 1);
    EXPECT_EQ(G().FehlerZahl, 0) << "right at the first try";
}

// ---- the teacher's choice of a word --------------------------------------------------------

TEST_F(klangkarten_form, AWordFromTheMenuComesAtOnceOutsideTheDrawAndUncounted)
{
    Form1* f = start(pupilCommand(), options(1));
    PressKey(f, Qt::Key_F6);
    const QByteArray used = ReadFile(RG().ZufallDatei);
    const int first = f->WortNummer;
    for (int w = 1; w <= Words; ++w) {
        f->Wortauswahl[w]->DoClick();
        const Scene s = readScene(f);
        EXPECT_EQ(s.word, w);
        EXPECT_EQ(f->WortText, WordText(w));
        EXPECT_EQ(RG().WortWahl, 0);
    }
    // The same word again is a new task for the protocol.
    f->Wortauswahl[Words]->DoClick();
    answerRight(f);
    f->Wortauswahl[Words]->DoClick();
    answerWrong(f);
    EXPECT_EQ(ReadFile(RG().ZufallDatei), used) << "chosen words take no number of the draw";
    EXPECT_EQ(G().AufgabenZahl, 0);

    answerRight(f);
    ClickOn(f->Neues);
    EXPECT_EQ(G().AufgabenZahl, 1);
    EXPECT_EQ(ReadFile(RG().ZufallDatei).count('\n'), 2);
    EXPECT_NE(f->WortNummer, first);
    f->Bild10->DoClick();
    EXPECT_EQ(PupilTaskLines(pupilFile()), (QStringList{taskLine("Uli", true), taskLine("Uli", false)}));
}

// ---- blocks of ten -------------------------------------------------------------------------

TEST_F(klangkarten_form, TheResultsFormFollowsTenTasksWithTheirCounts)
{
    Form1* f = start(QString(), options(0, -1));
    ResultsSeen results;
    answerResults(results, ResultsButton::Wiederholen);
    for (int t = 1; t <= 10; ++t) {
        if (t == 4)
            answerWrong(f);
        answerRight(f);
        ClickOn(f->Neues);
    }
    EXPECT_EQ(results.right, 9);
    EXPECT_EQ(results.wrong, 1);
    EXPECT_EQ(G().AufgabenZahl, 0);
    EXPECT_TRUE(f->IsLoaded());
}

TEST_F(klangkarten_form, ASupervisedBlockHidesTheExitAndEndsThroughTheTeacherMenu)
{
    WriteFile(root() + "/leitstand_g", "#!/bin/sh\n");
    Form1* f = start(pupilCommand(" 0A"), options(1));
    ASSERT_EQ(G().FixedMode, -1);
    EXPECT_TRUE(f->Bild10->isHidden());
    f->close();
    EXPECT_TRUE(f->IsLoaded()) << "the child can't close the window";
    PressKey(f, Qt::Key_F6);
    EXPECT_FALSE(f->Auswahl->Action()->isEnabled());
    EXPECT_TRUE(f->M_Ende->Visible());
    EXPECT_TRUE(f->M_Leer->Visible());

    answerWrong(f);
    ClickOn(f->Neues);
    EXPECT_EQ(G().AufgabenZahl, 0) << "an unsolved task is not left in a supervised block";
    answerRight(f);
    ClickOn(f->Neues);
    answerRight(f);
    ClickOn(f->Neues);
    f->M_Ende->DoClick();
    EXPECT_TRUE(vb::Ending());
    EXPECT_TRUE(starts.empty()) << "a supervised block returns to no launcher";
    const QString block = vb::FromAnsi(ReadFile(blockFile()));
    EXPECT_TRUE(block.startsWith("Programm KQ Klangkarten lesen; Protokoll erstellt am ")) << block.toStdString();
    EXPECT_TRUE(block.endsWith("Es wurden nur 2 Aufgabe(n) abgearbeitet. Davon wurden\r\n"
                               "1 Aufgabe(n) auf Anhieb richtig und\r\n"
                               "1 Aufgabe(n) beim ersten Mal falsch gelöst.\r\n\r\n"
                               "termination by supervisor\r\n"))
        << block.toStdString();
    // The writer's summary came before the files were closed.
    const QString pupil = vb::FromAnsi(ReadFile(pupilFile()));
    EXPECT_EQ(PupilTaskLines(pupilFile()).size(), 2);
    EXPECT_TRUE(pupil.endsWith("Von 2 Aufgaben wurden 1 richtig gelöst.\r\n")) << pupil.toStdString();
}

TEST_F(klangkarten_form, TheExitButtonReturnsToTheLauncherWithThePupil)
{
    WriteFile(root() + "/leitstand_g", "#!/bin/sh\n");
    Form1* f = start(pupilCommand(), options(1));
    ClickOn(f->Bild10);
    EXPECT_TRUE(vb::Ending());
    EXPECT_TRUE(launcherStartedWith(QStringList{"1", "/n=\"Anna\""}));
}

// Run by hand with --gtest_also_run_disabled_tests: pictures of the window to look at.
TEST_F(klangkarten_form, DISABLED_Screenshots)
{
    Form1* f = start(QString());
    for (int w : {1, 7, 11, 15, 18, 20}) {
        f->Wortauswahl_Click(w);
        if (w == 15)
            answerWrong(f);
        else
            answerRight(f);
        ProcessEvents();
        f->grab().save(QStringLiteral("/tmp/klangkarten_%1.png").arg(WordText(w)));
    }
    // The next-task button with the caption a worksheet leaves on it.
    AnswerModal([](vb::Form* form) { static_cast<frame::ReadingQualitaet*>(form)->Command1->DoClick(); });
    PressKey(f, Qt::Key_F6);
    f->Drucken->DoClick();
    ProcessEvents();
    f->grab().save("/tmp/klangkarten_printed.png");
}

}  // namespace
