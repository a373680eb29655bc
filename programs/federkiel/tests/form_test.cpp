// Federkiel played as a child and a teacher would: a word picked from the teacher menu or
// drawn, written with the letter keys, a wrong letter rubbed out, the word listened to, blocks
// of ten ended by the results form, worksheets on the recording printer and as a PDF; then
// the writing line, the pupil protocol and the recorded sounds tell what happened.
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
#include "picture.h"

#include <QFileInfo>
#include <QImage>
#include <QSet>

namespace {

using frame::G;
using frame::RG;
using namespace federkiel;

// Word numbers are places in the teacher's word menu, counted from 1: Schaf is its 1st entry, Oma
// the 10th, Fisch the 15th, Lampe the 17th and Ampel the 19th and last.
constexpr int Schaf = 1, Oma = 10, Fisch = 15, Lampe = 17, Ampel = 19;

// The files the program opens, with the size a stand-in gets while the stage lacks them.
std::vector<std::pair<QString, QSize>> programFiles()
{
    // Each word gets two picture files, one for each picture set, with a 100 x 100 size. The two
    // sun and cloud pictures get 110 x 110 and the speaker 30 x 30.
    std::vector<std::pair<QString, QSize>> files;
    // The shared word pictures are staged as "bild<n>"; the program asks for "Bild<n>".
    for (int w = 1; w <= Words; ++w)
        for (const char* set : {".hbm", ".bml"}) {
            const QString stem = PictureStem(w);
            // Only a stem that begins with "Bild" is lowered, so "Bild1" is staged as "bild1.hbm"
            // and "bild1.bml" while any other stem keeps its case; `staged` later finds either
            // form.
            files.push_back({(stem.startsWith("Bild") ? stem.toLower() : stem) + set, {100, 100}});
        }
    for (const char* name : {"Sonne.png", "Wolke.png"})
        files.push_back({name, {110, 110}});
    files.push_back({"Lautsprecher30.png", {30, 30}});
    return files;
}

// Both sides of a picture comparison go through this one format, so two pictures count as equal
// when their pixels match, whatever format they were loaded in.
QImage pixels(const QPixmap& p) { return p.toImage().convertToFormat(QImage::Format_ARGB32); }

// A picture of the program folder as the program finds it, whatever the case of its name.
QString staged(const QString& dir, const QString& name) { return vb::FindFileNoCase(dir, name); }

// Each test starts the program in a fresh staged folder, with a sound file for every word and with
// every played sound recorded by file name in `sounds`.
class federkiel_form : public frametest::ReadingProgramTest {
protected:
    void SetUp() override
    {
        // `programDir`, which the loop below uses, is read only after this call has staged the
        // program.
        SetUpProgram(QStringLiteral("KQ Federkiel"), QStringLiteral(STAGE_LESE), programFiles());
        for (int w = 1; w <= Words; ++w) {
            const QString path = programDir + '/' + Spelled(w) + ".wav";
            // A sound file that the stage already holds is kept, so only the words without one get
            // the short file written here.
            if (!QFileInfo::exists(path))
                WriteFile(path, "RIFF\x24\0\0\0WAVE");
        }
        // Only the file name is kept, so expectations read "Schaf.wav" whatever folder the test
        // runs in; the second argument is ignored.
        vb::SetSoundHook([this](const QString& path, bool) { sounds << QFileInfo(path).fileName(); });
    }

    void TearDown() override
    {
        // The hook is cleared only after the base tear-down, so a sound played during it still
        // lands in `sounds` while the fixture is alive.
        ReadingProgramTest::TearDown();
        vb::SetSoundHook(nullptr);
    }

    // The defaults are no capitals-only mode, speech at -1 and colour depth 2. The tests call
    // options(-1) for capitals only, options(0, 1) for speech at 1 and options(0, -1, 1) for the
    // low colour set.
    static frame::ReadingOptions options(int nurGross = 0, int sprache = -1, int farbtiefe = 2)
    {
        return {.OptFarbtiefe = farbtiefe, .OptSprache = sprache, .OptNurGross = nurGross};
    }

