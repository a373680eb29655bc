// Lettertor1 played as a child and a teacher would: started with a command line and an empty
// data folder, the task read from the letter card and the three pictures on the screen,
// pictures clicked, words listened to, a letter chosen from the teacher menu, blocks of ten
// ended by the results form; then the pupil protocol, "Protokoll.txt", the used-items file
// and the recorded sounds, pauses and program starts tell what happened.
#include "form1.h"
#include "printbackends.h"
#include "printcheck.h"
#include "printer.h"
#include "protokoll.h"
#include "readingdialogs.h"
#include "readingglobal.h"
#include "readingprogramtest.h"
#include "ruvorglobal.h"
#include "sound.h"
#include "tasks.h"
#include "vbfiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QPointer>
#include <QSet>

#include <algorithm>
#include <numeric>
#include <ostream>

namespace {

using frame::G;
using frame::RG;
using namespace lettertor1;

const QString kCaption = QStringLiteral("KQ Lettertor 1 ;   <F6> für Lehrermenü");

QStringList allWords()
{
    QStringList words;
    for (int item = 1; item <= Items; ++item)
        words << RightWord(item);
    return words;
}

// The files the program opens, with the size a stand-in gets while the stage lacks them.
std::vector<std::pair<QString, QSize>> programFiles()
{
    std::vector<std::pair<QString, QSize>> files;
    for (int k = 1; k <= Letters; ++k) {
        files.push_back({CardStem(k) + ".hbm", {120, 120}});
        files.push_back({CardStem(k) + ".bml", {120, 120}});
    }
    for (const QString& w : allWords())
        files.push_back({WordPicture(w), {100, 100}});
    for (const char* name : {"RichtigMarke.png", "FalschMarke.png"})
        files.push_back({name, {110, 110}});
    for (const char* name : {"Sprache.png", "Ende.png"})
        files.push_back({name, {100, 36}});
    files.push_back({"Neues.png", {100, 50}});
    return files;
}

// A picture as it is compared: the same pixels whatever format it was loaded in.
QImage pixels(const QPixmap& p) { return p.toImage().convertToFormat(QImage::Format_ARGB32); }

class lettertor1_form : public frametest::ReadingProgramTest {
protected:
    void SetUp() override
    {
        SetUpProgram(QStringLiteral("KQ Lettertor 1"), QStringLiteral(STAGE_LESE), programFiles());
        installSounds();
        vb::SetSoundHook([this](const QString& path, bool wait) {
            sounds << QFileInfo(path).fileName();
            EXPECT_TRUE(wait) << "the words are spoken one after the other";
            if (onSound)
                onSound(QFileInfo(path).fileName());
        });
    }

    void TearDown() override
    {
        ReadingProgramTest::TearDown();
        vb::SetSoundHook(nullptr);
    }

    // The staged sounds; what the stage lacks yet gets a plain stand-in.
    void installSounds()
    {
        for (const QString& w : allWords()) {
            const QString path = programDir + QLatin1Char('/') + w + QStringLiteral(".wav");
            if (!QFileInfo::exists(path))
                WriteFile(path, "RIFF\x24\0\0\0WAVE");
        }
    }

    static frame::ReadingOptions options(int sprache = -1, int protSave = 0, int proto = 0)
    {
        return {.OptFarbtiefe = 2, .OptSprache = sprache, .OptProto = proto, .OptProtSave = protSave};
    }

    Form1* start(const QString& command, const frame::ReadingOptions& o = options())
    {
        return StartWithOptionFile<Form1>(frame::ReadingOptionBytes(o), command);
    }

    // ---- the task as a child sees it ----------------------------------------------------

    struct Scene {
        QString card;                    // file of the letter card shown
        std::array<QString, 3> words;    // the words whose pictures the buttons show
        int rightPosition = 0;           // the button whose word begins with the card's letter
        int item = 0;
    };

    // The file of the program folder whose picture `shown` is; "" when none.
    QString fileShowing(const QPixmap& shown, const QStringList& candidates) const
    {
        const QImage image = pixels(shown);
        for (const QString& name : candidates) {
            if (pixels(QPixmap(programDir + QLatin1Char('/') + name)) == image)
                return name;
        }
        return {};
    }

