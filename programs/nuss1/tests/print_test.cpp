// Nuss1's worksheets as a teacher prints them: F6, "Drucken", the print-quality dialog
// answered by a script; then the pages the recording printer got, item by item in
// centimetres, and a real PDF looked at as a picture.
#include "nuss1test.h"
#include "picture.h"
#include "printbackends.h"
#include "printcheck.h"
#include "printer.h"
#include "printrun.h"
#include "qualitaet.h"

#include <QImage>

namespace {

using namespace nuss1test;
using testkit::At;

class nuss1_print : public Nuss1Test {
protected:
    void SetUp() override
    {
        Nuss1Test::SetUp();
        for (const char* set : {".nzh", ".nzl"}) {
            for (int t = 1; t <= TaskCount; ++t) {
                const QString file = QLatin1String(TaskAt(t).stem) + set;
                pictures.Add(file, vb::LoadPictureFrom(programDir, file));
            }
        }
        rec = testkit::UseRecordingPrinter(vb::PaperA4, vb::OrientLandscape);
    }

    QStringList sheet(const vb::PrintPage& page) const { return pictures.Lines(page); }

    static frame::Qualitaet* dialog(vb::Form* f) { return static_cast<frame::Qualitaet*>(f); }

    // The dialog answered with OK, for the task on the screen or all pictures of its kind.
    void print(Form1* f, bool all)
    {
        AnswerModal([all](vb::Form* d) {
            EXPECT_TRUE(dialog(d)->aktuelle->Value());
            EXPECT_EQ(dialog(d)->alle->text(), "alle Bilder dieser Obstart");
            EXPECT_TRUE(dialog(d)->Auswahl->isHidden());
            if (all)
                ClickOn(dialog(d)->alle);
            ClickOn(dialog(d)->Command1);
        });
        teacherPrints(f);
    }

    // The one page of the one job printed.
    QStringList onlyPage() const
    {
        EXPECT_EQ(rec->jobs.size(), 1u);
        if (rec->jobs.size() != 1 || rec->jobs[0].pages.size() != 1) {
            ADD_FAILURE() << "not one page";
            return {};
        }
        EXPECT_EQ(rec->jobs[0].pages[0].orientation, vb::OrientPortrait);
        return sheet(rec->jobs[0].pages[0]);
    }

