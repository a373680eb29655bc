// Zeilenturm2's worksheets as a teacher makes them: F6, "Drucken", the print-quality dialog
// answered by a script; then the landscape pages the recording printer got, each picture named
// by its pixels, the next-task button's captions, and a real PDF looked at as a picture.
#include "zeilenturm2test.h"

#include "picture.h"
#include "printbackends.h"
#include "printcheck.h"
#include "printer.h"
#include "readingdialogs.h"

#include <QFile>

namespace {

using namespace zeilenturm2test;
using testkit::At;

// The exact text expected when the printer will not turn to landscape.
const QString kLandscapeError = "Fehler beim Ausdruck! Probleme beim Umstellen von Hoch- auf Querformat!";
// Left edges of a row's four sound pictures in At's units, 4 apart; the word picture of the row
// stands at 2.2.
const double kSoundX[4] = {6.6, 10.6, 14.6, 18.6};

class zeilenturm2_print : public Zeilenturm2Test {
protected:
    void SetUp() override
    {
        Zeilenturm2Test::SetUp();
        // Each word picture and each sound picture is registered under the word text or the stem,
        // so a recorded page can be read back as names.
        for (const auto& w : frame::TableWords())
            pictures.Add(w.text, vb::LoadPictureFrom(programDir, w.picture + ".hbm"));
        for (const QString& stem : kSoundStems)
            pictures.Add(stem, vb::LoadPictureFrom(programDir, stem + ".hbm"));
        // The printer starts in portrait, so a test can see that printing turns it to landscape
        // and that portrait comes back afterwards.
        rec = testkit::UseRecordingPrinter(vb::PaperA4, vb::OrientPortrait);
    }

    void print(Form1* f, bool all, bool ok = true)
    {
        // Every print first checks that the quality dialog offers all 20 words on 7 pages; ok
        // decides whether the dialog is confirmed or cancelled.
        printWorksheet(f, all, ok, [](frame::ReadingQualitaet* q) {
            EXPECT_EQ(q->alle->text(), "Alle Wörter ( 20 Wörter, 7 Seiten )");
        });
    }

    // The lines a word prints: its picture, then its sounds in word order.
    static QStringList rowOf(const frame::TableWord& w, double pictureY, double soundY)
    {
        // A row is five lines: the picture, then all four parts in word order. A word with fewer
        // sounds therefore also names its empty part's stem.
        QStringList lines{w.text + " " + At(2.2, pictureY)};
        for (int k = 0; k < 4; ++k)
            lines << frame::PartStem(w.parts[k]) + " " + At(kSoundX[k], soundY);
        return lines;
    }

