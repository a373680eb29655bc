// Klangkarten's worksheets printed from the teacher menu, on the recording printer and into a
// real PDF: the current word or all 20 words in landscape, each word's picture beside its row
// of sound pictures, three words a page.
#include "klangkartentest.h"
#include "printbackends.h"
#include "printcheck.h"
#include "printer.h"
#include "readingdialogs.h"

#include <ostream>

namespace {

using namespace klangkartentest;
using testkit::At;

const QString kBusy = QStringLiteral("Bin beim Drucken ...");
const QString kDone = QStringLiteral("> Nächstes Wort >");

class klangkarten_print : public KlangkartenTest {
protected:
    void SetUp() override
    {
        KlangkartenTest::SetUp();
        printer = testkit::UseRecordingPrinter(vb::PaperA4, vb::OrientPortrait);
    }

    // The teacher opens the teacher menu, asks for a worksheet and answers the dialog.
    void print(Form1* f, bool all, bool ok = true)
    {
        printWorksheet(f, all, ok, [](frame::ReadingQualitaet* q) {
            EXPECT_EQ(q->alle->text(), "Alle Wörter ( 20 Wörter, 7 Seiten )");
            EXPECT_TRUE(q->aktuelle->Value());
        });
    }

    // The printed pictures named by their stems.
    testkit::PictureNames names() const
    {
        testkit::PictureNames n;
        for (const QString& s : kSoundFiles)
            n.Add(s, QPixmap(programDir + '/' + s + ".hbm"));
        for (const QString& s : wordPictureStems())
            n.Add(s, QPixmap(programDir + '/' + s + ".hbm"));
        return n;
    }

    // A word's lines as the sheet should have them.
    static QStringList expectedLines(int word, float wordY, float soundY)
    {
        QStringList lines{WordPictureStem(word) + " " + At(2.2, wordY)};
        const float x[] = {6.6f, 10.6f, 14.6f, 18.6f};
        int p = 0;
        for (const QString& stem : SoundStems(word))
            lines << stem.toLower() + " " + At(x[p++], soundY);
        return lines;
    }

