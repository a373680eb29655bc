// Kraut's worksheet as a teacher prints it: F6, "Drucken", the print-quality dialog answered
// by a script; then the page the recording printer got, item by item in centimetres, the
// scene on the screen afterwards, and a real PDF read back with poppler.
#include "fixture.h"
#include "krautgeometry.h"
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
using namespace kraut;
using testkit::At;

const QString kPrintError = "Fehler beim Ausdruck!";

// The page as the layout gives it: the meadow, the eleven dandelions at 2 cm plus their
// pixels, the vases with their numbers below; `set` is the picture set of meadow and flowers.
QStringList expectedPage(const QString& set)
{
    QStringList items{"Wiese." + set + " " + At(2, 2)};
    const double xy[Flowers][2] = {{11.3133, 5.1750}, {10.6783, 2.4233}, {2.2117, 4.1167},
                                   {4.5400, 3.6933},  {4.7517, 6.2333},  {5.8100, 2.8467},
                                   {6.6567, 6.4450},  {10.2550, 7.5033}, {8.7733, 5.8100},
                                   {11.3133, 3.6933}, {6.2333, 3.9050}};
    for (int k = 1; k <= Flowers; ++k)
        items << QStringLiteral("Kr%1.%2 ").arg(k).arg(set) + At(xy[k - 1][0], xy[k - 1][1]);
    const double vase[7][2] = {{14.5, 3.5}, {2.0, 11.0}, {7.5, 11.0}, {13.0, 11.0},
                               {2.0, 20.0}, {7.5, 20.0}, {13.0, 20.0}};
    for (int n = 0; n <= 6; ++n) {
        items << QStringLiteral("Vase%1.krh ").arg(n) + At(vase[n][0], vase[n][1]);
        items << QStringLiteral("'%1' ").arg(n) + At(vase[n][0] + 1.3, vase[n][1] + 4.0);
    }
    return items;
}

class kraut_print : public KrautTest {
protected:
    void SetUp() override
    {
        KrautTest::SetUp();
        rec = vb::Printer().Recording();
        ASSERT_NE(rec, nullptr);
    }

    void usePrinter(int paper, int orientation, int fixedOrientation = 0)
    {
        rec = testkit::UseRecordingPrinter(paper, orientation, fixedOrientation);
    }

    // A page as "picture x,y" and "'text' x,y" lines, in cm; every text in the number font.
    // Pictures of both sets are named; where the two sets look alike, the expected set's name.
    QStringList sheet(const vb::PrintPage& page, const QString& set = "krh") const
    {
        for (const vb::PrintOp& op : page.ops)
            if (op.kind == vb::PrintOp::Kind::Text)
                EXPECT_TRUE(op.fontName == "Arial" && op.fontSize == 33 && op.fontBold) << op.text.toStdString();
        testkit::PictureNames pictures;
        const QString other = set == "krh" ? "krl" : "krh";
        for (const QString& s : {set, other}) {
            QStringList names{"Wiese." + s};
            for (int k = 1; k <= Flowers; ++k)
                names << QStringLiteral("Kr%1.%2").arg(k).arg(s);
            for (const QString& n : names)
                pictures.Add(n, vb::LoadPictureFrom(programDir, n));
        }
        for (const QString& s : {"krh", "krl"})
            for (int n = 0; n <= 6; ++n)
                pictures.Add(QStringLiteral("Vase%1.%2").arg(n).arg(s),
                             vb::LoadPictureFrom(programDir, QStringLiteral("Vase%1.%2").arg(n).arg(s)));
        return pictures.Lines(page);
    }

    void printOk(Form1* f)
    {
        teacherPrints(f, [](frame::Qualitaet* d) { ClickOn(d->Command1); });
    }

    // Dandelions 2, 5 and 11 in the vase, the wrong mark shown.
    static void midTaskScene(Form1* f)
    {
        fill(f, {2, 5, 11});
        f->Falsch->show();
    }

    static void expectSceneUnchanged(Form1* f, int soll)
    {
        expectSceneShown(f);
        EXPECT_EQ(offMeadow(f), (std::set<int>{2, 5, 11}));
        EXPECT_EQ(f->ZielZahl, soll);
        EXPECT_EQ(f->Bezeichnung1->Caption(), QString::number(soll));
        EXPECT_FALSE(f->Falsch->isHidden());
        EXPECT_TRUE(f->Richtig->isHidden());
        EXPECT_TRUE(f->BilTmp->isHidden());
        EXPECT_TRUE(f->isEnabled());
    }

    vb::RecordingBackend* rec = nullptr;
};

TEST_F(kraut_print, OnePageOfTheMeadowAndSevenVasesWithTheirNumbers)
{
    Form1* f = start();
    midTaskScene(f);
    const int soll = f->ZielZahl;
    usePrinter(vb::PaperA4, vb::OrientLandscape);
    bool allChosen = false, currentHidden = false, listHidden = false;
    QString caption;
    teacherPrints(f, [&](frame::Qualitaet* d) {
        allChosen = d->alle->isVisible() && d->alle->Value();
        currentHidden = d->aktuelle->isHidden();
        listHidden = d->Auswahl->isHidden();
        caption = d->alle->text();
        ClickOn(d->Command1);
    });
    EXPECT_TRUE(allChosen);
    EXPECT_TRUE(currentHidden);
    EXPECT_TRUE(listHidden);
    EXPECT_EQ(caption, "Wiese + alle Vasenbilder");
    EXPECT_EQ(G().DruckAlle, -1);

    EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
    ASSERT_EQ(rec->jobs.size(), 1u);
    ASSERT_EQ(rec->jobs[0].pages.size(), 1u);
    const vb::PrintPage& page = rec->jobs[0].pages[0];
    EXPECT_EQ(page.orientation, vb::OrientPortrait);
    // The dandelions in the vase on the screen stand on the printed meadow too.
    EXPECT_EQ(sheet(page), expectedPage("krh"));
    // The printer is in landscape again; the screen shows the child's scene, the form works.
    EXPECT_EQ(vb::Printer().Orientation(), vb::OrientLandscape);
    expectSceneUnchanged(f, soll);
}