    Form1* start(const frame::ReadingOptions& o = options(), const QString& command = {})
    {
        // The options go in as the bytes of an option file, next to an optional command line such
        // as a pupil's.
        return StartWithOptionFile<Form1>(frame::ReadingOptionBytes(o), command);
    }

    // The teacher picks a word from the word menu.
    static void pick(Form1* f, int word)
    {
        // F6 opens the menu only when it is closed, so a pick works whether or not the menu is
        // already up; the F6 after the click closes it again.
        if (!f->Auswahl->Visible())
            PressKey(f, Qt::Key_F6);
        // `Wortauswahl` is indexed by the same 1-based word number as the constants above.
        f->Wortauswahl[word]->DoClick();
        PressKey(f, Qt::Key_F6);
    }

    // The key that types the letter expected next.
    static int rightKey(Form1* f)
    {
        // The letter number is passed because the same letter is typed by different keys at
        // different places: "Sch" comes first as a capital and later as "sch". The scan returns
        // the first key that matches, or -1 when no key does.
        for (int k = 0; k < Keys; ++k)
            if (KeyCode(k, f->AktNummer) == f->Aktuell)
                return k;
        return -1;
    }

    static void writeWord(Form1* f)
    {
        // The loop stops when nothing is left to type. `Slots` caps it, so a word that never
        // finishes cannot make it run without end.
        for (int n = 0; n < Slots && !f->Aktuell.isEmpty(); ++n)
            ClickOn(f->Worttaste[rightKey(f)]);
    }

    // The writing line from left to right: a label's caption, "<a>" / "<l>" for a glyph.
    static QStringList line(Form1* f)
    {
        // Slots 0 to `Slots` are read, so one more than `Slots` positions are checked. A slot can
        // show a caption label, a glyph picture, or both.
        std::vector<std::pair<int, QString>> shown;
        for (int i = 0; i <= Slots; ++i) {
            if (!f->Schrift[i]->isHidden())
                shown.push_back({f->Schrift[i]->x(), f->Schrift[i]->Caption()});
            if (!f->SchriftBild[i]->isHidden()) {
                // A glyph is named by comparing its pixels with the two reference glyphs on the
                // form; any other picture shows up as "<?>".
                const QImage g = pixels(f->SchriftBild[i]->Picture());
                shown.push_back({f->SchriftBild[i]->x(),
                                 g == pixels(f->Zeichen_A->Picture()) ? "<a>"
                                 : g == pixels(f->Zeichen_L->Picture()) ? "<l>" : "<?>"});
            }
        }
        // Pairs sort on x first, so the list reads in screen order whatever slot each item sits
        // in.
        std::sort(shown.begin(), shown.end());
        QStringList out;
        for (const auto& [x, text] : shown)
            out << text;
        return out;
    }

    // Each shown letter begins where the one before it ends.
    static void expectEdgeToEdge(Form1* f)
    {
        // The first label's place is checked even when that label is hidden, so the line always
        // starts at 240.
        int left = f->Schrift[0]->x();
        EXPECT_EQ(left, vb::Px(240));
        for (int i = 0; i <= Slots; ++i) {
            // In each slot the label is taken before the glyph. The first slot that shows neither
            // ends the check, so nothing after a gap is compared.
            QWidget* shown = !f->Schrift[i]->isHidden() ? static_cast<QWidget*>(f->Schrift[i])
                           : !f->SchriftBild[i]->isHidden() ? f->SchriftBild[i] : nullptr;
            if (!shown)
                break;
            EXPECT_EQ(shown->x(), left) << "slot " << i;
            // The next item must start exactly where this one ends, with no gap and no overlap.
            left = shown->x() + shown->width();
        }
    }

