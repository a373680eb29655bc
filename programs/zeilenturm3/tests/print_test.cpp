// Zeilenturm3's worksheets as a teacher makes them: F6, "Drucken", the print-quality dialog
// answered by a script; then the pages the recording printer got, the pictures named by their
// pixels, the next-task button's captions, and a real PDF looked at as a picture.
#include "zeilenturm3test.h"

#include "picture.h"
#include "printbackends.h"
#include "printcheck.h"
#include "printer.h"
#include "printrun.h"
#include "readingdialogs.h"

#include <QFile>

namespace {

using namespace zeilenturm3test;
using testkit::At;

const QString kDone = QStringLiteral(">>>>>>>>>>>>>");

class zeilenturm3_print : public Zeilenturm3Test {
protected:
    void SetUp() override
    {
        Zeilenturm3Test::SetUp();
        for (const auto& w : frame::TableWords())
            pictures.Add(w.text, vb::LoadPictureFrom(programDir, w.picture + ".hbm"));
        rec = testkit::UseRecordingPrinter(vb::PaperA4, vb::OrientPortrait);
    }

    void print(Form1* f, bool all, bool ok = true)
    {
        printWorksheet(f, all, ok, [](frame::ReadingQualitaet* q) {
            EXPECT_EQ(q->alle->text(), "Alle Wörter ( 20 Wörter, 4 Seiten )");
        });
    }