    Scene readScene(Form1* f) const
    {
        Scene s;
        QStringList cards;
        for (int k = 1; k <= Letters; ++k)
            cards << CardStem(k) + G().BildEndung;
        s.card = fileShowing(f->Bild1->Picture(), cards);
        const int letter = cards.indexOf(s.card) + 1;
        for (int p = 1; p <= 3; ++p) {
            vb::CommandButton* b = f->Knopf(p);
            const QPixmap shown = b->icon().pixmap(b->iconSize());
            for (const QString& w : allWords()) {
                if (fileShowing(shown, {WordPicture(w)}) == WordPicture(w))
                    s.words[p - 1] = w;
            }
            const int item = allWords().indexOf(s.words[p - 1]) + 1;
            if (letter > 0 && item > 0 && LetterOf(item) == letter) {
                EXPECT_EQ(s.rightPosition, 0) << "two pictures fit the letter";
                s.rightPosition = p;
                s.item = item;
            }
        }
        return s;
    }

    // The right picture clicked, as a child who knows the letter would.
    void answerRight(Form1* f) { ClickOn(f->Knopf(readScene(f).rightPosition)); }
    void answerWrong(Form1* f) { ClickOn(f->Knopf(readScene(f).rightPosition % 3 + 1)); }

    static int markTop(int position) { return vb::Px(std::array{0, 90, 1770, 3450}[position]); }

