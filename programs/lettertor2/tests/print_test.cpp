// Lettertor2's worksheets as a teacher makes them: F6, "Drucken", the print-quality dialog
// answered by a script; then the pages the recording printer got, item by item in
// centimetres with each picture named by its pixels, the next-task button's captions, the
// task and the draw left behind, and a real PDF looked at as a picture.
#include "lettertor2test.h"

#include "picture.h"
#include "printbackends.h"
#include "printcheck.h"
#include "printer.h"
#include "readingdialogs.h"
#include "vbfiles.h"

#include <QFile>

#include <ostream>

namespace {

using namespace lettertor2test;
using lettertor2::Words;
using testkit::At;

const QString kPrintError = "Fehler beim Ausdruck!";
const QString kPaperError = "Fehler beim Ausdruck! Falsches Papier; Sie benötigen Din A4 - Papier!";
const QString kOrientationError =
    "Fehler beim Ausdruck! Probleme beim Umstellen von Quer- auf Hochformat!";

class lettertor2_print : public Lettertor2Test {
protected:
    void SetUp() override
    {
        Lettertor2Test::SetUp();
        for (int n = 1; n <= Words; ++n)
            pictures.Add(lettertor2::Word(n), vb::LoadPictureFrom(programDir, lettertor2::WordPicture(n)));
        for (const QString& stem : kCardStems)
            pictures.Add(stem + ".hbm", vb::LoadPictureFrom(programDir, stem + ".hbm"));
        rec = testkit::UseRecordingPrinter(vb::PaperA4, vb::OrientLandscape);
    }

    // The teacher opens the teacher menu, asks for a worksheet and answers the dialog.
    void print(Form1* f, bool all, bool ok = true)
    {
        printWorksheet(f, all, ok, [](frame::ReadingQualitaet* q) {
            EXPECT_EQ(q->aktuelle->text(), "Aktuelles Wort");
            EXPECT_EQ(q->alle->text(), "Alle Wörter ( 19 Wörter, 4 Seiten )");
        });
    }

    // The next-task button's caption whenever a picture is drawn.
    void watchCaption(Form1* f)
    {
        testkit::OnEachDrawing("PaintPicture", [this, f] { captionsWhileDrawing.insert(f->Neues->Caption()); });
    }

    QStringList sheet(const vb::PrintPage& page) const { return pictures.Lines(page); }

