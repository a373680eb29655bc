// Ankunft's worksheets as a teacher prints them: F6, "Drucken", the print-quality dialog
// answered by a script; then the four pages the recording printer got, item by item in
// centimetres, the scene on the screen afterwards, and a real PDF read back with poppler.
#include "fixture.h"
#include "picture.h"
#include "printbackends.h"
#include "printcheck.h"
#include "printer.h"
#include "qualitaet.h"

#include <QDir>
#include <QFile>

#include <algorithm>

namespace {

using frame::G;
using namespace ankunft;
using testkit::At;

const QString kPrintError = "Fehler beim Ausdruck!";
const QString kPaperError = "Fehler beim Ausdruck! Falsches Papier; Sie benötigen Din A4 - Papier!";
const QString kOrientationError = "Fehler beim Ausdruck! Probleme beim Umstellen von Quer- auf Hochformat!";

// The seat places on paper as the print layout gives them, relative to the bus's top edge.
const double kSeatX[5] = {4.270001632653, 5.96333714285728, 7.65667265306144, 9.3500081632656,
                          11.04334367346976};
const double kSeatY[2] = {1.058334693878, 2.540003265306};

// One bus of the sheet as sheet() lists it.
QStringList expectedBus(int n, double mk)
{
    QStringList items{"bus " + At(3.0, mk)};
    for (int k = 1; k <= n; ++k)
        items << QStringLiteral("M%1 ").arg(k) + At(kSeatX[(k - 1) % 5], mk + kSeatY[k > 5]);
    items << QStringLiteral("' %1 ' ").arg(n) + At(16.0, mk + 1.8);
    return items;
}

class ankunft_print : public AnkunftTest {
protected:
    void SetUp() override
    {
        AnkunftTest::SetUp();
        // Every picture a sheet draws, to name what the printer got.
        QStringList names{"bus.b1h", "Mrot.drk"};
        for (int k = 1; k <= 10; ++k)
            names << QStringLiteral("M%1.b1h").arg(k);
        for (const QString& n : names)
            pictures.Add(n.section('.', 0, 0), vb::LoadPictureFrom(programDir, n));
        rec = vb::Printer().Recording();
        ASSERT_NE(rec, nullptr);
    }

    // A printer of another kind than the default recorder.
    void usePrinter(int paper, int orientation, int fixedOrientation = 0)
    {
        rec = testkit::UseRecordingPrinter(paper, orientation, fixedOrientation);
    }

    // A page as a list of "picture x,y" and "'text' x,y", in cm.
    QStringList sheet(const vb::PrintPage& page) const
    {
        for (const vb::PrintOp& op : page.ops)
            if (op.kind == vb::PrintOp::Kind::Text)
                EXPECT_TRUE(op.fontName == "Arial" && op.fontSize == 44 && op.fontBold) << op.text.toStdString();
        return pictures.Lines(page);
    }

    void printAll(Form1* f)
    {
        teacherPrints(f, [](frame::Qualitaet* d) { ClickOn(d->Command1); });
    }

    // Seats 2, 5, 7 and 9 taken, six figures waiting, the wrong mark shown.
    void midTaskScene(Form1* f)
    {
        for (int i : {2, 5, 7, 9})
            MouseDrag(f->Männle[i], f->Bild[i]);
        f->Falsch->show();
    }

    static void expectSceneUnchanged(Form1* f, int soll)
    {
        expectSceneShown(f);
        EXPECT_EQ(seated(f), 4);
        for (int i : {2, 5, 7, 9})
            EXPECT_EQ(f->Bild[i]->Tag, "6") << i;
        EXPECT_EQ(f->SollZahl, soll);
        EXPECT_EQ(f->Ergebnis->Caption(), QString::number(soll));
        EXPECT_FALSE(f->Falsch->isHidden());
        EXPECT_TRUE(f->Richtig->isHidden());
        EXPECT_TRUE(f->isEnabled());
    }