    QStringList sounds;
    std::function<void(const QString&)> onSound;
};

// ---- start and tasks ---------------------------------------------------------------------

TEST_F(lettertor1_form, StartShowsTheFirstTaskWithTheFormAsDesigned)
{
    Form1* f = start(pupilCommand(), options(-1, 1));
    ASSERT_TRUE(f->IsLoaded());
    EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
    EXPECT_EQ(f->Caption(), kCaption);
    // The design's client area fits below the caption at the window's height for hidden menus.
    EXPECT_EQ(f->Client()->width(), 577);
    EXPECT_GE(f->Client()->height(), 358);
    EXPECT_EQ(f->Height(), 5940);
    EXPECT_EQ(f->Bild1->geometry(), QRect(24, 111, 127, 127));
    EXPECT_EQ(f->Bild3->geometry(), QRect(176, 120, 110, 110));
    EXPECT_EQ(f->Neues->geometry(), QRect(440, 288, 113, 57));
    EXPECT_TRUE(f->Neues->Caption().isEmpty());
    for (QWidget* w : {static_cast<QWidget*>(f->Sprache), static_cast<QWidget*>(f->Bild7)})
        EXPECT_FALSE(w->isHidden());
    EXPECT_TRUE(f->Bild5->isHidden());
    EXPECT_TRUE(f->Bild6->isHidden());

    const Scene s = readScene(f);
    EXPECT_EQ(s.item, f->WortNummer);
    EXPECT_EQ(s.rightPosition, f->RichtigePosition);
    EXPECT_EQ(s.card, CardStem(f->WortNummer) + ".hbm");
    EXPECT_EQ(ReadFile(RG().ZufallDatei), vb::ToAnsi(vb::NumStr(f->WortNummer) + "\r\n"));

    f->Hilfe->DoClick();
    ASSERT_EQ(helps.size(), 1u);
    EXPECT_EQ(helps[0].file, programDir + "/LeseHilfe.html");
    EXPECT_EQ(helps[0].id, 1);

    answerRight(f);
    f->Bild7->DoClick();
    EXPECT_EQ(pupilTaskLines(), QStringList{taskLine(RightWord(s.item), true)});
    EXPECT_TRUE(vb::FromAnsi(ReadFile(pupilFile())).contains("Programm Lettertor 1:\r\n"));
}

// Every item comes once in 22 tasks, each laid out as its row of the table says, and the
// 23rd task begins the next round.
TEST_F(lettertor1_form, The22ItemsComeWithoutRepetitionEachAsTheTableLaysItOut)
{
    Form1* f = start(QString());
    std::vector<int> items;
    std::array<int, 4> positions{};
    for (int t = 1; t <= Items; ++t) {
        const Scene s = readScene(f);
        SCOPED_TRACE(s.card.toStdString() + " " + s.words[0].toStdString());
        ASSERT_NE(s.item, 0) << "no picture fits the letter card";
        EXPECT_EQ(s.words, Layout(s.item, s.rightPosition));
        EXPECT_EQ((std::array{f->Wort1, f->Wort2, f->Wort3}), s.words);
        items.push_back(s.item);
        ++positions[s.rightPosition];
        answerRight(f);
        ClickOn(f->Neues);
    }
    std::vector<int> sorted = items;
    std::sort(sorted.begin(), sorted.end());
    std::vector<int> all(Items);
    std::iota(all.begin(), all.end(), 1);
    EXPECT_EQ(sorted, all);
    for (int p = 1; p <= 3; ++p)
        EXPECT_GT(positions[p], 0) << "the right word never stood at position " << p;
    // The round is over: the record holds only the first item of the next one.
    EXPECT_EQ(ReadFile(RG().ZufallDatei), vb::ToAnsi(vb::NumStr(f->WortNummer) + "\r\n"));
}

TEST_F(lettertor1_form, TheLowColourSetChangesOnlyTheLetterCards)
{
    frame::ReadingOptions o = options();
    o.OptFarbtiefe = 1;
    Form1* f = start(QString(), o);
    f->Wortauswahl_Click(Letters - 1);   // "Sch": its card is "Scha"
    const Scene s = readScene(f);
    EXPECT_EQ(s.card, "Scha.bml");
    EXPECT_TRUE(s.item == 10 || s.item == 21);
    EXPECT_EQ(s.words, Layout(s.item, f->RichtigePosition));
}

TEST_F(lettertor1_form, AWordPictureGoneDuringTheRunIsNamedAndEndsTheProgram)
{
    Form1* f = start(QString());
    ASSERT_TRUE(f->IsLoaded());
    QFile::remove(programDir + "/Bild3a.bmm");   // Fisch
    PressKey(f, Qt::Key_F6);
    f->Wortauswahl[3]->DoClick();                // "F": Fisch or Fuß
    for (int i = 0; i < 20 && !vb::Ending(); ++i)
        f->Wortauswahl[3]->DoClick();
    EXPECT_TRUE(endedForMissingPicture("Bild3a.bmm"));
}

// ---- answers -----------------------------------------------------------------------------

TEST_F(lettertor1_form, ClicksShowTickOrCrossBesideTheButtonAndTheFirstResultIsProtocolled)
{
    enum Click { Right, Wrong, OtherWrong };
    struct Case {
        const char* name;
        std::vector<Click> clicks;
        bool tick, cross;      // after the last click
        bool firstRight;       // the protocol line, and the block count
    };
    const Case cases[] = {
        {"RightFirst", {Right}, true, false, true},
        {"WrongThenRight", {Wrong, Right}, true, false, false},
        {"RightThenWrong", {Right, Wrong}, false, true, true},
        {"SameWrongTwice", {Wrong, Wrong}, false, true, false},
        {"RightWrongWrong", {Right, Wrong, OtherWrong}, false, true, true},
    };
    frame::ReadingOptions o = options(-1, 1);
    o.OptFehlerWeiter = -1;   // an unsolved task may be skipped: it counts as wrong
    Form1* f = start(pupilCommand(), o);
    QStringList expected;
    int expectedErrors = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Scene s = readScene(f);
        int last = 0;
        for (Click click : c.clicks) {
            last = click == Right ? s.rightPosition
                 : click == Wrong ? s.rightPosition % 3 + 1
                                  : (s.rightPosition + 1) % 3 + 1;
            ClickOn(f->Knopf(last));
        }
        EXPECT_EQ(!f->Bild6->isHidden(), c.tick);
        EXPECT_EQ(!f->Bild5->isHidden(), c.cross);
        for (vb::PictureBox* mark : {f->Bild5, f->Bild6}) {
            EXPECT_EQ(mark->y(), markTop(last));
            EXPECT_EQ(mark->x(), vb::Px(4560));
        }
        EXPECT_EQ(G().AufgabeFalsch != 0, !c.firstRight);
        // The task and its pictures stay until the next one is asked for.
        EXPECT_EQ(readScene(f).words, s.words);
        expected << taskLine(RightWord(s.item), c.firstRight);
        // Left with the next-task button, solved or not: the block counts the first try.
        if (!c.firstRight)
            ++expectedErrors;
        ClickOn(f->Neues);
        EXPECT_TRUE(f->Bild5->isHidden());
        EXPECT_TRUE(f->Bild6->isHidden());
        EXPECT_EQ(G().AufgabeFalsch, 0);
    }
    EXPECT_EQ(G().AufgabenZahl, 5);
    EXPECT_EQ(G().FehlerZahl, expectedErrors);
    EXPECT_EQ(pupilTaskLines(), expected);
}