    vb::RecordingBackend* printer = nullptr;
};

TEST_F(klangkarten_print, TheCurrentWordPrintsItsPictureBesideItsSoundsInLandscape)
{
    Form1* f = start(QString());
    // The word's picture on the last button, as the teacher sees it on the screen.
    while (f->RichtigeTaste != 3)
        f->Wortauswahl_Click(18);   // Schi: two blanks
    answerWrong(f);
    QStringList captions;
    testkit::OnEachDrawing("PaintPicture", [&] { captions << f->Neues->Caption(); });
    print(f, false);
    EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
    ASSERT_EQ(printer->jobs.size(), 1u);
    const vb::PrintJob& job = printer->jobs[0];
    ASSERT_EQ(job.pages.size(), 1u);
    EXPECT_EQ(job.pages[0].orientation, vb::OrientLandscape);
    EXPECT_EQ(names().Lines(job.pages[0]), expectedLines(18, 4.0f, 3.3f));
    EXPECT_NEAR(job.pages[0].ops[1].x2 - job.pages[0].ops[1].x, 150 * 2.54 / 96, 1e-4) << "at its own size";
    EXPECT_EQ(captions.value(0), kBusy);

    EXPECT_EQ(printer->orientation, vb::OrientPortrait) << "the printer's orientation comes back";
    EXPECT_EQ(f->Neues->Caption(), kDone);
    testkit::ExpectPictureOverCaption(*f->Neues);
    EXPECT_EQ(f->WortNummer, 18) << "the task stays";
    EXPECT_FALSE(f->Bild9->isHidden());
    EXPECT_TRUE(f->isEnabled());
}

TEST_F(klangkarten_print, AllWordsPrintThreeAPageOnSevenPagesEachWordOnce)
{
    Form1* f = start(QString());
    answerRight(f);
    print(f, true);
    EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
    ASSERT_EQ(printer->jobs.size(), 1u);
    const vb::PrintJob& job = printer->jobs[0];
    ASSERT_EQ(job.pages.size(), 7u) << "6 pages of three, one of two, and no empty page";
    const testkit::PictureNames n = names();
    const float wordY[] = {3.0f, 9.1f, 15.1f}, soundY[] = {2.2f, 8.3f, 14.3f};
    std::vector<int> printed;
    for (size_t page = 0; page < job.pages.size(); ++page) {
        SCOPED_TRACE(page + 1);
        EXPECT_EQ(job.pages[page].orientation, vb::OrientLandscape);
        const QStringList lines = n.Lines(job.pages[page]);
        ASSERT_EQ(lines.size(), page < 6 ? 15 : 10);
        for (int row = 0; row < lines.size() / 5; ++row) {
            const int word = wordPictureStems().indexOf(lines[5 * row].section(' ', 0, 0)) + 1;
            ASSERT_GT(word, 0) << lines[5 * row].toStdString();
            EXPECT_EQ(lines.mid(5 * row, 5), expectedLines(word, wordY[row], soundY[row]));
            printed.push_back(word);
        }
    }
    std::vector<int> sorted = printed;
    std::sort(sorted.begin(), sorted.end());
    std::vector<int> all(Words);
    std::iota(all.begin(), all.end(), 1);
    EXPECT_EQ(sorted, all);

    // The screen shows the last word printed, unanswered; it counts like any task, and the
    // next task begins a new round of the draw.
    const Scene s = readScene(f);
    EXPECT_EQ(s.word, printed.back());
    EXPECT_TRUE(f->Bild8->isHidden());
    EXPECT_TRUE(f->isEnabled());
    EXPECT_EQ(f->Neues->Caption(), kDone);
    EXPECT_EQ(ReadFile(RG().ZufallDatei).count('\n'), Words);
    answerRight(f);
    ClickOn(f->Neues);
    EXPECT_EQ(G().AufgabenZahl, 1);
    EXPECT_EQ(ReadFile(RG().ZufallDatei).count('\n'), 1);
}

TEST_F(klangkarten_print, TheFormIsDisabledWhileAllWordsPrint)
{
    Form1* f = start(QString());
    std::vector<bool> enabled;
    testkit::OnEachDrawing("PaintPicture", [&] { enabled.push_back(f->isEnabled()); });
    print(f, true);
    ASSERT_FALSE(enabled.empty());
    EXPECT_EQ(std::count(enabled.begin(), enabled.end(), true), 0);
    EXPECT_TRUE(f->isEnabled());
}

TEST_F(klangkarten_print, CancelPrintsNothing)
{
    Form1* f = start(QString());
    print(f, true, false);
    EXPECT_TRUE(printer->jobs.empty());
    EXPECT_TRUE(f->Neues->Caption().isEmpty());
    EXPECT_TRUE(messages.isEmpty());
}

struct PrintFailure {
    const char* name;
    int paper;
    int fixedOrientation;
    int refusePicture;          // number of the drawing the printer refuses, 0 none
    const char* missingFile;    // a word picture gone while the words are set up
    const char* message;
    bool captionChanged;
};

std::ostream& operator<<(std::ostream& os, const PrintFailure& c) { return os << c.name; }

class klangkarten_printFailure : public klangkarten_print, public ::testing::WithParamInterface<PrintFailure> {};

// A failed run of all words prints nothing and leaves the printer, the draw and the task on
// the screen as they were.
TEST_P(klangkarten_printFailure, ShowsItsMessageAndLeavesEverythingAsItWas)
{
    const PrintFailure& c = GetParam();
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
    EXPECT_EQ(printer->orientation, vb::OrientPortrait);
    EXPECT_EQ(f->Neues->Caption(), c.captionChanged ? kDone : "");
    EXPECT_TRUE(f->isEnabled());
    const Scene after = readScene(f);
    EXPECT_EQ(after.word, before.word);
    EXPECT_EQ(after.buttons, before.buttons);
    EXPECT_FALSE(f->Bild9->isHidden()) << "the cross of the wrong click is still there";
    EXPECT_EQ(ReadFile(RG().ZufallDatei), used);

    answerRight(f);
    EXPECT_FALSE(f->Bild8->isHidden());
    EXPECT_FALSE(vb::Ending());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, klangkarten_printFailure,
    ::testing::Values(
        PrintFailure{"LetterPaper", vb::PaperLetter, 0, 0, "",
                     "Fehler beim Ausdruck! Falsches Papier; Sie benötigen Din A4 - Papier!", false},
        PrintFailure{"StaysPortrait", vb::PaperA4, vb::OrientPortrait, 0, "",
                     "Fehler beim Ausdruck! Probleme beim Umstellen von Hoch- auf Querformat!", true},
        PrintFailure{"RefusedOnPageTwo", vb::PaperA4, 0, 18, "", "Fehler beim Ausdruck!", true},
        PrintFailure{"MissingPicture", vb::PaperA4, 0, 0, "bild14.hbm", "Fehler beim Ausdruck!", true}),
    [](const auto& info) { return std::string(info.param.name); });

// The same worksheet as an A4 PDF in landscape, its first page turned into a PNG to look at.
TEST_F(klangkarten_print, AllWordsMakeASevenPageLandscapeA4Pdf)
{
    const testkit::PdfSheets pdf("klangkarten.pdf");
    Form1* f = start(QString());
    print(f, true);
    EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
    EXPECT_EQ(pdf.Pages(), 7);
    EXPECT_EQ(pdf.PageSize(), "842 x 595 pts (A4)");
    const testkit::PdfPage page = pdf.Page(1, 40);
    ASSERT_FALSE(page.image.isNull());
    EXPECT_GT(page.image.width(), page.image.height()) << "landscape";
}

}  // namespace