    // These are the file names from the sound hook, in the order the sounds were played.
    QStringList sounds;
};

// ---- writing ------------------------------------------------------------------------------

TEST_F(federkiel_form, SchafIsWrittenShEdgeToEdgeWithTheSchoolAAndThenTheKeysRest)
{
    // The default options give mixed case and speech at -1.
    Form1* f = start();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->Caption(), "KQ Federkiel ;   <F6> für Lehrermenü");
    pick(f, Schaf);
    EXPECT_EQ(RG().AktWort, "Schaf");
    EXPECT_EQ(pixels(f->Anzeige->Picture()), pixels(QPixmap(staged(programDir, "Bild1.hbm"))));
    ClickOn(f->Worttaste[KeySchIndex]);
    EXPECT_EQ(line(f), QStringList{"Sch"});
    ClickOn(f->Worttaste[0]);
    EXPECT_EQ(line(f), (QStringList{"Sch", "<a>"}));
    // In mixed case the "a" is a glyph picture, not a label, and it has its own fixed size.
    EXPECT_EQ(f->SchriftBild[1]->size(), QSize(38, 61));
    ClickOn(f->Worttaste[2]);
    EXPECT_EQ(line(f), (QStringList{"Sch", "<a>", "f"}));
    expectEdgeToEdge(f);
    // The label's width is the caption's advance in the line's font.
    EXPECT_EQ(f->Schrift[0]->width(),
              QFontMetrics(vb::ArialFont(48, true)).horizontalAdvance(QStringLiteral("Sch")));
    EXPECT_FALSE(f->Richtig->isHidden());
    EXPECT_TRUE(f->Falsch->isHidden());

    // Once the word is complete, no key and not even the eraser changes the line or shows the
    // wrong-mark.
    for (int k = 0; k < Keys; ++k)
        ClickOn(f->Worttaste[k]);
    ClickOn(f->Löschen);
    EXPECT_EQ(line(f), (QStringList{"Sch", "<a>", "f"}));
    EXPECT_TRUE(f->Falsch->isHidden());
}

TEST_F(federkiel_form, CapitalsOnlyShowLabelsAndKeysWithTheMouthAlone)
{
    // options(-1) sets capitals only, so keys 0 and 4 get letter captions and square icons instead
    // of the tall letter-pair pictures.
    Form1* f = start(options(-1));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->Worttaste[0]->Caption(), "A");
    EXPECT_EQ(f->Worttaste[4]->Caption(), "L");
    EXPECT_EQ(f->Worttaste[KeySchIndex]->Caption(), "SCH");
    for (int k : {0, 4, 9})
        EXPECT_EQ(f->Worttaste[k]->iconSize(), QSize(60, 60)) << k;
    pick(f, Schaf);
    writeWord(f);
    // With capitals only, every letter is a label and no glyph appears.
    EXPECT_EQ(line(f), (QStringList{"SCH", "A", "F"}));
    expectEdgeToEdge(f);
    EXPECT_FALSE(f->Richtig->isHidden());

    pick(f, Fisch);
    writeWord(f);
    // The "sch" at the end of Fisch is written in capitals too, as "SCH".
    EXPECT_EQ(line(f), (QStringList{"F", "I", "SCH"}));
}

TEST_F(federkiel_form, WithoutCapitalsOnlyAAndLShowTheirLetterPairInThePicture)
{
    Form1* f = start();
    ASSERT_NE(f, nullptr);
    // Without capitals, the A and L keys show their letter pair as a taller 60 x 95 picture and
    // carry no caption.
    EXPECT_EQ(f->Worttaste[0]->Caption(), "");
    EXPECT_EQ(f->Worttaste[4]->Caption(), "");
    EXPECT_EQ(f->Worttaste[0]->iconSize(), QSize(60, 95));
    EXPECT_EQ(f->Worttaste[4]->iconSize(), QSize(60, 95));
    EXPECT_EQ(f->Worttaste[KeySchIndex]->Caption(), "Sch sch");
    EXPECT_EQ(f->Worttaste[1]->iconSize(), QSize(60, 60));
    EXPECT_EQ(f->Löschen->iconSize(), QSize(126, 60));

    pick(f, Fisch);
    writeWord(f);
    EXPECT_EQ(line(f), (QStringList{"F", "i", "sch"}));
    pick(f, Ampel);
    // Picking a new word hides every letter of the old one.
    EXPECT_TRUE(line(f).isEmpty()) << "a new word clears the line";
    writeWord(f);
    // A capital first letter is a label even for A, and only the small l at the end becomes a
    // glyph.
    EXPECT_EQ(line(f), (QStringList{"A", "m", "p", "e", "<l>"})) << "a capital is never a glyph";
    expectEdgeToEdge(f);
    pick(f, Lampe);
    writeWord(f);
    // In Lampe the small a at slot 1 is the glyph, and each letter still begins where the one
    // before it ends.
    EXPECT_EQ(line(f), (QStringList{"L", "<a>", "m", "p", "e"}));
    expectEdgeToEdge(f);
}