TEST_F(lettertor1_form, AnUnsolvedTaskKeepsTheChildThereUnlessSkippingIsAllowed)
{
    Form1* f = start(QString());
    const int item = f->WortNummer;
    answerWrong(f);
    ClickOn(f->Neues);
    EXPECT_EQ(f->WortNummer, item);
    EXPECT_EQ(G().AufgabenZahl, 0);
    answerRight(f);
    ClickOn(f->Neues);
    EXPECT_EQ(G().AufgabenZahl, 1);
    EXPECT_EQ(G().FehlerZahl, 1);
    EXPECT_TRUE(f->Bild5->isHidden());
}

// ---- word sounds ---------------------------------------------------------------------------

TEST_F(lettertor1_form, TheSpeechButtonSpeaksTheThreeWordsWithAPauseAfterEachSpokenOne)
{
    struct Case {
        const char* name;
        int missing;                 // position 1..3 whose sound file is missing, 0 none
        std::vector<int> spoken;     // positions
        std::vector<int> pauses;
    };
    const Case cases[] = {
        {"AllThere", 0, {1, 2, 3}, {1100, 1100}},
        {"FirstMissing", 1, {2, 3}, {1100}},
        {"SecondMissing", 2, {1, 3}, {1100}},
        {"ThirdMissing", 3, {1, 2}, {1100, 1100}},
    };
    Form1* f = start(QString());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Scene s = readScene(f);
        QString moved;
        if (c.missing) {
            moved = s.words[c.missing - 1] + ".wav";
            ASSERT_TRUE(QFile::rename(programDir + "/" + moved, root() + "/" + moved));
        }
        sounds.clear();
        clock.pauses.clear();
        ClickOn(f->Sprache);
        QStringList expected;
        for (int p : c.spoken)
            expected << s.words[p - 1] + ".wav";
        EXPECT_EQ(sounds, expected);
        EXPECT_EQ(clock.pauses, c.pauses);
        if (c.missing)
            ASSERT_TRUE(QFile::rename(root() + "/" + moved, programDir + "/" + moved));
        answerRight(f);
        ClickOn(f->Neues);
    }
}

class lettertor1_speechOff : public lettertor1_form, public ::testing::WithParamInterface<int> {};

TEST_P(lettertor1_speechOff, TheSpeechButtonIsHiddenOrSilent)
{
    const int sprache = GetParam();
    Form1* f = start(QString(), options(sprache));
    EXPECT_EQ(f->Sprache->isHidden(), sprache == 0);
    f->Sprache_Click();
    EXPECT_TRUE(sounds.isEmpty());
    EXPECT_TRUE(clock.pauses.empty());
}

// Only -1 is "on": another value shows the button, which then stays silent.
INSTANTIATE_TEST_SUITE_P(Values, lettertor1_speechOff, ::testing::Values(0, 1),
                         [](const auto& info) { return info.param ? "Shown" : "Hidden"; });

// A click made while a word is spoken waits for the pause; a new task then speaks its own
// remaining words, and an end leaves no word unspoken behind a gone window.
TEST_F(lettertor1_form, ClicksDuringThePausesRunBetweenTheWords)
{
    Form1* f = start(QString());
    answerRight(f);
    const Scene first = readScene(f);
    clock.onPause = [&](int) {
        clock.onPause = nullptr;
        QMetaObject::invokeMethod(f->Neues, [f] { ClickOn(f->Neues); }, Qt::QueuedConnection);
    };
    ClickOn(f->Sprache);
    const Scene second = readScene(f);
    ASSERT_NE(second.item, first.item);
    EXPECT_EQ(sounds, (QStringList{first.words[0] + ".wav", second.words[1] + ".wav",
                                   second.words[2] + ".wav"}));

    sounds.clear();
    clock.onPause = [&](int) {
        clock.onPause = nullptr;
        QMetaObject::invokeMethod(f->Bild7, [f] { ClickOn(f->Bild7); }, Qt::QueuedConnection);
    };
    f->Sprache->DoClick();
    EXPECT_TRUE(vb::Ending());
    EXPECT_EQ(sounds, QStringList{second.words[0] + ".wav"});
    EXPECT_TRUE(messages.isEmpty());
}

// ---- the teacher's choice of a letter ------------------------------------------------------

