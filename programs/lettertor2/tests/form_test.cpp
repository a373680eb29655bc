// Lettertor2 played as a child and a teacher would: started with a command line and an empty
// data folder, the task read from the word picture and the six cards on the screen, cards
// clicked, a word chosen from the teacher menu, blocks of ten ended by the results form; then
// the marks, the pupil protocol, "Protokoll.txt" and the used-items file tell what happened.
#include "lettertor2test.h"

#include "protokoll.h"
#include "vbfiles.h"

#include <QFile>
#include <QPointer>

#include <algorithm>
#include <numeric>
#include <ostream>

namespace {

using namespace lettertor2test;
using lettertor2::Words;

const QString kCaption = QStringLiteral("KQ Lettertor 2 ;   <F6> für Lehrermenü");

// The sun and the cloud stand beside the row clicked: 255 twips below its cards' top.
int markTop(int row) { return vb::Px(std::array{0, 345, 2385, 4425}[row]); }

class lettertor2_form : public Lettertor2Test {};

// ---- start and tasks ---------------------------------------------------------------------

TEST_F(lettertor2_form, StartShowsTheFirstTaskWithTheFormAsDesigned)
{
    Form1* f = start(pupilCommand(), options(1));
    ASSERT_TRUE(f->IsLoaded());
    EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
    EXPECT_EQ(f->Caption(), kCaption);
    EXPECT_EQ(f->Client()->width(), 634);
    EXPECT_GE(f->Client()->height(), 416);
    EXPECT_EQ(f->Height(), 6645);
    EXPECT_EQ(f->Bild1->geometry(), QRect(136, 6, 121, 121));
    EXPECT_EQ(f->Bild6->geometry(), QRect(259, 278, 121, 121));
    EXPECT_EQ(f->Anzeige->geometry(), QRect(16, 152, 101, 101));
    EXPECT_EQ(f->Neues->geometry(), QRect(504, 335, 121, 62));
    EXPECT_EQ(f->Exitknopf->geometry(), QRect(504, 272, 121, 49));
    EXPECT_TRUE(f->Neues->Caption().isEmpty());
    EXPECT_FALSE(f->Exitknopf->isHidden());
    EXPECT_EQ(f->Sprache, nullptr) << "no speaker: Lettertor 2 speaks no words";
    EXPECT_TRUE(f->Bild8->isHidden());
    EXPECT_TRUE(f->Bild9->isHidden());
    EXPECT_EQ(f->Bild9->size(), QSize(83, 83));
    EXPECT_EQ(f->Bild8->size(), QSize(83, 83));

    const Scene s = readScene(f);
    EXPECT_EQ(s.word, f->WortNummer);
    EXPECT_EQ(s.rightRows, 1);
    EXPECT_EQ(s.rightRow, f->RichtigeReihe);
    // The 127-pixel cards are scaled onto their 121-pixel buttons.
    for (int n = 1; n <= 6; ++n) {
        EXPECT_EQ(cardOn(f->Karte(n)).size(), QSize(127, 127));
        EXPECT_LE(f->Karte(n)->iconSize().width(), 121 - 6);
        EXPECT_EQ(f->Karte(n)->iconSize().width(), f->Karte(n)->iconSize().height());
    }
    EXPECT_EQ(ReadFile(RG().ZufallDatei), vb::ToAnsi(vb::NumStr(f->WortNummer) + "\r\n"));

    f->Hilfe->DoClick();
    ASSERT_EQ(helps.size(), 1u);
    EXPECT_EQ(helps[0].file, programDir + "/LeseHilfe.html");
    EXPECT_EQ(helps[0].id, 2);

    answerRight(f);
    ClickOn(f->Exitknopf);
    EXPECT_TRUE(vb::Ending());
    EXPECT_EQ(pupilTaskLines(), QStringList{taskLine(lettertor2::TaskText(s.word), true)});
    EXPECT_TRUE(vb::FromAnsi(ReadFile(pupilFile())).contains("Programm Lettertor 2:\r\n"));
}

// Every word comes once in 19 tasks, the three rows beginning with its initial card and one
// row spelling its beginning; the 20th task begins the next round.
TEST_F(lettertor2_form, The19WordsComeWithoutRepetitionEachWithOneRightRow)
{
    Form1* f = start(QString());
    std::vector<int> words;
    for (int t = 1; t <= Words; ++t) {
        const Scene s = readScene(f);
        SCOPED_TRACE(lettertor2::Word(s.word).toStdString());
        ASSERT_NE(s.word, 0) << "the word picture is none of the 19";
        EXPECT_EQ(s.rightRows, 1);
        EXPECT_EQ(s.card[1], s.card[3]);
        EXPECT_EQ(s.card[1], s.card[5]);
        words.push_back(s.word);
        answerRight(f);
        ClickOn(f->Neues);
    }
    std::sort(words.begin(), words.end());
    std::vector<int> all(Words);
    std::iota(all.begin(), all.end(), 1);
    EXPECT_EQ(words, all);
    EXPECT_EQ(ReadFile(RG().ZufallDatei), vb::ToAnsi(vb::NumStr(f->WortNummer) + "\r\n"));
}

// For each right row r, row k shows code letter ((k - r) mod 3) + 1: the right card lands in
// row r and the two wrong ones follow round.
TEST_F(lettertor2_form, TheRightCardLandsInTheDrawnRowAndTheOthersFollowRound)
{
    Form1* f = start(QString());
    struct Case { int word; const char* initial; std::array<const char*, 3> code; };
    const Case cases[] = {
        {1, "Aa", {"Ma", "Sa", "La"}},      // Ampel: MSL
        {2, "Aa", {"Fa", "Scha", "Pa"}},    // Affe: FXP, the "Sch" card a wrong one
        {4, "Ea", {"La", "Scha", "Fa"}},    // Elefant: LXF
        {15, "Scha", {"Ea", "Ia", "Aa"}},   // Schere: its initial card is "SCHa"
    };
    const int rotation[3][3] = {{1, 2, 3}, {3, 1, 2}, {2, 3, 1}};
    for (const Case& c : cases) {
        for (int r = 1; r <= 3; ++r) {
            SCOPED_TRACE(testing::Message() << lettertor2::Word(c.word).toStdString() << " r " << r);
            chooseWithRightRow(f, c.word, r);
            const Scene s = readScene(f);
            EXPECT_EQ(s.word, c.word);
            EXPECT_EQ(s.rightRow, r);
            for (int row = 1; row <= 3; ++row) {
                EXPECT_EQ(s.card[2 * row - 1], QString(c.initial) + ".hbm");
                EXPECT_EQ(s.card[2 * row], QString(c.code[rotation[r - 1][row - 1] - 1]) + ".hbm");
            }
        }
    }
}

// Rule 4 of the suite: any picture set but 1 takes the high-colour cards; the word pictures
// have one set.
class lettertor2_pictureSet : public Lettertor2Test, public ::testing::WithParamInterface<int> {};

TEST_P(lettertor2_pictureSet, ChangesTheCardsOnly)
{
    const int farbtiefe = GetParam();
    const QString endung = farbtiefe == 1 ? ".bml" : ".hbm";
    Form1* f = start(QString(), options(0, 0, farbtiefe));
    ASSERT_TRUE(f && f->IsLoaded());
    EXPECT_EQ(G().BildEndung, endung);
    f->Wortauswahl[16]->DoClick();   // Schule
    const Scene s = readScene(f);
    EXPECT_EQ(s.word, 16);
    EXPECT_EQ(s.card[1], "Scha" + endung);
    EXPECT_EQ(s.rightRows, 1);
    EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Values, lettertor2_pictureSet, ::testing::Values(1, 2, 0, 7));

// A picture the program needs and can't find is named, and the program ends: at a word the
// teacher picks, and for the "SCHa" card, which only a lookup without case finds.
struct MissingPicture {
    const char* file;
    int word;
    const char* message;
};

class lettertor2_missingPicture : public Lettertor2Test, public ::testing::WithParamInterface<MissingPicture> {};

TEST_P(lettertor2_missingPicture, IsNamedAndEndsTheProgram)
{
    const MissingPicture& c = GetParam();
    Form1* f = start(QString());
    ASSERT_TRUE(f && f->IsLoaded());
    ASSERT_TRUE(QFile::remove(programDir + "/" + c.file));
    PressKey(f, Qt::Key_F6);
    f->Wortauswahl[c.word]->DoClick();
    EXPECT_EQ(messages, QStringList{c.message});
    EXPECT_TRUE(vb::Ending());
}

INSTANTIATE_TEST_SUITE_P(Files, lettertor2_missingPicture,
                         ::testing::Values(MissingPicture{"Image6a.bmm", 6, "Die Bilddatei Image6a.bmm fehlt."},
                                           MissingPicture{"Scha.hbm", 16, "Die Bilddatei SCHa.hbm fehlt."},
                                           MissingPicture{"Ua.hbm", 17, "Die Bilddatei Ua.hbm fehlt."}),
                         [](const auto& info) {
                             std::string name = info.param.file;
                             std::replace(name.begin(), name.end(), '.', '_');
                             return name;
                         });

// Missing from the start: the first task can't be shown.
TEST_F(lettertor2_form, AStartWithoutAWordPictureNamesItAndEnds)
{
    for (int n = 1; n <= Words; ++n)
        ASSERT_TRUE(QFile::remove(programDir + "/" + lettertor2::WordPicture(n)));
    QPointer<Form1> f = start(QString());
    EXPECT_TRUE(vb::Ending());
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith("Die Bilddatei Image")) << messages[0].toStdString();
    EXPECT_TRUE(messages[0].endsWith("a.bmm fehlt.")) << messages[0].toStdString();
}

