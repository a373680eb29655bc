// Zeichenkunde's worksheets as a teacher makes them: F6, "Drucken", the print-quality dialog
// answered by a script; then the pages the recording printer got, each sound picture named
// by its pixels and each letter with its font, the next-task button's captions, the task and
// the draw left behind, and a real PDF looked at as a picture.
#include "zeichenkundetest.h"

#include "picture.h"
#include "printbackends.h"
#include "printcheck.h"
#include "printer.h"
#include "readingdialogs.h"
#include "vbfiles.h"

#include <QFile>

#include <ostream>

namespace {

using namespace zeichenkundetest;
using testkit::At;
using zeichenkunde::Letters;

const QString kPrintError = "Fehler beim Ausdruck!";
const QString kPaperError = "Fehler beim Ausdruck! Falsches Papier; Sie benötigen Din A4 - Papier!";
const QString kOrientationError =
    "Fehler beim Ausdruck! Probleme beim Umstellen von Quer- auf Hochformat!";

class zeichenkunde_print : public ZeichenkundeTest {
protected:
    void SetUp() override
    {
        ZeichenkundeTest::SetUp();
        for (int n = 1; n <= Letters; ++n) {
            const QString stem = zeichenkunde::SoundStem(n);
            pictures.Add(stem, vb::LoadPictureFrom(programDir, stem + ".hbm"));
        }
        rec = testkit::UseRecordingPrinter(vb::PaperA4, vb::OrientLandscape);
    }

    // The teacher opens the teacher menu, asks for a worksheet and answers the dialog.
    void print(Form1* f, bool all, bool ok = true)
    {
        printWorksheet(f, all, ok, [](frame::ReadingQualitaet* q) {
            EXPECT_EQ(q->alle->text(), "Alle Wörter ( 11 Wörter, 3 Seiten )");
        });
    }

    void watchCaption(Form1* f)
    {
        testkit::OnEachDrawing("PaintPicture", [this, f] { captionsWhileDrawing.insert(f->Neues1->Caption()); });
    }

    QStringList sheet(const vb::PrintPage& page) const { return pictures.Lines(page); }

    // Every text of the page in Arial 66 bold.
    static void expectLetterFont(const vb::PrintPage& page)
    {
        for (const vb::PrintOp& op : page.ops) {
            if (op.text.isEmpty())
                continue;
            EXPECT_EQ(op.fontName, "Arial");
            EXPECT_EQ(op.fontSize, 66);
            EXPECT_TRUE(op.fontBold);
        }
    }