TEST_F(federkiel_form, AWrongLetterBlocksEveryKeyUntilItIsRubbedOut)
{
    frame::ReadingOptions o = options();
    // With protocol saving on and a pupil on the command line, the tasks are written to the pupil
    // protocol read at the end.
    o.OptProtSave = 1;
    Form1* f = start(o, pupilCommand());
    ASSERT_NE(f, nullptr);
    pick(f, Oma);
    ClickOn(f->Löschen);   // nothing to rub out
    EXPECT_TRUE(line(f).isEmpty());
    // M is not Oma's first letter, so it is shown as wrong.
    ClickOn(f->Worttaste[5]);   // M
    EXPECT_EQ(line(f), QStringList{"M"});
    EXPECT_FALSE(f->Falsch->isHidden());
    for (int k = 0; k < Keys; ++k)
        ClickOn(f->Worttaste[k]);
    EXPECT_EQ(line(f), QStringList{"M"});
    // While a wrong letter stands, no key advances the word: the letter number stays at 1.
    EXPECT_EQ(f->AktNummer, 1);
    ClickOn(f->Löschen);
    EXPECT_TRUE(line(f).isEmpty());
    EXPECT_TRUE(f->Falsch->isHidden());
    ClickOn(f->Worttaste[6]);   // O
    EXPECT_EQ(line(f), QStringList{"O"});
    // The right letter takes the place where the wrong one stood.
    EXPECT_EQ(f->Schrift[0]->x(), vb::Px(240));

    // A wrong glyph at slot 1, replaced by a label at the same place.
    ClickOn(f->Worttaste[0]);
    EXPECT_EQ(line(f), (QStringList{"O", "<a>"}));
    ClickOn(f->Löschen);
    writeWord(f);
    EXPECT_EQ(line(f), (QStringList{"O", "m", "<a>"}));
    expectEdgeToEdge(f);
    EXPECT_FALSE(f->Richtig->isHidden());
    EXPECT_TRUE(f->Falsch->isHidden());
    // The word finishes right, yet the task keeps its mistake as -1 in `AufgabeFalsch`; a word
    // picked from the menu leaves it at 0, as the menu test shows.
    EXPECT_EQ(G().AufgabeFalsch, -1);

    // Next counts the task with Oma's one mistake; the word it draws next is written without a
    // mistake, so the error count stays 1.
    ClickOn(f->Neues);
    EXPECT_EQ(G().AufgabenZahl, 1);
    EXPECT_EQ(G().FehlerZahl, 1);
    writeWord(f);
    // The drawn word is read before the next Next replaces it, since the protocol line needs it.
    const QString second = RG().AktWort;
    ClickOn(f->Neues);
    EXPECT_EQ(G().FehlerZahl, 1);
    f->Ende->DoClick();
    // Only counted tasks appear: Oma marked wrong, then the drawn word marked right.
    EXPECT_EQ(pupilTaskLines(), (QStringList{taskLine("Oma", false), taskLine(second, true)}));
}

TEST_F(federkiel_form, TheSpeakerSaysTheWordOnlyWithSpeechOn)
{
    Form1* f = start();
    ASSERT_NE(f, nullptr);
    EXPECT_FALSE(f->Sprache->isHidden());
    pick(f, Schaf);
    ClickOn(f->Sprache);
    EXPECT_EQ(sounds, QStringList{"Schaf.wav"});
    // Removing the file makes the next click on the speaker find no sound.
    QFile::remove(programDir + "/Oma.wav");
    pick(f, Oma);
    ClickOn(f->Sprache);
    EXPECT_EQ(sounds, QStringList{"Schaf.wav"}) << "a missing sound is silence";

    f->Ende->DoClick();
    // The globals are reset so that the second start reads the new options instead of state left
    // over from the first run.
    frame::ResetGlobals();
    frame::ResetReadingGlobals();
    sounds.clear();
    f = start(options(0, 1));
    ASSERT_NE(f, nullptr);
    EXPECT_FALSE(f->Sprache->isHidden()) << "any value but 0 shows the button";
    // With speech set to 1 the button is there but nothing plays; only -1 makes it speak.
    ClickOn(f->Sprache);
    EXPECT_TRUE(sounds.isEmpty()) << "it speaks only at -1";
}