TEST_F(lettertor1_form, TheTeacherChoosesALetterForTheNextTaskOutsideTheDraw)
{
    Form1* f = start(pupilCommand(), options(-1, 1));
    PressKey(f, Qt::Key_F6);
    ASSERT_TRUE(f->Auswahl->Visible());
    EXPECT_EQ(itemMenuCaptions(f->Wortauswahl), "A E F I L M O P S Sch U");

    const QByteArray used = ReadFile(RG().ZufallDatei);
    QSet<int> seen;
    for (int round = 0; round < 4; ++round) {
        for (int i = 1; i <= Letters; ++i) {
            f->Wortauswahl[i]->DoClick();
            const Scene s = readScene(f);
            EXPECT_TRUE(s.item == i || s.item == i + Letters) << "letter " << i << " gave item " << s.item;
            EXPECT_EQ(s.card, CardStem(i) + ".hbm");
            EXPECT_EQ(RG().WortWahl, 0);
            seen.insert(s.item);
        }
    }
    EXPECT_GT(seen.size(), Letters) << "both words of a letter come up";
    // Chosen tasks are neither counted nor recorded in the draw.
    EXPECT_EQ(ReadFile(RG().ZufallDatei), used);
    EXPECT_EQ(G().AufgabenZahl, 0);

    // A chosen task is answered like any other; the next one is drawn again.
    f->Wortauswahl[10]->DoClick();
    const QString word = RightWord(f->WortNummer);
    answerWrong(f);
    answerRight(f);
    ClickOn(f->Neues);
    EXPECT_EQ(G().AufgabenZahl, 1);
    EXPECT_EQ(ReadFile(RG().ZufallDatei).count('\n'), used.count('\n') + 1);
    f->Bild7->DoClick();
    EXPECT_EQ(pupilTaskLines(), QStringList{taskLine(word, false)});
}

// ---- blocks of ten -------------------------------------------------------------------------

// Outside a supervised block no wrong task is allowed either: after one the results form
// offers only "Wiederholen".
TEST_F(lettertor1_form, TheResultsFormFollowsTenTasksWithTheirCounts)
{
    Form1* f = start(QString(), options(-1, 0, -1));
    ResultsSeen results;
    answerResults(results, ResultsButton::Wiederholen);
    for (int t = 1; t <= 10; ++t) {
        if (t == 2 || t == 9)
            answerWrong(f);
        answerRight(f);
        EXPECT_EQ(G().AufgabenZahl, t - 1);
        ClickOn(f->Neues);
    }
    EXPECT_EQ(results.right, 8);
    EXPECT_EQ(results.wrong, 2);
    EXPECT_EQ(results.buttons, QStringList{"Wiederholen"});
    EXPECT_EQ(G().AufgabenZahl, 0);
    EXPECT_EQ(G().FehlerZahl, 0);
    EXPECT_TRUE(f->IsLoaded());
    EXPECT_TRUE(f->Bild6->isHidden());   // the eleventh task is up
}