    vb::RecordingBackend* rec = nullptr;
    testkit::PictureNames pictures;
};

// ---- the current task -------------------------------------------------------------------

struct CurrentCase {
    int farbtiefe;
    int task;
    const char* picture;
    const char* number;
};

std::ostream& operator<<(std::ostream& os, const CurrentCase& c) { return os << c.picture; }

class nuss1_current : public nuss1_print, public ::testing::WithParamInterface<CurrentCase> {};

// The picture on the screen at its own size with its number; the child's answer is not
// printed, and the task and the protocol stay as they were.
TEST_P(nuss1_current, PrintsThePictureOnTheScreenAndItsNumber)
{
    const CurrentCase c = GetParam();
    frame::MathOptions o = options();
    o.OptFarbtiefe = c.farbtiefe;
    Form1* f = start(QString(), Long, o);
    f->ShowTask(c.task);
    PressKey(f, Qt::Key_2);
    print(f, false);
    EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
    EXPECT_EQ(onlyPage(), (QStringList{QString(c.picture) + " " + At(3, 3), QString("'") + c.number + "' " + At(8, 4)}));
    const vb::PrintOp& number = rec->jobs.at(0).pages.at(0).ops.at(1);
    EXPECT_EQ(number.fontName, "Arial");
    EXPECT_EQ(number.fontSize, 22);
    EXPECT_TRUE(number.fontBold);
    EXPECT_EQ(vb::Printer().Orientation(), vb::OrientLandscape);
    EXPECT_TRUE(f->isEnabled());
    EXPECT_EQ(f->Ergebnis->Caption(), "2");
    EXPECT_EQ(G().AufgabenZahl, 0);
}

INSTANTIATE_TEST_SUITE_P(Tasks, nuss1_current,
                         ::testing::Values(CurrentCase{1, 16, "Zitrus4.nzl", " 4 "},
                                           CurrentCase{2, 16, "Zitrus4.nzh", " 4 "},
                                           CurrentCase{2, 1, "Apfel1.nzh", " 1 "}));

// ---- all pictures of a kind -------------------------------------------------------------

struct KindCase {
    int task;
    QStringList lines;
};

TEST_F(nuss1_print, AllPicturesOfTheKindGoOneBelowTheOtherInTheHighColourSet)
{
    const auto rows = [](const char* stem, int first, int last) {
        QStringList lines;
        for (int n = first, r = 1; n <= last; ++n, ++r) {
            lines << QStringLiteral("%1%2.nzh ").arg(stem).arg(n) + At(3, 4 * r - 1);
            lines << QStringLiteral("'%1' ").arg(n) + At(8, 4 * r);
        }
        return lines;
    };
    const KindCase cases[] = {
        {4, rows("Apfel", 1, 6)},     // asked for as "apfel4.nzh"
        {8, rows("Erdb", 1, 6)},
        {13, rows("Zitrus", 1, 6)},
        {20, rows("Banane", 2, 5) << "'Bei Bananen 1 und 6 nicht verfügbar!' " + At(3, 20)},
    };
    frame::MathOptions o = options();
    o.OptFarbtiefe = 1;   // the screen shows the low-colour set
    Form1* f = start(QString(), Long, o);
    for (const KindCase& c : cases) {
        SCOPED_TRACE(c.task);
        rec->jobs.clear();
        f->ShowTask(c.task);
        print(f, true);
        EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
        EXPECT_EQ(onlyPage(), c.lines);
        EXPECT_TRUE(f->biltmp->isHidden());
    }
    // The dialog opens with "Aktuelle Aufgabe" again after an all-pictures job.
    rec->jobs.clear();
    print(f, false);
    EXPECT_EQ(onlyPage().size(), 2);
}

// A picture missing in the middle of the sheet: nothing goes to the paper, the teacher is
// told, the printer gets its orientation back and the child goes on. (The screen shows the
// low-colour set; the sheet's own set is only read when it prints.)
TEST_F(nuss1_print, AMissingPictureDiscardsTheWholeSheet)
{
    frame::MathOptions o = options();
    o.OptFarbtiefe = 1;
    Form1* f = start(QString(), Long, o);
    QFile::remove(programDir + "/Erdb4.nzh");
    f->ShowTask(9);
    print(f, true);
    EXPECT_EQ(messages, QStringList{frame::kPrintError});
    EXPECT_TRUE(rec->jobs.empty());
    ASSERT_EQ(rec->discarded.size(), 1u);
    EXPECT_FALSE(vb::Printer().JobOpen());
    EXPECT_EQ(vb::Printer().Orientation(), vb::OrientLandscape);
    EXPECT_TRUE(f->isEnabled());
    PressKey(f, Qt::Key_3);
    EXPECT_FALSE(f->Richtig->isHidden());
}

// ---- no print ---------------------------------------------------------------------------

TEST_F(nuss1_print, CancelCloseBoxAndOtherPaperPrintNothing)
{
    Form1* f = start(QString(), Long);
    AnswerModal([](vb::Form* d) { ClickOn(dialog(d)->Command2); });
    teacherPrints(f);
    AnswerModal([](vb::Form* d) {
        ClickOn(dialog(d)->alle);
        d->close();
    });
    teacherPrints(f);
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_TRUE(rec->jobs.empty());
    EXPECT_FALSE(vb::Printer().JobOpen());

    rec->paperSize = vb::PaperLetter;
    print(f, false);
    EXPECT_EQ(messages, QStringList{frame::kPaperError});
    EXPECT_TRUE(rec->jobs.empty());
    EXPECT_TRUE(f->isEnabled());
}

// Before the first task of the flash display there is nothing to print: no empty page, no
// " 0 ", and the teacher is told why.
TEST_F(nuss1_print, BeforeTheFirstFlashTaskNothingIsPrinted)
{
    Form1* f = start(QString(), Flash);
    teacherPrints(f);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith("Es gibt noch keine Aufgabe")) << messages[0].toStdString();
    EXPECT_TRUE(rec->jobs.empty());
    EXPECT_TRUE(rec->discarded.empty());
    EXPECT_EQ(f->Ergebnis->Caption(), " ");

    // After the arrow the hidden picture prints as well.
    ClickOn(f->Neues);
    clock.Advance(2200);
    print(f, false);
    EXPECT_EQ(onlyPage().first(), f->BildName + ".nzh " + At(3, 3));
}

// ---- a real PDF -------------------------------------------------------------------------

// The banana sheet into a real A4 PDF, its page turned into a picture and looked at: yellow
// where the four pictures go, the numbers and the note in the text. With KQ_KEEP_PDF set to
// a folder the PDF and its page stay there.
TEST_F(nuss1_print, TheBananaSheetMakesAnA4Pdf)
{
    Form1* f = start(QString(), Long);
    const testkit::PdfSheets pdf("nuss1-bananen.pdf");
    f->ShowTask(21);
    print(f, true);
    EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
    EXPECT_EQ(pdf.Pages(), 1);
    EXPECT_TRUE(pdf.IsA4());
    const QString text = pdf.Text();
    EXPECT_EQ(text, "2 3 4 5 Bei Bananen 1 und 6 nicht verfügbar!");

    // 40 dpi: one centimetre is 15.75 pixels; the PDF's printable area starts 0.5 cm in.
    const testkit::PdfPage page = pdf.Page(1, 40);
    ASSERT_FALSE(page.image.isNull());
    const auto yellowIn = [&page](double x0, double y0, double x1, double y1) {
        return page.Count(x0, y0, x1, y1, [](const QColor& c) { return c.red() > 180 && c.green() > 150 && c.blue() < 100; });
    };
    for (int r = 1; r <= 4; ++r)
        EXPECT_GT(yellowIn(3, 4 * r - 1, 7.5, 4 * r + 2), 20) << "row " << r;
    EXPECT_EQ(yellowIn(3, 21, 12, 28), 0) << "nothing below the note";
}

}  // namespace