// ---- teacher ------------------------------------------------------------------------------

TEST_F(federkiel_form, TheMenuListsTheWordsAndTheDrawGivesAll19BeforeARepeat)
{
    Form1* f = start();
    ASSERT_NE(f, nullptr);
    // The menu lists the words in word-number order, the same list the table test checks.
    EXPECT_EQ(itemMenuCaptions(f->Wortauswahl), "Schaf Mama Papa Sofa Mofa Schale Schal Esel Schi Oma Opa Maus "
                                                "Lupe Schule Fisch Film Lampe Palme Ampel");
    // A picked word is not counted and stays in the draw.
    ClickOn(f->Worttaste[rightKey(f)]);
    pick(f, Lampe);
    EXPECT_EQ(G().AufgabenZahl, 0);
    EXPECT_EQ(G().AufgabeFalsch, 0);

    // After the draw is reset, 19 draws in a row must give 19 different words, each with its own
    // picture.
    frame::ZufallReset(Words);
    QSet<QString> seen;
    for (int i = 0; i < Words; ++i) {
        f->NewTask();
        seen.insert(RG().AktWort);
        EXPECT_EQ(pixels(f->Anzeige->Picture()),
                  pixels(QPixmap(staged(programDir, f->DateiName + ".hbm"))));
    }
    EXPECT_EQ(seen.size(), Words);
}

TEST_F(federkiel_form, TenWordsBringTheResultsFormAndASupervisedBlockHidesTheExit)
{
    // The " 02A" pupil command fixes the mode, so the exit button is hidden and the menu's action
    // is disabled.
    Form1* f = start(options(), pupilCommand(" 02A"));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(G().FixedMode, -1);
    EXPECT_TRUE(f->Ende->isHidden());
    PressKey(f, Qt::Key_F6);
    EXPECT_FALSE(f->Auswahl->Action()->isEnabled());
    // An open teacher menu makes the form 270 taller: 7095 against 6825.
    EXPECT_EQ(f->Height(), 7095);
    PressKey(f, Qt::Key_F6);
    EXPECT_EQ(f->Height(), 6825);
    ResultsSeen results;
    // The results form is answered before it opens; choosing to repeat starts a new block, so the
    // task count is back at 0 afterwards.
    answerResults(results, ResultsButton::Wiederholen);
    for (int t = 1; t <= 10; ++t) {
        if (t == 4) {
            // The key after the right one, wrapping from the last key to key 0, types a wrong
            // letter.
            const int wrong = (rightKey(f) + 1) % Keys;
            ClickOn(f->Worttaste[wrong]);
            // Next refuses an unsolved word, so the count stays at three finished tasks.
            ClickOn(f->Neues);   // refused: not solved
            EXPECT_EQ(G().AufgabenZahl, 3);
            ClickOn(f->Löschen);
        }
        writeWord(f);
        ClickOn(f->Neues);
    }
    // The fourth word had a mistake, so nine of the ten count as right.
    EXPECT_EQ(results.right, 9);
    EXPECT_EQ(G().AufgabenZahl, 0);
}

TEST_F(federkiel_form, TheLowColourSetTakesItsOwnKeysEraserAndWordPictures)
{
    QPixmap marked(60, 60);
    marked.fill(Qt::magenta);
    // A magenta picture placed in the folder before the start must come out as key 1's icon, which
    // shows that the low colour set reads its key pictures from the program folder.
    marked.save(programDir + "/Federkiel_202.png");
    Form1* f = start(options(0, -1, 1));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(pixels(f->Worttaste[1]->icon().pixmap(60, 60)), pixels(marked));
    // Colour depth 1 switches the word pictures to the ".bml" set as well.
    EXPECT_EQ(G().BildEndung, ".bml");
    pick(f, Schaf);
    EXPECT_EQ(pixels(f->Anzeige->Picture()), pixels(QPixmap(staged(programDir, "Bild1.bml"))));
}