    vb::RecordingBackend* rec = nullptr;
    testkit::PictureNames pictures;
};

TEST_F(ankunft_print, FourPagesOfBusesWithNoneToTenFiguresEachItemAtItsPlace)
{
    Form1* f = start();
    midTaskScene(f);
    const int soll = f->SollZahl;
    usePrinter(vb::PaperA4, vb::OrientLandscape);
    bool allShown = false, currentHidden = false, listHidden = false;
    QString caption;
    teacherPrints(f, [&](frame::Qualitaet* d) {
        allShown = d->alle->isVisible() && d->alle->Value();
        currentHidden = d->aktuelle->isHidden();
        listHidden = d->Auswahl->isHidden();
        caption = d->alle->text();
        ClickOn(d->Command1);
    });
    EXPECT_TRUE(allShown);
    EXPECT_TRUE(currentHidden);
    EXPECT_TRUE(listHidden);
    EXPECT_EQ(caption, "10 Figuren + Bus       (0 bis 10), 4 Seiten");

    EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
    ASSERT_EQ(rec->jobs.size(), 1u);
    const vb::PrintJob& job = rec->jobs[0];
    ASSERT_EQ(job.pages.size(), 4u);
    QStringList row;
    for (int k = 1; k <= 10; ++k)
        row << "Mrot " + At(3.0 + 1.5 * (k - 1), 2.0);
    EXPECT_EQ(sheet(job.pages[0]), row + expectedBus(0, 6) + expectedBus(1, 14) + expectedBus(2, 22));
    EXPECT_EQ(sheet(job.pages[1]), expectedBus(3, 6) + expectedBus(4, 14) + expectedBus(5, 22));
    EXPECT_EQ(sheet(job.pages[2]), expectedBus(6, 6) + expectedBus(7, 14) + expectedBus(8, 22));
    EXPECT_EQ(sheet(job.pages[3]), expectedBus(9, 6) + expectedBus(10, 14));
    for (const vb::PrintPage& page : job.pages)
        EXPECT_EQ(page.orientation, vb::OrientPortrait);
    // Spot checks straight from the layout: the bus for 7 fills the upper row and two below.
    const QStringList seven = sheet(job.pages[2]);
    EXPECT_TRUE(seven.contains("M5 " + At(11.0433, 15.0583)));
    EXPECT_TRUE(seven.contains("M7 " + At(5.9633, 16.5400)));
    EXPECT_FALSE(seven.contains("M8 " + At(7.6567, 16.5400)));
    EXPECT_TRUE(seven.contains("' 7 ' " + At(16.0, 15.8)));

    // The printer is in landscape again; the screen shows the child's scene, the form works.
    EXPECT_EQ(vb::Printer().Orientation(), vb::OrientLandscape);
    expectSceneUnchanged(f, soll);
}

struct RefusalCase {
    const char* name;
    int paper;
    int fixedOrientation;       // 0: the driver turns as asked
    const char* answer;         // "OK", "Abbrechen" or "close box"
    const char* message;        // "" none
};

std::ostream& operator<<(std::ostream& os, const RefusalCase& c)
{
    std::string name = c.name;
    std::replace(name.begin(), name.end(), ' ', '_');
    return os << name;
}

class ankunft_refusal : public ankunft_print, public ::testing::WithParamInterface<RefusalCase> {};

// Nothing comes out, the scene stays as it was and the form takes input again.
TEST_P(ankunft_refusal, NothingIsPrintedAndTheSceneStays)
{
    const RefusalCase c = GetParam();
    Form1* f = start();
    midTaskScene(f);
    const int soll = f->SollZahl;
    usePrinter(c.paper, vb::OrientPortrait, c.fixedOrientation);
    const std::string answer = c.answer;
    teacherPrints(f, [answer](frame::Qualitaet* d) {
        if (answer == "OK")
            ClickOn(d->Command1);
        else if (answer == "Abbrechen")
            ClickOn(d->Command2);
        else
            d->close();
    });
    EXPECT_EQ(messages, c.message[0] ? QStringList{QString::fromUtf8(c.message)} : QStringList{});
    EXPECT_TRUE(rec->jobs.empty());
    expectSceneUnchanged(f, soll);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ankunft_refusal,
    ::testing::Values(RefusalCase{"cancel", vb::PaperA4, 0, "Abbrechen", ""},
                      RefusalCase{"close box", vb::PaperA4, 0, "close box", ""},
                      RefusalCase{"letter paper", vb::PaperLetter, 0, "OK",
                                  "Fehler beim Ausdruck! Falsches Papier; Sie benötigen Din A4 - Papier!"},
                      RefusalCase{"landscape only", vb::PaperA4, vb::OrientLandscape, "OK",
                                  "Fehler beim Ausdruck! Probleme beim Umstellen von Quer- auf Hochformat!"}));

// A run that fails part-way is thrown away whole; the scene, the form and the printer's
// orientation come back, and the next run prints cleanly.
class ankunft_failure : public ankunft_print, public ::testing::WithParamInterface<const char*> {};

TEST_P(ankunft_failure, DiscardsTheJobAndRestoresTheScene)
{
    const std::string cause = GetParam();
    Form1* f = start();
    midTaskScene(f);
    const int soll = f->SollZahl;
    usePrinter(vb::PaperA4, vb::OrientLandscape);
    QFile::copy(programDir + "/Mrot.drk", programDir + "/Mrot.keep");
    if (cause == "print picture missing")
        QFile::remove(programDir + "/Mrot.drk");
    bool enabledWhileDrawing = false;
    int breaks = 0;
    vb::Printer().SetRefuseHook([&](const char* call, int) {
        const std::string c = call;
        if (c == "PaintPicture")
            enabledWhileDrawing = enabledWhileDrawing || f->isEnabled();
        breaks += c == "NewPage";
        return (cause == "printer fails on page 3" && c == "NewPage" && breaks == 2) ||
               (cause == "printer fails at the end" && c == "EndDoc");
    });
    printAll(f);
    EXPECT_EQ(messages, QStringList{kPrintError});
    EXPECT_FALSE(enabledWhileDrawing);
    EXPECT_TRUE(rec->jobs.empty());
    EXPECT_FALSE(vb::Printer().JobOpen());
    EXPECT_EQ(vb::Printer().Orientation(), vb::OrientLandscape);
    expectSceneUnchanged(f, soll);

    vb::Printer().SetRefuseHook(nullptr);
    QFile::copy(programDir + "/Mrot.keep", programDir + "/Mrot.drk");
    messages.clear();
    printAll(f);
    EXPECT_TRUE(messages.isEmpty());
    ASSERT_EQ(rec->jobs.size(), 1u);
    EXPECT_EQ(rec->jobs[0].pages.size(), 4u);
    expectSceneUnchanged(f, soll);
}

INSTANTIATE_TEST_SUITE_P(Causes, ankunft_failure,
                         ::testing::Values("print picture missing", "printer fails on page 3",
                                           "printer fails at the end"),
                         [](const auto& info) {
                             std::string n = info.param;
                             std::replace(n.begin(), n.end(), ' ', '_');
                             return n;
                         });

// The sheets into a real A4 PDF, read back with poppler and turned into PNG pages. With
// KQ_KEEP_PDF set to a folder the PDF and the pages stay there to be looked at.
TEST_F(ankunft_print, TheSheetsMakeAFourPageA4Pdf)
{
    Form1* f = start();
    const testkit::PdfSheets pdf("ankunft-busse.pdf");
    printAll(f);
    EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
    EXPECT_EQ(pdf.Pages(), 4);
    EXPECT_TRUE(pdf.IsA4());
    EXPECT_EQ(pdf.Text(1), "0 1 2");
    EXPECT_EQ(pdf.Text(2), "3 4 5");
    EXPECT_EQ(pdf.Text(3), "6 7 8");
    EXPECT_EQ(pdf.Text(4), "9 10");
    EXPECT_FALSE(pdf.Page(1, 50).image.isNull());
}

}  // namespace