TEST_F(lettertor1_form, ASupervisedBlockCantBeLeftByTheChildAndEndsWithTheResultsForm)
{
    placeLauncher();
    Form1* f = start(pupilCommand(" 01A"), options(-1, 1));
    ASSERT_EQ(G().FixedMode, -1);
    EXPECT_EQ(G().ErlaubteFehler, 1);
    EXPECT_TRUE(f->Bild7->isHidden());
    f->close();
    EXPECT_TRUE(f->IsLoaded());
    PressKey(f, Qt::Key_F6);
    EXPECT_FALSE(f->Auswahl->Action()->isEnabled());
    EXPECT_TRUE(f->M_Ende->Visible());

    ResultsSeen results;
    answerResults(results, ResultsButton::Wiederholen);
    for (int t = 1; t <= 10; ++t) {
        if (t == 3 || t == 5) {
            answerWrong(f);
            ClickOn(f->Neues);   // refused: the task is not solved
            EXPECT_EQ(G().AufgabenZahl, t - 1);
        }
        answerRight(f);
        ClickOn(f->Neues);
    }
    EXPECT_EQ(results.buttons, QStringList{"Wiederholen"}) << "two wrong tasks with one allowed: the block is repeated";
    EXPECT_EQ(G().AufgabenZahl, 0);

    answerRight(f);
    ClickOn(f->Neues);
    f->M_Ende->DoClick();
    EXPECT_TRUE(vb::Ending());
    EXPECT_TRUE(starts.empty()) << "a supervised block returns to no launcher";
    const QString block = vb::FromAnsi(ReadFile(blockFile()));
    EXPECT_TRUE(block.startsWith("Programm KQ Lettertor 1; Protokoll erstellt am ")) << block.toStdString();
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

TEST_F(lettertor1_form, TheExitButtonReturnsToTheLauncherWithThePupil)
{
    placeLauncher();
    Form1* f = start(pupilCommand(), options(-1, 1));
    const QString used = RG().ZufallDatei;
    ClickOn(f->Bild7);
    EXPECT_TRUE(vb::Ending());
    EXPECT_TRUE(launcherStartedWith(QStringList{"1", "/n=\"Anna\""}));
    EXPECT_FALSE(QFileInfo::exists(used));
}

// ---- worksheets ----------------------------------------------------------------------------

class lettertor1_print : public lettertor1_form {
protected:
    void SetUp() override
    {
        lettertor1_form::SetUp();
        auto backend = std::make_unique<vb::RecordingBackend>();
        printer = backend.get();
        vb::Printer().SetBackend(std::move(backend));
    }

    // The teacher opens the teacher menu, asks for a worksheet and answers the dialog.
    void print(Form1* f, bool all, bool ok = true)
    {
        printWorksheet(f, all, ok, [](frame::ReadingQualitaet* q) {
            EXPECT_EQ(q->alle->text(), "Alle Wörter ( 22 Wörter, 3 Seiten )");
        });
    }

    // The word a printed picture shows, or "" when it is none of the word pictures.
    QString wordOf(const QPixmap& printed) const
    {
        for (const QString& w : allWords())
            if (fileShowing(printed, {WordPicture(w)}) == WordPicture(w))
                return w;
        return {};
    }
    QString cardOf(const QPixmap& printed) const
    {
        QStringList cards;
        for (int k = 1; k <= Letters; ++k)
            cards << CardStem(k) + G().BildEndung;
        return fileShowing(printed, cards);
    }

    static void expectAt(const vb::PrintOp& op, float x, float y)
    {
        EXPECT_EQ(op.kind, vb::PrintOp::Kind::Picture);
        EXPECT_FLOAT_EQ(op.x, x);
        EXPECT_FLOAT_EQ(op.y, y);
        // At its own size: 96 picture pixels to the inch.
        EXPECT_NEAR(op.x2 - op.x, op.picture.width() * 2.54 / 96, 1e-4);
    }

    vb::RecordingBackend* printer = nullptr;
};

TEST_F(lettertor1_print, TheCurrentTaskPrintsItsCardAndOnlyTheRightPicture)
{
    Form1* f = start(QString());
    // A task whose right word stands at the bottom, as the teacher sees it on the screen.
    while (readScene(f).rightPosition != 3)
        f->Wortauswahl_Click(4);
    printer->orientation = vb::OrientLandscape;
    const Scene before = readScene(f);

    print(f, false);
    EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
    ASSERT_EQ(printer->jobs.size(), 1u);
    const vb::PrintJob& job = printer->jobs[0];
    ASSERT_EQ(job.pages.size(), 1u);
    EXPECT_EQ(job.pages[0].orientation, vb::OrientPortrait);
    ASSERT_EQ(job.pages[0].ops.size(), 2u);
    expectAt(job.pages[0].ops[0], 2.0f, 4.0f);
    expectAt(job.pages[0].ops[1], 6.0f, 4.3f);
    EXPECT_EQ(cardOf(job.pages[0].ops[0].picture), before.card);
    EXPECT_EQ(wordOf(job.pages[0].ops[1].picture), before.words[2]);
    EXPECT_EQ(job.colorMode, G().DruckFarbe);

    EXPECT_EQ(printer->orientation, vb::OrientLandscape) << "the printer's orientation comes back";
    EXPECT_EQ(f->Neues->Caption(), ">>>>>>>>");
    testkit::ExpectPictureOverCaption(*f->Neues);
    EXPECT_EQ(readScene(f).item, before.item);
    EXPECT_EQ(f->RichtigePosition, 3);
}

TEST_F(lettertor1_print, AllItemsPrintTenAPageEachCardBesideItsWord)
{
    Form1* f = start(QString());
    answerRight(f);
    print(f, true);
    EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
    ASSERT_EQ(printer->jobs.size(), 1u);
    const vb::PrintJob& job = printer->jobs[0];
    ASSERT_EQ(job.pages.size(), 3u) << "10, 10 and 2 pairs, and no empty fourth page";
    QStringList words;
    for (size_t page = 0; page < job.pages.size(); ++page) {
        const auto& ops = job.pages[page].ops;
        ASSERT_EQ(ops.size(), page < 2 ? 20u : 4u);
        for (size_t k = 0; k < ops.size() / 2; ++k) {
            const int slot = static_cast<int>(k) + 1;
            SCOPED_TRACE(testing::Message() << "page " << page + 1 << " slot " << slot);
            const float x = slot <= 5 ? 1.5f : 11.0f;
            const float y = 3.0f + 5.0f * static_cast<float>((slot - 1) % 5);
            expectAt(ops[2 * k], x, y);
            expectAt(ops[2 * k + 1], x + 4.0f, y + 0.3f);
            const QString word = wordOf(ops[2 * k + 1].picture);
            const int item = allWords().indexOf(word) + 1;
            ASSERT_GT(item, 0);
            EXPECT_EQ(cardOf(ops[2 * k].picture), CardStem(item) + ".hbm") << word.toStdString();
            words << word;
        }
    }
    QStringList sorted = words;
    sorted.sort();
    QStringList all = allWords();
    all.sort();
    EXPECT_EQ(sorted, all) << "every word once";

    // The screen shows the last item printed, unsolved, and the form takes clicks again.
    const Scene s = readScene(f);
    EXPECT_EQ(RightWord(s.item), words.last());
    EXPECT_TRUE(f->Bild6->isHidden());
    EXPECT_TRUE(f->isEnabled());
    EXPECT_EQ(f->Neues->Caption(), ">>>>>>>>");
    // The printed items were the draw's round: the next task begins a new one.
    EXPECT_EQ(ReadFile(RG().ZufallDatei).count('\n'), Items);
    answerRight(f);
    ClickOn(f->Neues);
    EXPECT_EQ(ReadFile(RG().ZufallDatei).count('\n'), 1);
}

TEST_F(lettertor1_print, CancelOrTheCloseBoxPrintsNothing)
{
    Form1* f = start(QString());
    print(f, true, false);
    teacherPrints(f, [](frame::Qualitaet* d) { d->close(); });   // its close box
    EXPECT_TRUE(printer->jobs.empty());
    EXPECT_TRUE(f->Neues->Caption().isEmpty());
    EXPECT_TRUE(messages.isEmpty());
}

struct PrintFailure {
    const char* name;
    int paper;
    int fixedOrientation;
    int refusePicture;          // number of the drawing the printer refuses, 0 none
    const char* missingFile;    // a word picture gone while the items are set up
    const char* message;
    bool captionChanged;
};

std::ostream& operator<<(std::ostream& os, const PrintFailure& c) { return os << c.name; }

class lettertor1_printFailure : public lettertor1_print, public ::testing::WithParamInterface<PrintFailure> {};

// A failed run prints nothing at all and leaves the printer, the draw and the task on the
// screen as they were.
TEST_P(lettertor1_printFailure, ShowsItsMessageAndLeavesEverythingAsItWas)
{
    const PrintFailure& c = GetParam();
    printer->orientation = vb::OrientLandscape;
    testkit::MakePrinterFail(printer, c.paper, c.fixedOrientation, c.refusePicture);
    Form1* f = start(QString());
    answerWrong(f);
    const Scene before = readScene(f);
    const QByteArray used = ReadFile(RG().ZufallDatei);
    if (*c.missingFile)
        QFile::remove(programDir + "/" + c.missingFile);

    print(f, true);
    EXPECT_EQ(messages, QStringList{QString::fromUtf8(c.message)});
    EXPECT_TRUE(printer->jobs.empty());
    EXPECT_EQ(printer->orientation, c.fixedOrientation ? c.fixedOrientation : vb::OrientLandscape);
    EXPECT_EQ(f->Neues->Caption(), c.captionChanged ? ">>>>>>>>" : "");
    EXPECT_TRUE(f->isEnabled());
    const Scene after = readScene(f);
    EXPECT_EQ(after.item, before.item);
    EXPECT_EQ(after.words, before.words);
    EXPECT_FALSE(f->Bild5->isHidden()) << "the cross of the wrong click is still there";
    EXPECT_EQ(ReadFile(RG().ZufallDatei), used);

    // The child goes on with the task.
    answerRight(f);
    EXPECT_FALSE(f->Bild6->isHidden());
    EXPECT_FALSE(vb::Ending());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, lettertor1_printFailure,
    ::testing::Values(
        PrintFailure{"LetterPaper", vb::PaperLetter, 0, 0, "",
                     "Fehler beim Ausdruck! Falsches Papier; Sie benötigen Din A4 - Papier!", false},
        PrintFailure{"StaysLandscape", vb::PaperA4, vb::OrientLandscape, 0, "",
                     "Fehler beim Ausdruck! Probleme beim Umstellen von Quer- auf Hochformat!", true},
        PrintFailure{"RefusedOnPageTwo", vb::PaperA4, 0, 23, "", "Fehler beim Ausdruck!", true},
        PrintFailure{"MissingPicture", vb::PaperA4, 0, 0, "pict7a.bmm", "Fehler beim Ausdruck!", true}),
    [](const auto& info) { return std::string(info.param.name); });

// The same worksheet as an A4 PDF, as it goes out on a computer without a printer.
TEST_F(lettertor1_print, AllItemsMakeAThreePageA4Pdf)
{
    const testkit::PdfSheets pdf("lettertor1.pdf");
    Form1* f = start(QString());
    print(f, true);
    EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
    EXPECT_EQ(pdf.Pages(), 3);
    EXPECT_TRUE(pdf.IsA4());
}

// ---- the end inside a loop ----------------------------------------------------------------

// A logout while the program waits in a loop: every form unloads and the loop deletes them
// before it returns, as a real loop does. The program must not touch its window again.
class lettertor1_endInLoop : public lettertor1_print, public ::testing::WithParamInterface<const char*> {
protected:
    static void logout()
    {
        vb::Form::UnloadAll(vb::AppWindows, true);
        vb::End();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

TEST_P(lettertor1_endInLoop, LeavesTheGoneWindowAlone)
{
    const std::string where = GetParam();
    QPointer<Form1> f;
    if (where == "OptionFileRetryPause") {
        QDir().mkpath(familyFolder);
        WriteFile(familyFolder + "/options.ini", frame::ReadingOptionBytes(options()));
        vb::VbFile holder;
        holder.Open(familyFolder + "/options.ini", vb::OpenMode::Input, vb::Share::LockReadWrite);
        // The file is free again when the pause returns: only the end may stop the start-up.
        clock.onPause = [&](int) {
            holder.Close();
            logout();
        };
        f = new Form1;
        f->Show();
        EXPECT_EQ(clock.pauses, std::vector<int>{500});
        EXPECT_TRUE(RG().ZufallDatei.isEmpty()) << "the start-up went on";
    } else {
        f = start(QString());
        ASSERT_TRUE(f && f->IsLoaded());
        if (where == "PrintDialog") {
            print(f, false);   // an earlier worksheet leaves the dialog's OK behind
            AnswerModal([](vb::Form* dialog) {
                static_cast<frame::ReadingQualitaet*>(dialog)->alle->SetValue(true);
                logout();
            });
            f->Drucken->DoClick();
            EXPECT_EQ(printer->jobs.size(), 1u);
        } else {
            const bool inSound = where == "WordSound";
            onSound = [inSound](const QString&) {
                if (inSound)
                    logout();
            };
            clock.onPause = [](int) { logout(); };
            f->Sprache->DoClick();
            EXPECT_EQ(sounds.size(), 1) << "a word spoken after the end";
            EXPECT_EQ(clock.pauses.size(), inSound ? 0u : 1u);
        }
    }
    EXPECT_TRUE(f.isNull());
    EXPECT_TRUE(vb::Ending());
    EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Loops, lettertor1_endInLoop,
                         ::testing::Values("OptionFileRetryPause", "WordSound", "PauseBetweenWords",
                                           "PrintDialog"),
                         [](const auto& info) { return std::string(info.param); });

// Run by hand with --gtest_also_run_disabled_tests: pictures of the window to look at.
TEST_F(lettertor1_form, DISABLED_Screenshots)
{
    Form1* f = start(QString());
    for (int i : {1, 5, 10, 11}) {
        f->Wortauswahl_Click(i);
        answerRight(f);
        ProcessEvents();
        f->grab().save(QStringLiteral("/tmp/lettertor1_%1.png").arg(CardStem(f->WortNummer)));
    }
    f->Wortauswahl_Click(3);
    answerWrong(f);
    PressKey(f, Qt::Key_F6);
    ProcessEvents();
    f->grab().save("/tmp/lettertor1_wrong.png");
    AnswerModal([](vb::Form* form) {
        form->grab().save("/tmp/lettertor1_dialog.png");
        static_cast<frame::ReadingQualitaet*>(form)->Command1->DoClick();
    });
    f->Drucken->DoClick();
    ProcessEvents();
    f->grab().save("/tmp/lettertor1_printed.png");
}

}  // namespace