TEST_F(federkiel_form, AMissingWordPictureNamesTheFileAndEnds)
{
    Form1* f = start();
    ASSERT_NE(f, nullptr);
    // The picture is removed only after the start, so it is missing when the word is picked, not
    // when the program checks its files at start-up.
    QFile::remove(programDir + "/Kielbild1.hbm");
    pick(f, Lampe);
    // Events are processed so that the error message is shown before the checks read `messages`.
    ProcessEvents();
    ASSERT_FALSE(messages.isEmpty());
    // The message must name the missing file, and the program then ends.
    EXPECT_TRUE(messages.last().contains("Kielbild1.hbm")) << messages.last().toStdString();
    EXPECT_TRUE(vb::Ending());
}

// ---- worksheets ---------------------------------------------------------------------------

class federkiel_print : public federkiel_form {
protected:
    void print(Form1* f, bool all)
    {
        // Every worksheet run sees the same dialog text: 19 words on 4 pages.
        printWorksheet(f, all, true, [](frame::ReadingQualitaet* q) {
            EXPECT_EQ(q->alle->text(), "Alle Wörter ( 19 Wörter, 4 Seiten )");
        });
        PressKey(f, Qt::Key_F6);
    }

    // A page as "picture x,y" and "'word' x,y" lines, the pictures named by their stem.
    QStringList pageLines(const vb::PrintPage& page) const
    {
        // Each word's high-set picture is registered under the word's spelling, so page lines name
        // a picture by its word.
        testkit::PictureNames names;
        for (int w = 1; w <= Words; ++w)
            names.Add(Spelled(w), QPixmap(staged(programDir, PictureStem(w) + ".hbm")));
        return names.Lines(page);
    }
};

TEST_F(federkiel_print, TheCurrentWordBesideItsPictureLeavesTheWritingAsItWas)
{
    // The recording printer keeps every job and page so that the test can read them back.
    vb::RecordingBackend* printer = vb::Printer().Recording();
    Form1* f = start(options(-1));
    ASSERT_NE(f, nullptr);
    pick(f, Ampel);
    // One letter is typed before printing so the test can check that the writing line survives the
    // print.
    ClickOn(f->Worttaste[0]);
    print(f, false);
    EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
    ASSERT_EQ(printer->jobs.size(), 1u);
    ASSERT_EQ(printer->jobs[0].pages.size(), 1u);
    const vb::PrintPage& page = printer->jobs[0].pages[0];
    EXPECT_EQ(pageLines(page), (QStringList{"Ampel " + testkit::At(2.2, 4.0),
                                            "'AMPEL' " + testkit::At(6.6, 4.0)}));
    // Op 1 is the word printed after its picture.
    const vb::PrintOp& word = page.ops.at(1);
    EXPECT_EQ(word.fontName, "Arial");
    EXPECT_EQ(word.fontSize, 48);
    EXPECT_TRUE(word.fontBold);
    EXPECT_EQ(line(f), QStringList{"A"});
    // Printing the current word keeps the line, the letter number and the Next caption as they
    // were before printing.
    EXPECT_EQ(f->AktNummer, 2);
    EXPECT_EQ(f->Neues->Caption(), ">>> Nächstes Wort >>>");
    testkit::ExpectPictureOverCaption(*f->Neues);
}

TEST_F(federkiel_print, AllWordsFillFourPagesOfFiveFiveFiveAndFour)
{
    // All 19 words fill 4 pages as 5 + 5 + 5 + 4.
    vb::RecordingBackend* printer = vb::Printer().Recording();
    Form1* f = start();
    ASSERT_NE(f, nullptr);
    print(f, true);
    EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
    ASSERT_EQ(printer->jobs.size(), 1u);
    const auto& pages = printer->jobs[0].pages;
    ASSERT_EQ(pages.size(), 4u);
    QSet<QString> printed;
    QString last;
    for (size_t p = 0; p < pages.size(); ++p) {
        const QStringList lines = pageLines(pages[p]);
        // Each word gives two lines, picture then text, so full pages have 10 lines and the last
        // page 8.
        ASSERT_EQ(lines.size(), p < 3 ? 10 : 8) << p;
        for (int slot = 0; slot < lines.size() / 2; ++slot) {
            // Slots lie 5.0 apart from 2.2, so slot 4 sits at 22.2.
            const double y = 2.2 + 5.0 * slot;
            const QString picture = lines[2 * slot].section(' ', 0, 0);
            EXPECT_EQ(lines[2 * slot], picture + ' ' + testkit::At(2.2, y));
            EXPECT_EQ(lines[2 * slot + 1], '\'' + picture + "' " + testkit::At(6.6, y));
            printed.insert(picture);
            last = picture;
        }
    }
    EXPECT_EQ(printed.size(), Words);
    // Printing all words leaves the last printed word as the current task with an empty writing
    // line.
    EXPECT_EQ(RG().AktWort, last) << "the last word printed is the task";
    EXPECT_TRUE(line(f).isEmpty());
    EXPECT_TRUE(f->isEnabled());
}