// The page is the same whatever the child is doing; the low-colour set prints the meadow and
// the dandelions as the screen shows them and the vases from the high-colour files.
TEST_F(kraut_print, TheSamePageWhateverTheScreenShows)
{
    Form1* f = start({}, options(0, 0, 1));
    printOk(f);
    ASSERT_EQ(rec->jobs.size(), 1u);
    const QStringList first = sheet(rec->jobs[0].pages.at(0), "krl");
    EXPECT_EQ(first, expectedPage("krl"));

    midTaskScene(f);
    ClickOn(f->Neues);    // unsolved: nothing happens
    fill(f, {1, 3, 4});
    printOk(f);
    ASSERT_EQ(rec->jobs.size(), 2u);
    EXPECT_EQ(sheet(rec->jobs[1].pages.at(0), "krl"), first);
}

struct RefusalCase {
    const char* name;
    int paper;
    int fixedOrientation;       // 0: the driver turns as asked
    const char* answer;         // "OK", "Abbrechen" or "close box"
    const char* message;        // "" none
};

std::ostream& operator<<(std::ostream& os, const RefusalCase& c) { return os << c.name; }

class kraut_refusal : public kraut_print, public ::testing::WithParamInterface<RefusalCase> {};

// Nothing comes out, the scene stays as it was and the form takes input again.
TEST_P(kraut_refusal, NothingIsPrintedAndTheSceneStays)
{
    const RefusalCase c = GetParam();
    Form1* f = start();
    midTaskScene(f);
    const int soll = f->ZielZahl;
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
    Cases, kraut_refusal,
    ::testing::Values(RefusalCase{"cancel", vb::PaperA4, 0, "Abbrechen", ""},
                      RefusalCase{"close_box", vb::PaperA4, 0, "close box", ""},
                      RefusalCase{"letter_paper", vb::PaperLetter, 0, "OK",
                                  "Fehler beim Ausdruck! Falsches Papier; Sie benötigen Din A4 - Papier!"},
                      RefusalCase{"landscape_only", vb::PaperA4, vb::OrientLandscape, "OK",
                                  "Fehler beim Ausdruck! Probleme beim Umstellen von Quer- auf Hochformat!"}),
    [](const auto& info) { return std::string(info.param.name); });

// A run that fails part-way is thrown away whole; the form and the printer's orientation come
// back, and the next run prints cleanly.
class kraut_failure : public kraut_print, public ::testing::WithParamInterface<const char*> {};

TEST_P(kraut_failure, DiscardsTheJobAndGivesTheFormBack)
{
    const std::string cause = GetParam();
    Form1* f = start();
    midTaskScene(f);
    const int soll = f->ZielZahl;
    usePrinter(vb::PaperA4, vb::OrientLandscape);
    QFile::rename(programDir + "/Vase3.krh", programDir + "/Vase3.keep");
    if (cause != "vase 3 missing")
        QFile::rename(programDir + "/Vase3.keep", programDir + "/Vase3.krh");
    bool enabledWhileDrawing = false;
    vb::Printer().SetRefuseHook([&](const char* call, int) {
        const std::string c = call;
        if (c == "PaintPicture")
            enabledWhileDrawing = enabledWhileDrawing || f->isEnabled();
        return cause == "printer fails at the end" && c == "EndDoc";
    });
    printOk(f);
    EXPECT_EQ(messages, QStringList{kPrintError});
    EXPECT_FALSE(enabledWhileDrawing);
    EXPECT_TRUE(rec->jobs.empty());
    EXPECT_FALSE(vb::Printer().JobOpen());
    EXPECT_EQ(vb::Printer().Orientation(), vb::OrientLandscape);
    expectSceneUnchanged(f, soll);

    vb::Printer().SetRefuseHook(nullptr);
    QFile::rename(programDir + "/Vase3.keep", programDir + "/Vase3.krh");
    messages.clear();
    printOk(f);
    EXPECT_TRUE(messages.isEmpty());
    ASSERT_EQ(rec->jobs.size(), 1u);
    EXPECT_EQ(sheet(rec->jobs[0].pages.at(0)), expectedPage("krh"));
}

INSTANTIATE_TEST_SUITE_P(Causes, kraut_failure,
                         ::testing::Values("vase 3 missing", "printer fails at the end"),
                         [](const auto& info) {
                             std::string n = info.param;
                             std::replace(n.begin(), n.end(), ' ', '_');
                             std::replace(n.begin(), n.end(), '3', 'C');
                             return n;
                         });

// The page into a real A4 PDF, read back with poppler and turned into a PNG. With KQ_KEEP_PDF
// set to a folder the PDF and the picture stay there to be looked at.
TEST_F(kraut_print, ThePageMakesAOnePageA4Pdf)
{
    Form1* f = start();
    const testkit::PdfSheets pdf("kraut-vasen.pdf");
    printOk(f);
    EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
    EXPECT_EQ(pdf.Pages(), 1);
    EXPECT_TRUE(pdf.IsA4());
    EXPECT_EQ(testkit::RunTool("pdftotext", {"-layout", pdf.Path(), "-"}).simplified(), "0 1 2 3 4 5 6");
    EXPECT_FALSE(pdf.Page(1, 60).image.isNull());
}

}  // namespace