    vb::RecordingBackend* rec = nullptr;
    testkit::PictureNames pictures;
};

// The word on the form, chosen from the menu and half built, in capitals: one row at 4 cm.
TEST_F(zeilenturm3_print, TheCurrentWordPrintsAsTheFormShowsItAndStays)
{
    Form1* f = start(QString(), options(0, -1));
    choose(f, 1, 1);
    click(f, f->LautKnopf[1]);
    QSet<QString> captions;
    testkit::OnEachDrawing("Print", [&] { captions.insert(f->Neues->Caption()); });
    print(f, false);
    EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
    ASSERT_EQ(rec->jobs.size(), 1u);
    ASSERT_EQ(rec->jobs[0].pages.size(), 1u);
    const vb::PrintPage& page = rec->jobs[0].pages[0];
    EXPECT_EQ(page.orientation, vb::OrientPortrait);
    EXPECT_EQ(pictures.Lines(page), (QStringList{"Schaf " + At(2.2, 4.0), "'SCHAF' " + At(6.6, 4.0)}));
    const vb::PrintOp& word = page.ops.at(1);
    EXPECT_EQ(word.fontName, "Arial");
    EXPECT_EQ(word.fontSize, 48);
    EXPECT_TRUE(word.fontBold);
    EXPECT_EQ(captions, QSet<QString>{"Drucken ..."});
    EXPECT_EQ(f->Neues->Caption(), kDone);
    testkit::ExpectPictureOverCaption(*f->Neues);
    EXPECT_EQ(built(f), "SCH") << "the task is untouched";
    EXPECT_EQ(f->AktStelle, 2);
}

// All 20 words: four pages of five rows; "Schi" prints without its blanks; the last word
// stays as the task, uncounted.
TEST_F(zeilenturm3_print, AllWordsPrintFiveRowsAPageOnFourPages)
{
    Form1* f = start(QString());
    print(f, true);
    EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
    ASSERT_EQ(rec->jobs.size(), 1u);
    const auto& pages = rec->jobs[0].pages;
    ASSERT_EQ(pages.size(), 4u);
    QStringList words;
    for (const vb::PrintPage& page : pages) {
        const QStringList lines = pictures.Lines(page);
        ASSERT_EQ(lines.size(), 10);
        for (int row = 0; row < 5; ++row) {
            const double y = 2.2 + 5.0 * row;
            const QString word = lines[2 * row].section(' ', 0, 0);
            EXPECT_EQ(lines[2 * row], word + " " + At(2.2, y));
            EXPECT_EQ(lines[2 * row + 1], "'" + word + "' " + At(6.6, y));
            words << word;
        }
    }
    EXPECT_EQ(QSet<QString>(words.begin(), words.end()).size(), 20);
    EXPECT_TRUE(words.contains("Schi"));
    EXPECT_EQ(RG().AktWort, words.last());
    EXPECT_TRUE(f->isEnabled());
    EXPECT_EQ(G().AufgabenZahl, 0);
    EXPECT_EQ(f->Neues->Caption(), kDone);
}

TEST_F(zeilenturm3_print, CancelPrintsNothingAndLeavesTheButton)
{
    Form1* f = start(QString());
    print(f, true, false);
    EXPECT_TRUE(rec->jobs.empty());
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_TRUE(f->Neues->Caption().isEmpty());
}

struct PrintFailure {
    const char* name;
    int paper, fixedOrientation;
    bool missingPictures, noWorksheetFolder;
    QString message, caption;   // the next-task button's caption after the run
};

void PrintTo(const PrintFailure& c, std::ostream* os) { *os << c.name; }

class zeilenturm3_printFailure : public zeilenturm3_print, public testing::WithParamInterface<PrintFailure> {};

// A run of all words that fails prints nothing, shows its message and puts the half-built
// task and the draw back; the paper check comes before anything is changed.
TEST_P(zeilenturm3_printFailure, ShowsItsMessageAndLeavesTheTaskAsItWas)
{
    const PrintFailure& c = GetParam();
    rec = testkit::MakePrinterFail(rec, c.paper, c.fixedOrientation, 0, c.noWorksheetFolder);
    Form1* f = start(QString());
    choose(f, 4, 1);   // Maus
    click(f, 3);
    const QByteArray used = ReadFile(RG().ZufallDatei);
    if (c.missingPictures)
        for (int w = 1; w <= frame::TableWordCount; ++w)
            if (w != 4)
                QFile::remove(programDir + "/" + frame::TableWordAt(w).picture + ".hbm");
    print(f, true);
    EXPECT_EQ(messages, QStringList{c.message});
    if (rec)
        EXPECT_TRUE(rec->jobs.empty());
    EXPECT_EQ(f->Neues->Caption(), c.caption);
    EXPECT_TRUE(f->isEnabled());
    EXPECT_FALSE(vb::Ending());
    EXPECT_EQ(RG().AktWort, "Maus");
    EXPECT_EQ(built(f), "M");
    EXPECT_EQ(ReadFile(RG().ZufallDatei), used);
    click(f, 1);
    EXPECT_EQ(built(f), "M<a>");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, zeilenturm3_printFailure,
    testing::Values(PrintFailure{"LetterPaper", vb::PaperLetter, 0, false, false, frame::kPaperError, ""},
                    PrintFailure{"StaysLandscape", vb::PaperA4, vb::OrientLandscape, false, false,
                                 frame::kOrientationError, kDone},
                    PrintFailure{"MissingWordPictures", vb::PaperA4, 0, true, false, frame::kPrintError, kDone},
                    PrintFailure{"NoPrinterNoWorksheetFolder", vb::PaperA4, 0, false, true, frame::kPrintError,
                                 kDone}),
    [](const auto& info) { return std::string(info.param.name); });

// All words into a real A4 PDF, turned into pictures; KQ_KEEP_PDF keeps them.
TEST_F(zeilenturm3_print, AllWordsMakeAFourPageA4Pdf)
{
    const testkit::PdfSheets pdf("zeilenturm3-woerter.pdf");
    Form1* f = start(QString(), options(0, -1));
    print(f, true);
    EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
    EXPECT_EQ(pdf.Pages(), 4);
    EXPECT_TRUE(pdf.PageSize().startsWith("595 x 842")) << pdf.PageSize().toStdString();
    const QString text = pdf.Text();
    EXPECT_TRUE(text.contains("SCHIFF")) << text.toStdString();
    const testkit::PdfPage page = pdf.Page(1, 40);
    ASSERT_FALSE(page.image.isNull());
    for (double top : {2.2, 7.2, 12.2, 17.2, 22.2}) {
        EXPECT_GT(page.Ink(2.2, top, 4.8, top + 2.6), 20) << "picture at " << top;
        EXPECT_GT(page.Ink(6.6, top, 12.0, top + 1.8), 20) << "word at " << top;
    }
}

}  // namespace