    vb::RecordingBackend* rec = nullptr;
    testkit::PictureNames pictures;
};

TEST_F(zeilenturm2_print, TheCurrentWordPrintsLandscapeWithItsSoundsInWordOrder)
{
    Form1* f = start(QString());
    choose(f, 8, 2);   // Affe: "ff" prints the f, position 4 the empty picture
    // One sound is placed first, so the end of the test can show that printing leaves the slot
    // filling as it was.
    click(f, f->LautKnopf[1]);
    QSet<QString> captions;
    // Each drawn picture records the button's caption at that moment, so the set holds every
    // caption Neues showed while pictures were drawn.
    testkit::OnEachDrawing("PaintPicture", [&] { captions.insert(f->Neues->Caption()); });
    print(f, false);
    EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
    ASSERT_EQ(rec->jobs.size(), 1u);
    ASSERT_EQ(rec->jobs[0].pages.size(), 1u);
    EXPECT_EQ(rec->jobs[0].pages[0].orientation, vb::OrientLandscape);
    // A single word prints lower on the page than the first row of the all-words sheet: picture at
    // 4.0, sounds at 3.3.
    EXPECT_EQ(pictures.Lines(rec->jobs[0].pages[0]), rowOf(frame::TableWordAt(8), 4.0, 3.3));
    EXPECT_EQ(captions, QSet<QString>{"Bin beim Drucken ..."});
    // After printing the caption is back to its arrows, and the button's picture is drawn over the
    // caption again.
    EXPECT_EQ(f->Neues->Caption(), ">>>>>>>>>>>>>>>>>");
    testkit::ExpectPictureOverCaption(*f->Neues);
    EXPECT_EQ(rec->orientation, vb::OrientPortrait) << "the printer's orientation comes back";
    EXPECT_EQ(slotStems(f), QStringList({"a", "blank", "blank", "blank"})) << "the task is untouched";
}

// All 20 words: seven pages, three rows each and two on the last; the last word stays.
TEST_F(zeilenturm2_print, AllWordsPrintThreeRowsAPageOnSevenPages)
{
    Form1* f = start(QString());
    print(f, true);
    EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
    ASSERT_EQ(rec->jobs.size(), 1u);
    const auto& pages = rec->jobs[0].pages;
    ASSERT_EQ(pages.size(), 7u);
    // Tops of the three rows on a page. Within each row the picture starts 0.8 below the sounds,
    // and rows are 6.1 and then 6.0 apart.
    const double pictureY[3] = {3.0, 9.1, 15.1}, soundY[3] = {2.2, 8.3, 14.3};
    QStringList words;
    for (size_t page = 0; page < pages.size(); ++page) {
        const QStringList lines = pictures.Lines(pages[page]);
        // 20 words at three a page give six full pages of 15 lines and 2 words, 10 lines, on the
        // seventh.
        ASSERT_EQ(lines.size(), page < 6 ? 15 : 10);
        for (int row = 0; row < lines.size() / 5; ++row) {
            // rowOf puts the word text before the position, so the first token of a row's first
            // line names the word.
            const QString word = lines[5 * row].section(' ', 0, 0);
            const auto& all = frame::TableWords();
            const auto it = std::find_if(all.begin(), all.end(), [&](const auto& w) { return w.text == word; });
            ASSERT_NE(it, all.end()) << word.toStdString();
            EXPECT_EQ(lines.mid(5 * row, 5), rowOf(*it, pictureY[row], soundY[row]));
            words << word;
        }
    }
    // 20 distinct names mean no word is printed twice or left out.
    EXPECT_EQ(QSet<QString>(words.begin(), words.end()).size(), 20);
    // The last printed word becomes the current word, and printing counts no task.
    EXPECT_EQ(RG().AktWort, words.last());
    EXPECT_TRUE(f->isEnabled());
    EXPECT_EQ(G().AufgabenZahl, 0);
}

TEST_F(zeilenturm2_print, ALandscapeThatDoesNotTakeGetsItsOwnMessage)
{
    // The printer refuses landscape, so the print must stop before any job is recorded.
    rec->fixedOrientation = vb::OrientPortrait;
    Form1* f = start(QString());
    print(f, false);
    EXPECT_EQ(messages, QStringList{kLandscapeError});
    EXPECT_TRUE(rec->jobs.empty());
    EXPECT_TRUE(f->isEnabled());
}

TEST_F(zeilenturm2_print, AMissingSoundPictureStopsThePrintAndLeavesTheTask)
{
    Form1* f = start(QString());
    choose(f, 4, 1);   // Maus
    click(f, 3);
    // A sound picture the screen has not loaded yet goes missing.
    QFile::remove(programDir + "/p.hbm");
    print(f, true);
    EXPECT_EQ(messages, QStringList{"Fehler beim Ausdruck!"});
    EXPECT_TRUE(rec->jobs.empty());
    // The caption comes back even when the print fails.
    EXPECT_EQ(f->Neues->Caption(), ">>>>>>>>>>>>>>>>>");
    EXPECT_TRUE(f->isEnabled());
    EXPECT_EQ(RG().AktWort, "Maus");
    EXPECT_EQ(slotStems(f), QStringList({"m", "blank", "blank", "blank"}));
    click(f, 1);
    // The task goes on: in Maus, button 1 holds position 2, so a click on it moves AktStelle from
    // 2 to 3.
    EXPECT_EQ(f->AktStelle, 3);
}

TEST_F(zeilenturm2_print, CancelPrintsNothing)
{
    Form1* f = start(QString());
    print(f, true, false);
    EXPECT_TRUE(rec->jobs.empty());
    EXPECT_TRUE(messages.isEmpty());
    // A cancelled print never touches the caption, so it stays empty.
    EXPECT_TRUE(f->Neues->Caption().isEmpty());
}

// All words into a real landscape A4 PDF, turned into pictures; KQ_KEEP_PDF keeps them.
TEST_F(zeilenturm2_print, AllWordsMakeASevenPageLandscapePdf)
{
    const testkit::PdfSheets pdf("zeilenturm2-woerter.pdf");
    Form1* f = start(QString());
    print(f, true);
    EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
    EXPECT_EQ(pdf.Pages(), 7);
    // 842 x 595 points is A4 turned to landscape.
    EXPECT_TRUE(pdf.PageSize().startsWith("842 x 595")) << pdf.PageSize().toStdString();
    const testkit::PdfPage page = pdf.Page(1, 40);
    ASSERT_FALSE(page.image.isNull());
    EXPECT_GT(page.image.width(), page.image.height());
    // Each row's first sound box is probed slightly inside its edges and must hold ink.
    for (double top : {2.2, 8.3, 14.3})
        EXPECT_GT(page.Ink(6.8, top + 0.5, 9.8, top + 3.5), 20) << "first sound at " << top;
    // The strip between the word picture and the first sound must stay blank for the whole height
    // of the page.
    EXPECT_EQ(page.Ink(5.1, 2.0, 6.4, 20.0), 0) << "paper between picture and sounds";
}

}  // namespace