// An odd command line starts the program all the same; a pupil whose protocol can't be kept
// gets a message, never a crash.
struct OddCommand {
    const char* name;
    const char* command;   // %1: the pupils' folder
    bool message;
    int fixed;
};

std::ostream& operator<<(std::ostream& os, const OddCommand& c) { return os << c.name; }

class lettertor2_oddCommand : public Lettertor2Test, public ::testing::WithParamInterface<OddCommand> {};

TEST_P(lettertor2_oddCommand, StartsTheExerciseAllTheSame)
{
    const OddCommand& c = GetParam();
    Form1* f = start(QString::fromUtf8(c.command).arg(pupilRoot), options(1));
    ASSERT_TRUE(f && f->IsLoaded());
    EXPECT_EQ(!messages.isEmpty(), c.message) << messages.join('|').toStdString();
    EXPECT_EQ(G().FixedMode, c.fixed);
    EXPECT_EQ(readScene(f).rightRows, 1);
    answerRight(f);
    EXPECT_FALSE(f->Bild9->isHidden());
}

INSTANTIATE_TEST_SUITE_P(
    Commands, lettertor2_oddCommand,
    ::testing::Values(OddCommand{"NameWithoutClosingQuote", "Q /p=\"%1\" /n=\"Anna", false, 0},
                      OddCommand{"MissingFolder", "/p=\"/gibt/es/nicht\" /n=\"Anna\"", true, 0},
                      OddCommand{"NameWithAPath", "Q /p=\"%1\" /n=\"../Anna\"", true, 0},
                      OddCommand{"FixedAlone", "A", false, -1},
                      OddCommand{"FixedAfterLetters", "xyzA", false, -1},
                      OddCommand{"QuotesOnly", "\"\"\"", false, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- answers -----------------------------------------------------------------------------

// Both cards of a row answer for it; the mark goes beside the row clicked. A wrong click
// after the right one shows the cloud and leaves the task unsolved, but its first try stays
// right, in the protocol and in the block count alike.
TEST_F(lettertor2_form, ClicksShowSunOrCloudBesideTheRowAndTheFirstTryCounts)
{
    enum Click { Right, RightInitial, Wrong, WrongInitial };
    struct Case {
        const char* name;
        std::vector<Click> clicks;
        bool sun, cloud;       // after the last click
        bool firstRight;       // the protocol line and the block count
    };
    const Case cases[] = {
        {"RightFirst", {Right}, true, false, true},
        {"InitialCardOfTheRightRow", {RightInitial}, true, false, true},
        {"WrongThenRight", {Wrong, Right}, true, false, false},
        {"InitialCardOfAWrongRowThenRight", {WrongInitial, RightInitial}, true, false, false},
        {"RightThenWrong", {Right, Wrong}, false, true, true},
        {"WrongTwice", {Wrong, WrongInitial}, false, true, false},
    };
    frame::ReadingOptions o = options(1);
    o.OptFehlerWeiter = -1;   // an unsolved task may be skipped: it counts as wrong
    Form1* f = start(pupilCommand(), o);
    QStringList expected;
    int expectedErrors = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Scene s = readScene(f);
        const int wrongRow = s.rightRow % 3 + 1;
        int row = 0;
        for (Click click : c.clicks) {
            row = click == Right || click == RightInitial ? s.rightRow : wrongRow;
            const bool initial = click == RightInitial || click == WrongInitial;
            ClickOn(f->Karte(2 * row - (initial ? 1 : 0)));
        }
        EXPECT_EQ(!f->Bild9->isHidden(), c.sun);
        EXPECT_EQ(!f->Bild8->isHidden(), c.cloud);
        for (vb::PictureBox* mark : {f->Bild8, f->Bild9})
            EXPECT_EQ(mark->pos(), QPoint(vb::Px(6000), markTop(row)));
        EXPECT_EQ(G().AufgabeFalsch != 0, !c.firstRight);
        // The cards stay until the next task is asked for.
        EXPECT_EQ(readScene(f).card, s.card);
        expected << taskLine(lettertor2::TaskText(s.word), c.firstRight);
        // Left with the next-task button, solved or not: the block counts the first try.
        if (!c.firstRight)
            ++expectedErrors;
        ClickOn(f->Neues);
        EXPECT_TRUE(f->Bild8->isHidden());
        EXPECT_TRUE(f->Bild9->isHidden());
        EXPECT_EQ(G().AufgabeFalsch, 0);
    }
    EXPECT_EQ(G().AufgabenZahl, 6);
    EXPECT_EQ(G().FehlerZahl, expectedErrors);
    EXPECT_EQ(pupilTaskLines(), expected);
}

TEST_F(lettertor2_form, AnUnsolvedTaskKeepsTheChildThere)
{
    Form1* f = start(QString());
    const int word = f->WortNummer;
    answerRight(f);
    answerWrong(f);   // the cloud replaces the sun: unsolved again
    ClickOn(f->Neues);
    EXPECT_EQ(f->WortNummer, word);
    EXPECT_EQ(G().AufgabenZahl, 0);
    answerRight(f);
    ClickOn(f->Neues);
    EXPECT_EQ(G().AufgabenZahl, 1);
    EXPECT_EQ(G().FehlerZahl, 0) << "right at the first try";
}

// ---- the teacher's choice of a word ------------------------------------------------------

TEST_F(lettertor2_form, TheTeacherChoosesAWordOutsideTheDraw)
{
    Form1* f = start(pupilCommand(), options(1));
    PressKey(f, Qt::Key_F6);
    ASSERT_TRUE(f->Auswahl->Visible());
    EXPECT_EQ(f->Height(), 6930);
    EXPECT_EQ(f->Auswahl->Caption(), "Auswahl einzelner Wörter");
    EXPECT_EQ(itemMenuCaptions(f->Wortauswahl), "Ampel Affe Esel Elefant Fuß Fahne Lampe Lupe Mama Mofa Ofen Oma Segel "
                                                "Sofa Schere Schule Ufo Pilz Papa");

    const QByteArray used = ReadFile(RG().ZufallDatei);
    for (int i = 1; i <= Words; ++i) {
        f->Wortauswahl[i]->DoClick();
        const Scene s = readScene(f);
        EXPECT_EQ(s.word, i);
        EXPECT_EQ(s.rightRows, 1) << lettertor2::Word(i).toStdString();
        EXPECT_EQ(RG().WortWahl, 0);
    }
    // Chosen words are neither counted nor recorded in the draw.
    EXPECT_EQ(ReadFile(RG().ZufallDatei), used);
    EXPECT_EQ(G().AufgabenZahl, 0);

    // Schere and Schule: the "SCHa" card, and the protocol writes the whole "Sch".
    for (int word : {15, 16}) {
        f->Wortauswahl[word]->DoClick();
        answerRight(f);
        ClickOn(f->Neues);
    }
    EXPECT_EQ(ReadFile(RG().ZufallDatei).count('\n'), used.count('\n') + 2) << "each next word is drawn";
    ClickOn(f->Exitknopf);
    EXPECT_EQ(pupilTaskLines(), (QStringList{taskLine("SCHE", true), taskLine("SCHU", true)}));
}

// ---- blocks of ten -------------------------------------------------------------------------

TEST_F(lettertor2_form, TheResultsFormFollowsTenTasksWithTheirCounts)
{
    Form1* f = start(QString(), options(0, -1));
    ResultsSeen results;
    answerResults(results, ResultsButton::Wiederholen);
    for (int t = 1; t <= 10; ++t) {
        if (t == 2)
            answerWrong(f);          // wrong at the first try
        answerRight(f);
        if (t == 7)
            answerWrong(f), answerRight(f);   // right at the first try, then wrong and right
        ClickOn(f->Neues);
    }
    EXPECT_EQ(results.right, 9);
    EXPECT_EQ(results.wrong, 1);
    EXPECT_EQ(G().AufgabenZahl, 0);
    EXPECT_TRUE(f->IsLoaded());
}

TEST_F(lettertor2_form, ASupervisedBlockCantBeLeftByTheChildAndEndsWithTheResultsForm)
{
    WriteFile(root() + "/leitstand_g", "#!/bin/sh\n");
    Form1* f = start(pupilCommand(" 01A"), options(1));
    ASSERT_EQ(G().FixedMode, -1);
    EXPECT_EQ(G().ErlaubteFehler, 1);
    EXPECT_TRUE(f->Exitknopf->isHidden());
    f->close();
    EXPECT_TRUE(f->IsLoaded());
    PressKey(f, Qt::Key_F6);
    EXPECT_FALSE(f->Auswahl->Action()->isEnabled());
    EXPECT_TRUE(f->M_Ende->Visible());
    EXPECT_TRUE(f->WFehler->Visible());

    ResultsSeen results;
    answerResults(results, ResultsButton::Wiederholen);
    for (int t = 1; t <= 9; ++t) {
        if (t == 3) {
            answerWrong(f);
            ClickOn(f->Neues);   // refused: the task is not solved
            EXPECT_EQ(G().AufgabenZahl, t - 1);
        }
        answerRight(f);
        ClickOn(f->Neues);
    }
    // The teacher lets the child go on with an unsolved task: it counts as wrong.
    answerWrong(f);
    f->WFehler->DoClick();
    EXPECT_EQ(results.buttons, QStringList{"Wiederholen"}) << "two wrong tasks with one allowed: the block is repeated";
    EXPECT_EQ(G().AufgabenZahl, 0);

    answerRight(f);
    ClickOn(f->Neues);
    f->M_Ende->DoClick();
    EXPECT_TRUE(vb::Ending());
    EXPECT_TRUE(starts.empty()) << "a supervised block returns to no launcher";
    const QString block = vb::FromAnsi(ReadFile(familyFolder + "/Protokoll.txt"));
    EXPECT_TRUE(block.startsWith("Programm KQ Lettertor 2; Protokoll erstellt am ")) << block.toStdString();
    EXPECT_TRUE(block.contains("Von 10 Aufgaben wurden\r\n"
                               "8 Aufgabe(n) auf Anhieb richtig und\r\n"
                               "2 Aufgabe(n) beim ersten Mal falsch gelöst.\r\n\r\n"))
        << block.toStdString();
    EXPECT_TRUE(block.endsWith("Es wurden nur 1 Aufgabe(n) abgearbeitet. Davon wurden\r\n"
                               "1 Aufgabe(n) auf Anhieb richtig und\r\n"
                               "0 Aufgabe(n) beim ersten Mal falsch gelöst.\r\n\r\n"
                               "termination by supervisor\r\n"))
        << block.toStdString();
    EXPECT_EQ(pupilTaskLines().size(), 11);
}

TEST_F(lettertor2_form, TheExitButtonReturnsToTheLauncherWithThePupil)
{
    WriteFile(root() + "/leitstand_g", "#!/bin/sh\n");
    Form1* f = start(pupilCommand(), options(1));
    const QString used = RG().ZufallDatei;
    ClickOn(f->Exitknopf);
    EXPECT_TRUE(vb::Ending());
    EXPECT_TRUE(launcherStartedWith(QStringList{"1", "/n=\"Anna\""}));
    EXPECT_FALSE(QFileInfo::exists(used));
}

// Run by hand with --gtest_also_run_disabled_tests: pictures of the window to look at.
TEST_F(lettertor2_form, DISABLED_Screenshots)
{
    Form1* f = start(QString());
    const QString dir = qEnvironmentVariable("LETTERTOR2_SHOTS", "/tmp");
    for (int word = 1; word <= Words; ++word) {
        f->Wortauswahl_Click(word);
        if (word % 3 == 0)
            answerWrong(f);
        else
            answerRight(f);
        ProcessEvents();
        f->grab().save(QStringLiteral("%1/lettertor2_%2.png").arg(dir).arg(word, 2, 10, QLatin1Char('0')));
    }
    PressKey(f, Qt::Key_F6);
    ProcessEvents();
    f->grab().save(dir + "/lettertor2_menu.png");
}

}  // namespace