    vb::RecordingBackend* rec = nullptr;
    testkit::PictureNames pictures;
    QSet<QString> captionsWhileDrawing;
};

// The task on the screen: its sound picture and its letter, the task left as it was.
TEST_F(zeichenkunde_print, TheCurrentTaskPrintsItsPictureAndItsLetter)
{
    Form1* f = start(QString());
    f->klbchstb->DoClick();
    chooseWithPosition(f, 1, 1);   // a: its button shows the glyph, the sheet the letter
    answerWrong(f);
    const QStringList before = buttons(f);
    const QByteArray used = ReadFile(RG().ZufallDatei);
    watchCaption(f);

    print(f, false);
    EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
    ASSERT_EQ(rec->jobs.size(), 1u);
    const vb::PrintJob& job = rec->jobs[0];
    ASSERT_EQ(job.pages.size(), 1u);
    EXPECT_EQ(job.pages[0].orientation, vb::OrientPortrait);
    EXPECT_EQ(sheet(job.pages[0]), (QStringList{"a " + At(2.2, 4.0), "'a' " + At(7.7, 4.0)}));
    expectLetterFont(job.pages[0]);
    EXPECT_EQ(captionsWhileDrawing, QSet<QString>{"Drucke"});
    EXPECT_EQ(f->Neues1->Caption(), ">>>");
    testkit::ExpectPictureOverCaption(*f->Neues1);
    EXPECT_EQ(rec->orientation, vb::OrientLandscape) << "the printer's orientation comes back";
    EXPECT_EQ(buttons(f), before);
    EXPECT_FALSE(f->Bild3->isHidden());
    EXPECT_EQ(ReadFile(RG().ZufallDatei), used);
    EXPECT_TRUE(f->isEnabled());
}

// All letters of the mode: 4, 4 and 3 on three pages, 6 cm apart, each letter once beside its
// own sound picture; the last one stays as the task.
class zeichenkunde_printAll : public zeichenkunde_print, public ::testing::WithParamInterface<Mode> {};

TEST_P(zeichenkunde_printAll, ElevenLettersOnThreePages)
{
    const Mode mode = GetParam();
    Form1* f = start(QString());
    if (mode == Mode::Klein)
        f->klbchstb->DoClick();
    answerRight(f);
    watchCaption(f);
    print(f, true);
    EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
    ASSERT_EQ(rec->jobs.size(), 1u);
    const vb::PrintJob& job = rec->jobs[0];
    ASSERT_EQ(job.pages.size(), 3u) << "no empty fourth page";
    QStringList letters;
    for (size_t page = 0; page < job.pages.size(); ++page) {
        const QStringList lines = sheet(job.pages[page]);
        expectLetterFont(job.pages[page]);
        ASSERT_EQ(lines.size(), page < 2 ? 8 : 6);
        for (int slot = 0; slot < lines.size() / 2; ++slot) {
            SCOPED_TRACE(testing::Message() << "page " << page + 1 << " slot " << slot + 1);
            const double y = 2.2 + 6.0 * slot;
            const QString stem = lines[2 * slot].section(' ', 0, 0);
            const QString letter = mode == Mode::Gross ? stem.left(1).toUpper() + stem.mid(1) : stem;
            EXPECT_EQ(lines[2 * slot], stem + " " + At(2.2, y));
            EXPECT_EQ(lines[2 * slot + 1], "'" + letter + "' " + At(7.7, y));
            letters << letter;
        }
    }
    QStringList sorted = letters, all;
    for (int n = 1; n <= Letters; ++n)
        all << zeichenkunde::Letter(n, mode);
    sorted.sort();
    all.sort();
    EXPECT_EQ(sorted, all) << "every letter once";

    EXPECT_EQ(captionsWhileDrawing, QSet<QString>{"Drucke"});
    EXPECT_EQ(f->Neues1->Caption(), ">>>");
    EXPECT_TRUE(f->isEnabled());
    EXPECT_EQ(rec->orientation, vb::OrientLandscape);
    EXPECT_EQ(f->Modus(), mode);
    EXPECT_EQ(f->RichtigerBuchstabe(), letters.last());
    EXPECT_TRUE(f->Bild2->isHidden());
    EXPECT_EQ(ReadFile(RG().ZufallDatei).count('\n'), Letters);
    answerRight(f);
    ClickOn(mode == Mode::Gross ? f->Neues1 : f->Neues2);
    EXPECT_EQ(ReadFile(RG().ZufallDatei).count('\n'), 1) << "the next task begins a new round";
    EXPECT_EQ(G().AufgabenZahl, 1) << "neither the task before nor the printed letters were counted";
}

INSTANTIATE_TEST_SUITE_P(Modes, zeichenkunde_printAll, ::testing::Values(Mode::Gross, Mode::Klein),
                         [](const auto& info) { return info.param == Mode::Gross ? "Gross" : "Klein"; });

TEST_F(zeichenkunde_print, CancelOrTheCloseBoxPrintsNothing)
{
    Form1* f = start(QString());
    print(f, true, false);
    teacherPrints(f, [](frame::Qualitaet* d) { d->close(); });   // its close box
    EXPECT_TRUE(rec->jobs.empty());
    EXPECT_TRUE(f->Neues1->Caption().isEmpty());
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_EQ(rec->orientation, vb::OrientLandscape);
    EXPECT_EQ(RG().ProSeite, 4);
}

struct PrintFailure {
    const char* name;
    int paper;
    int fixedOrientation;
    int refusePicture;      // number of the call the printer refuses, when it draws a picture; 0 none
    bool noWorksheetFolder; // no printer, and the worksheet PDF can't be written
    QString message;
    QString caption;
};

std::ostream& operator<<(std::ostream& os, const PrintFailure& c) { return os << c.name; }

class zeichenkunde_printFailure : public zeichenkunde_print, public ::testing::WithParamInterface<PrintFailure> {};

// A failed run of all letters prints nothing at all and leaves the draw and the task on the
// screen as they were.
TEST_P(zeichenkunde_printFailure, ShowsItsMessageAndLeavesTheTaskAsItWas)
{
    const PrintFailure& c = GetParam();
    rec = testkit::MakePrinterFail(rec, c.paper, c.fixedOrientation, c.refusePicture, c.noWorksheetFolder);
    Form1* f = start(QString());
    f->klbchstb->DoClick();
    chooseWithPosition(f, 5, 2);   // l
    answerWrong(f);
    const QStringList before = buttons(f);
    const QByteArray used = ReadFile(RG().ZufallDatei);

    print(f, true);
    EXPECT_EQ(messages, QStringList{c.message});
    if (rec) {
        EXPECT_TRUE(rec->jobs.empty());
        EXPECT_EQ(rec->orientation, c.fixedOrientation ? c.fixedOrientation : vb::OrientLandscape);
    }
    EXPECT_EQ(f->Neues1->Caption(), c.caption);
    EXPECT_TRUE(f->isEnabled());
    EXPECT_EQ(buttons(f), before);
    EXPECT_EQ(soundShown(f), "l");
    EXPECT_EQ(f->RichtigePosition, 2);
    EXPECT_FALSE(f->Bild3->isHidden()) << "the cloud of the wrong click is still there";
    EXPECT_EQ(ReadFile(RG().ZufallDatei), used);

    answerRight(f);
    ClickOn(f->Neues2);
    EXPECT_EQ(G().FehlerZahl, 1);
    EXPECT_FALSE(vb::Ending());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, zeichenkunde_printFailure,
    ::testing::Values(
        PrintFailure{"LetterPaper", vb::PaperLetter, 0, 0, false, kPaperError, ""},
        PrintFailure{"StaysLandscape", vb::PaperA4, vb::OrientLandscape, 0, false, kOrientationError, ">>>"},
        PrintFailure{"RefusedOnPageTwo", vb::PaperA4, 0, 10, false, kPrintError, ">>>"},
        PrintFailure{"NoPrinterNoWorksheetFolder", vb::PaperA4, 0, 0, true, kPrintError, ">>>"}),
    [](const auto& info) { return std::string(info.param.name); });

// All capitals into a real A4 PDF, its first page turned into a picture and looked at: ink
// where the pictures and letters go, white paper between them. With KQ_KEEP_PDF set to a
// folder the PDF and its pages stay there.
TEST_F(zeichenkunde_print, AllLettersMakeAThreePageA4Pdf)
{
    const testkit::PdfSheets pdf("zeichenkunde-buchstaben.pdf");
    Form1* f = start(QString());
    print(f, true);
    EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
    EXPECT_EQ(pdf.Pages(), 3);
    EXPECT_TRUE(pdf.IsA4());
    const QString text = pdf.Text().remove(' ');
    EXPECT_EQ(text.size(), 13) << "eleven letters, Sch with three: " << text.toStdString();

    const testkit::PdfPage page = pdf.Page(1, 40);
    ASSERT_FALSE(page.image.isNull());
    for (int slot = 0; slot < 4; ++slot) {
        const double y = 2.2 + 6.0 * slot;
        EXPECT_GT(page.Ink(2.4, y + 0.2, 5.9, y + 3.7), 20) << "sound picture in slot " << slot + 1;
        EXPECT_GT(page.Ink(7.7, y, 12.0, y + 3.0), 20) << "letter in slot " << slot + 1;
        EXPECT_EQ(page.Ink(6.3, y, 7.5, y + 3.5), 0) << "paper between picture and letter";
    }
}

}  // namespace