TEST_F(federkiel_print, AllWordsMakeAFourPageA4Pdf)
{
    // The PDF output is set up before the start, so the print run writes it.
    const testkit::PdfSheets pdf("federkiel.pdf");
    Form1* f = start();
    ASSERT_NE(f, nullptr);
    print(f, true);
    EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
    EXPECT_EQ(pdf.Pages(), 4);
    EXPECT_TRUE(pdf.IsA4());
    // The fourth page holds four words, so its text splits into four parts.
    EXPECT_EQ(pdf.Text(4).split(' ').size(), 4);
}

TEST_F(federkiel_print, AMissingPictureEndsTheSheetWithTheMessageAndTheWordPutBack)
{
    vb::RecordingBackend* printer = vb::Printer().Recording();
    Form1* f = start();
    ASSERT_NE(f, nullptr);
    // Oma is picked and its first letter typed before every other picture is removed.
    pick(f, Oma);
    ClickOn(f->Worttaste[6]);
    for (int w = 1; w <= Words; ++w)
        if (w != Oma)
            QFile::remove(staged(programDir, PictureStem(w) + ".hbm"));
    print(f, true);
    // The failure gives a single message and no job, and the program neither ends nor stays
    // disabled.
    EXPECT_EQ(messages, QStringList{"Fehler beim Ausdruck!"});
    EXPECT_TRUE(printer->jobs.empty());
    EXPECT_TRUE(f->isEnabled());
    EXPECT_FALSE(vb::Ending());
    // The word, its line and its letter number are back as they were, so typing goes on with "m".
    EXPECT_EQ(RG().AktWort, "Oma");
    EXPECT_EQ(line(f), QStringList{"O"});
    ClickOn(f->Worttaste[5]);
    EXPECT_EQ(line(f), (QStringList{"O", "m"}));
}

}  // namespace

namespace {

// Screenshots of two words for a look by eye: FEDERKIEL_SHOTS names a folder.
TEST_F(federkiel_form, ScreenshotsOfTwoWordsWhenAsked)
{
    // The test runs only when the variable names a folder; otherwise it is skipped.
    const QString folder = QString::fromLocal8Bit(qgetenv("FEDERKIEL_SHOTS"));
    if (folder.isEmpty())
        GTEST_SKIP() << "FEDERKIEL_SHOTS not set";
    Form1* f = start();
    ASSERT_NE(f, nullptr);
    pick(f, Schaf);
    writeWord(f);
    f->grab().save(folder + "/federkiel_schaf.png");
    pick(f, Lampe);
    // L and a are right for Lampe and O is wrong, so the second shot shows a wrong letter.
    ClickOn(f->Worttaste[4]);
    ClickOn(f->Worttaste[0]);
    ClickOn(f->Worttaste[6]);
    f->grab().save(folder + "/federkiel_lampe_falsch.png");
    // The Next button is changed for the last shot: its caption is cleared and its icon enlarged.
    f->Neues->SetCaption(QString());
    static_cast<vb::CommandButton*>(f->Neues)->setIconSize(QSize(200, 200));
    // The quality dialog that printing opens is answered ahead with its first button.
    AnswerModal([](vb::Form* form) { static_cast<frame::ReadingQualitaet*>(form)->Command1->DoClick(); });
    PressKey(f, Qt::Key_F6);
    f->Drucken->DoClick();
    f->grab().save(folder + "/federkiel_nach_druck.png");
}

}  // namespace