    vb::RecordingBackend* rec = nullptr;
    testkit::PictureNames pictures;
    QSet<QString> captionsWhileDrawing;
};

// The word on the screen, its right row the second: the cards of Bild3 and Bild4 go beside
// the word picture, each at its own size.
TEST_F(lettertor2_print, TheCurrentWordPrintsItsPictureAndTheRightRowsCards)
{
    Form1* f = start(QString());
    chooseWithRightRow(f, 1, 2);   // Ampel
    answerWrong(f);
    const Scene before = readScene(f);
    const QByteArray used = ReadFile(RG().ZufallDatei);
    watchCaption(f);

    print(f, false);
    EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
    ASSERT_EQ(rec->jobs.size(), 1u);
    const vb::PrintJob& job = rec->jobs[0];
    ASSERT_EQ(job.pages.size(), 1u);
    EXPECT_EQ(job.pages[0].orientation, vb::OrientPortrait);
    EXPECT_EQ(sheet(job.pages[0]),
              (QStringList{"Ampel " + At(2.0, 4.3), "Aa.hbm " + At(6.0, 4.0), "Ma.hbm " + At(9.9, 4.0)}));
    for (const vb::PrintOp& op : job.pages[0].ops)
        EXPECT_NEAR(op.x2 - op.x, op.picture.width() * vb::CmPerPicturePixel, 1e-4);
    EXPECT_NEAR(job.pages[0].ops[1].x2 - job.pages[0].ops[1].x, 127 * vb::CmPerPicturePixel, 1e-4);
    EXPECT_EQ(job.colorMode, G().DruckFarbe);

    EXPECT_EQ(captionsWhileDrawing, QSet<QString>{"Drucke"});
    EXPECT_EQ(f->Neues->Caption(), ">>>>");
    testkit::ExpectPictureOverCaption(*f->Neues);
    EXPECT_EQ(rec->orientation, vb::OrientLandscape) << "the printer's orientation comes back";
    // The task, its cloud and the draw are as they were.
    EXPECT_EQ(readScene(f).card, before.card);
    EXPECT_FALSE(f->Bild8->isHidden());
    EXPECT_EQ(ReadFile(RG().ZufallDatei), used);
    EXPECT_TRUE(f->isEnabled());
}

// All words: four pages of 5, 5, 5 and 4, every word once with the two cards that begin it,
// 5 cm apart and the picture 0.3 cm below its cards; the last word stays as the task.
TEST_F(lettertor2_print, AllWordsPrintFiveAPageEachWithTheCardsThatBeginIt)
{
    Form1* f = start(QString());
    answerRight(f);
    watchCaption(f);
    print(f, true);
    EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
    ASSERT_EQ(rec->jobs.size(), 1u);
    const vb::PrintJob& job = rec->jobs[0];
    ASSERT_EQ(job.pages.size(), 4u) << "no empty fifth page";
    QStringList words;
    for (size_t page = 0; page < job.pages.size(); ++page) {
        const QStringList lines = sheet(job.pages[page]);
        ASSERT_EQ(lines.size(), page < 3 ? 15 : 12);
        for (int slot = 0; slot < lines.size() / 3; ++slot) {
            SCOPED_TRACE(testing::Message() << "page " << page + 1 << " slot " << slot + 1);
            const double top = 3.0 + 5.0 * slot;
            const QString word = lines[3 * slot].section(' ', 0, 0);
            const QString first = lines[3 * slot + 1].section(' ', 0, 0);
            const QString second = lines[3 * slot + 2].section(' ', 0, 0);
            EXPECT_EQ(lines[3 * slot], word + " " + At(4.4, top + 0.3));
            EXPECT_EQ(lines[3 * slot + 1], first + " " + At(9.9, top));
            EXPECT_EQ(lines[3 * slot + 2], second + " " + At(13.6, top));
            EXPECT_TRUE(spellsBeginning(word, first, second))
                << word.toStdString() << ": " << first.toStdString() << " " << second.toStdString();
            words << word;
        }
    }
    QStringList sorted = words, all;
    for (int n = 1; n <= Words; ++n)
        all << lettertor2::Word(n);
    sorted.sort();
    all.sort();
    EXPECT_EQ(sorted, all) << "every word once";

    EXPECT_EQ(captionsWhileDrawing, QSet<QString>{"Drucke"});
    EXPECT_EQ(f->Neues->Caption(), ">>>>");
    EXPECT_TRUE(f->isEnabled());
    EXPECT_EQ(rec->orientation, vb::OrientLandscape);
    // The last word printed is the task, unsolved; the draw's round is used up.
    EXPECT_EQ(lettertor2::Word(readScene(f).word), words.last());
    EXPECT_TRUE(f->Bild9->isHidden());
    EXPECT_EQ(ReadFile(RG().ZufallDatei).count('\n'), Words);
    answerRight(f);
    ClickOn(f->Neues);
    EXPECT_EQ(ReadFile(RG().ZufallDatei).count('\n'), 1) << "the next task begins a new round";
    EXPECT_EQ(G().AufgabenZahl, 1) << "neither the task before nor the printed words were counted";
}

TEST_F(lettertor2_print, CancelOrTheCloseBoxPrintsNothing)
{
    Form1* f = start(QString());
    print(f, true, false);
    teacherPrints(f, [](frame::Qualitaet* d) { d->close(); });   // its close box
    EXPECT_TRUE(rec->jobs.empty());
    EXPECT_TRUE(f->Neues->Caption().isEmpty());
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_EQ(rec->orientation, vb::OrientLandscape);
}

struct PrintFailure {
    const char* name;
    int paper;
    int fixedOrientation;
    int refusePicture;      // number of the drawing the printer refuses, 0 none
    bool missingPicture;    // a word picture not yet shown goes missing
    bool noWorksheetFolder; // no printer, and the worksheet PDF can't be written
    QString message;
    QString caption;
};

std::ostream& operator<<(std::ostream& os, const PrintFailure& c) { return os << c.name; }

class lettertor2_printFailure : public lettertor2_print, public ::testing::WithParamInterface<PrintFailure> {};

// A failed run of all words prints nothing at all and leaves the draw and the task on the
// screen as they were.
TEST_P(lettertor2_printFailure, ShowsItsMessageAndLeavesTheTaskAsItWas)
{
    const PrintFailure& c = GetParam();
    rec = testkit::MakePrinterFail(rec, c.paper, c.fixedOrientation, c.refusePicture, c.noWorksheetFolder);
    Form1* f = start(QString());
    const int firstWord = f->WortNummer;
    f->Wortauswahl[13]->DoClick();   // Segel
    answerWrong(f);
    const Scene before = readScene(f);
    const QByteArray used = ReadFile(RG().ZufallDatei);
    if (c.missingPicture) {
        const int gone = firstWord == 7 ? 8 : 7;
        ASSERT_TRUE(QFile::remove(programDir + "/" + lettertor2::WordPicture(gone)));
    }

    print(f, true);
    EXPECT_EQ(messages, QStringList{c.message});
    if (rec) {
        EXPECT_TRUE(rec->jobs.empty());
        EXPECT_EQ(rec->orientation, c.fixedOrientation ? c.fixedOrientation : vb::OrientLandscape);
    }
    EXPECT_EQ(f->Neues->Caption(), c.caption);
    EXPECT_TRUE(f->isEnabled());
    const Scene after = readScene(f);
    EXPECT_EQ(after.word, before.word);
    EXPECT_EQ(after.card, before.card);
    EXPECT_EQ(f->RichtigeReihe, before.rightRow);
    EXPECT_FALSE(f->Bild8->isHidden()) << "the cloud of the wrong click is still there";
    EXPECT_EQ(ReadFile(RG().ZufallDatei), used);

    // The child goes on with the task; it was wrong at the first try.
    answerRight(f);
    EXPECT_FALSE(f->Bild9->isHidden());
    ClickOn(f->Neues);
    EXPECT_EQ(G().FehlerZahl, 1);
    EXPECT_FALSE(vb::Ending());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, lettertor2_printFailure,
    ::testing::Values(
        PrintFailure{"LetterPaper", vb::PaperLetter, 0, 0, false, false, kPaperError, ""},
        PrintFailure{"StaysLandscape", vb::PaperA4, vb::OrientLandscape, 0, false, false, kOrientationError, ">>>>"},
        PrintFailure{"RefusedOnPageTwo", vb::PaperA4, 0, 17, false, false, kPrintError, ">>>>"},
        PrintFailure{"MissingWordPicture", vb::PaperA4, 0, 0, true, false, kPrintError, ">>>>"},
        PrintFailure{"NoPrinterNoWorksheetFolder", vb::PaperA4, 0, 0, false, true, kPrintError, ">>>>"}),
    [](const auto& info) { return std::string(info.param.name); });

// All words into a real A4 PDF, its first page turned into a picture and looked at: ink where
// the pictures and cards go, white paper between them. With KQ_KEEP_PDF set to a folder the
// PDF and its pages stay there.
TEST_F(lettertor2_print, AllWordsMakeAFourPageA4Pdf)
{
    const testkit::PdfSheets pdf("lettertor2-woerter.pdf");
    Form1* f = start(QString());
    print(f, true);
    EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
    EXPECT_EQ(pdf.Pages(), 4);
    EXPECT_TRUE(pdf.IsA4());

    // 40 dpi: one centimetre is 15.75 pixels; the PDF's printable area starts 0.5 cm in.
    const testkit::PdfPage page = pdf.Page(1, 40);
    ASSERT_FALSE(page.image.isNull());
    for (int slot = 0; slot < 5; ++slot) {
        const double top = 3.0 + 5.0 * slot;
        EXPECT_GT(page.Ink(4.6, top + 0.5, 6.8, top + 2.4), 20) << "word picture in slot " << slot + 1;
        EXPECT_GT(page.Ink(10.1, top + 0.2, 13.0, top + 3.1), 20) << "first card in slot " << slot + 1;
        EXPECT_GT(page.Ink(13.8, top + 0.2, 16.7, top + 3.1), 20) << "second card in slot " << slot + 1;
        EXPECT_EQ(page.Ink(7.3, top, 9.7, top + 3.3), 0) << "paper between picture and cards";
    }
    EXPECT_EQ(page.Ink(3, 28, 18, 29), 0) << "nothing below the fifth word";
}

// Run by hand with --gtest_also_run_disabled_tests: the dialog and the button's captions.
TEST_F(lettertor2_print, DISABLED_Screenshots)
{
    const QString dir = qEnvironmentVariable("LETTERTOR2_SHOTS", "/tmp");
    Form1* f = start(QString());
    vb::Printer().SetRefuseHook([f, dir](const char* call, int n) {
        if (QByteArray(call) == "PaintPicture" && n == 1)
            f->grab().save(dir + "/lettertor2_drucke.png");
        return false;
    });
    AnswerModal([dir](vb::Form* form) {
        auto* q = static_cast<frame::ReadingQualitaet*>(form);
        ClickOn(q->alle);
        form->grab().save(dir + "/lettertor2_dialog.png");
        ClickOn(q->Command1);
    });
    PressKey(f, Qt::Key_F6);
    f->Drucken->DoClick();
    ProcessEvents();
    f->grab().save(dir + "/lettertor2_gedruckt.png");
}

}  // namespace
