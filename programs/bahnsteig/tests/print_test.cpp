// Bahnsteig's worksheets as a teacher prints them: F6, "Drucken", the print-quality dialog and
// the print list answered by scripts; then the pages the recording printer got, item by item
// in centimetres, the figures on the screen afterwards, and real PDFs read back with poppler.
#include "druckauswahl.h"
#include "form1.h"
#include "mathprogramtest.h"
#include "options.h"
#include "picture.h"
#include "printbackends.h"
#include "printcheck.h"
#include "printer.h"
#include "printrun.h"
#include "qualitaet.h"
#include "ruvorglobal.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTest>

namespace {

using frame::G;
using namespace bahnsteig;

// Checks printing through Form1 with a recording printer. SetUp registers the print pictures under
// the names "figure" and "sign" and takes the recorder, so sheet() can turn each recorded page
// into lines to compare with expectedScene. Tests either print the current task through the
// quality dialog or fill the print list with rows. Afterwards they check the jobs, the messages,
// the place Tags and shown figures, DruckAufgaben and the printer's orientation. Failures must
// leave no job and the form enabled again. bahnsteig_pdf prints real A4 PDFs and reads back their
// page count, paper size and text.
const QString kNothingChosen = "Sie haben nichts ausgewählt!";
const QString kEmpty = "Achtung! Fehler in der Aufgabe: Ein Summand muss \"leer\" sein!";
const QString kBoth = "Achtung! Fehler in der Aufgabe: Ein Summand muss \"leer\" bleiben!";
const QString kLarge = "Achtung! Fehler in der Aufgabe: Der Summand muss kleiner als die Summe sein!";

using testkit::At;

// One scene as sheet() lists a page: sum, sign frame, sign, pole, ground, figures, "+", the
// given part and the answer box. leftPart "" gives the right part and the box on the left.
QStringList expectedScene(int figures, const QString& sum, const QString& leftPart, const QString& rightPart,
                          double y0, double groundRight)
{
    // Every y is shifted by y0, 0 for the upper half of a page and 14.0 for the lower; the ground
    // runs from x 1.9 to groundRight.
    QStringList items{"'" + sum + "' " + At(8.5, 4.0 + y0), "box3 " + At(2.1, 2.6 + y0) + "-" + At(3.9, 5.0 + y0),
                      "sign " + At(2.12, 2.62 + y0), "filledbox1 " + At(2.9, 5.0 + y0) + "-" + At(3.1, 9.6 + y0),
                      "filledbox1 " + At(1.9, 9.9 + y0) + "-" + At(groundRight, 10.0 + y0)};
    for (int k = 1; k <= figures; ++k)
        items << "figure " + At(3.5 + 1.5 * (k - 1), 8.0 + y0);
    items << "'+' " + At(8.5, 11.0 + y0);
    // A given left part puts the answer box on the right, from 11 to 13. Otherwise any right part
    // is written at 11.5 and the box sits on the left, from 5 to 7, so two empty parts give the
    // box alone.
    if (!leftPart.isEmpty()) {
        items << "'" + leftPart + "' " + At(5.5, 11.0 + y0) << "box3 " + At(11.0, 11.0 + y0) + "-" + At(13.0, 13.0 + y0);
    } else {
        if (!rightPart.isEmpty())
            items << "'" + rightPart + "' " + At(11.5, 11.0 + y0);
        items << "box3 " + At(5.0, 11.0 + y0) + "-" + At(7.0, 13.0 + y0);
    }
    return items;
}

// A print list row as the teacher fills it: a summand "" is left alone, "leer" is chosen.
struct Row {
    // List row from 1; row 1 lands in DruckAufgaben[0].
    int row;
    int sum;
    QString first;
    QString second;
};

class bahnsteig_print : public frametest::MathProgramTest {
protected:
    void SetUp() override
    {
        SetUpProgram(QString(), QStringLiteral(STAGE_RUVOR));
        // Painted figures print as this grey figure, so one name covers every colour.
        names.Add("figure", vb::LoadPictureFrom(programDir, "Mgrau.drk"));
        names.Add("sign", vb::LoadPictureFrom(programDir, "Haltestelle.png"));
        // The recorder of the current printer; some tests swap in another paper or orientation
        // afterwards.
        rec = vb::Printer().Recording();
        ASSERT_NE(rec, nullptr);
    }

    Form1* start(const Build& build = Bahnsteig10())
    {
        vb::SetAppTitle(QLatin1String(build.title));
        return StartWithOptionFile<Form1>(frame::MathOptionBytes({.OptFarbtiefe = 2}), QString(), build);
    }

    // A page as lines; every text in the sheets' font.
    QStringList sheet(const vb::PrintPage& page) const
    {
        for (const vb::PrintOp& op : page.ops)
            if (op.kind == vb::PrintOp::Kind::Text)
                EXPECT_TRUE(op.fontName == "Arial" && op.fontSize == 48 && op.fontBold) << op.text.toStdString();
        return names.Lines(page);
    }

    // The modal scripts receive a plain vb::Form*; these casts name the form each script expects
    // at that point.
    static frame::Qualitaet* dialog(vb::Form* f) { return static_cast<frame::Qualitaet*>(f); }
    static DruckAuswahl* printList(vb::Form* f) { return static_cast<DruckAuswahl*>(f); }

    static void fill(DruckAuswahl* list, const std::vector<Row>& rows)
    {
        // The sum goes first because choosing it enables the first summand's box, and the second
        // opens only after the first; an empty string leaves a box untouched.
        for (const Row& r : rows) {
            Choose(list->Links[r.row], QString::number(r.sum));
            if (!r.first.isEmpty())
                Choose(list->Mitte[r.row], r.first);
            if (!r.second.isEmpty())
                Choose(list->Rechts[r.row], r.second);
        }
    }

    void printChosen(Form1* f, const std::vector<Row>& rows)
    {
        // The rows are captured by value, since the script runs later, while the modal list is
        // open.
        teacherPrintsChosen(f, [rows](vb::Form* d) {
            fill(printList(d), rows);
            ClickOn(printList(d)->Command1);
        });
    }

    // Command1 accepts the quality dialog, which prints the task on screen.
    void printCurrent(Form1* f) { teacherPrints(f, [](frame::Qualitaet* d) { ClickOn(d->Command1); }); }

    // The teacher's menu fixes the total until the first part and the shown side match.
    void pose(Form1* f, int total, int a, int side)
    {
        // The same menu retry as in the form tests; afterwards only the total and the side are
        // asserted.
        for (int i = 0; i < 40 && !(f->GesamtZahl() == total && f->TheTask().LinksZahl == a && f->ZeigeSeite() == side); ++i) {
            AnswerPopup(QStringLiteral("m%1").arg(total));
            QTest::mouseClick(f->Gesamt, Qt::RightButton);
        }
        ASSERT_EQ(f->GesamtZahl(), total);
        ASSERT_EQ(f->ZeigeSeite(), side);
    }

    // Each place shows the figure of its Tag.
    static void expectFiguresShown(Form1* f)
    {
        // FigureStem picks the picture from the Tag and from whether the place lies within the
        // total.
        for (int k = 1; k <= f->TheBuild().places; ++k)
            EXPECT_EQ(f->Bild[k]->Picture().cacheKey(),
                      f->Pic(FigureStem(f->Bild[k]->Tag.toInt(), k <= f->GesamtZahl())).cacheKey())
                << "place " << k;
    }

    // Replaced by tests that need another paper or orientation.
    vb::RecordingBackend* rec = nullptr;
    testkit::PictureNames names;
};

// ---- the current task -------------------------------------------------------------------

struct CurrentCase {
    int range, total, a, side;
    const char* left;
    const char* right;
};

std::ostream& operator<<(std::ostream& os, const CurrentCase& c)
{
    // Gives names such as Bahnsteig10_total3_left.
    return os << "Bahnsteig" << c.range << "_total" << c.total << (c.side == LeftShown ? "_left" : "_right");
}

class bahnsteig_current : public bahnsteig_print, public ::testing::WithParamInterface<CurrentCase> {};

TEST_P(bahnsteig_current, TheTaskAsPosedWithTheBoxWhereTheChildWrites)
{
    const CurrentCase c = GetParam();
    const Build& build = c.range == 6 ? Bahnsteig6() : Bahnsteig10();
    Form1* f = start(build);
    pose(f, c.total, c.a, c.side);
    PressKey(f, Qt::Key_2);   // a typed answer is not printed
    printCurrent(f);
    // Printing the current task raises no message.
    EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
    ASSERT_EQ(rec->jobs.size(), 1u);
    ASSERT_EQ(rec->jobs[0].pages.size(), 1u);
    EXPECT_EQ(rec->jobs[0].pages[0].orientation, vb::OrientPortrait);
    EXPECT_EQ(sheet(rec->jobs[0].pages[0]),
              expectedScene(c.total, QString::number(c.total), c.left, c.right, 0, build.groundRight));
    EXPECT_TRUE(f->isEnabled());
    EXPECT_EQ(G().DruckArt, 11);
}

// 3 = 1 + 2 shown left prints "1" with the box on the right; 10 = 4 + 6 and 6 = 5 + 1, shown
// right, print "6" and "1" with the box on the left.
INSTANTIATE_TEST_SUITE_P(Cases, bahnsteig_current,
                         ::testing::Values(CurrentCase{10, 3, 1, LeftShown, "1", ""},
                                           CurrentCase{10, 10, 4, RightShown, "", "6"},
                                           CurrentCase{6, 6, 5, RightShown, "", "1"}));

TEST_F(bahnsteig_print, PaintedFiguresPrintGreyAndComeBackInTheirColours)
{
    Form1* f = start();
    // Landscape A4, to see that the orientation comes back after a portrait page.
    rec = testkit::UseRecordingPrinter(vb::PaperA4, vb::OrientLandscape);
    pose(f, 7, 3, LeftShown);
    ClickOn(f->Bild11);
    ClickOn(f->Bild[1]);
    ClickOn(f->Bild[2]);
    ClickOn(f->Bild12);
    ClickOn(f->Bild[7]);
    printCurrent(f);
    ASSERT_EQ(rec->jobs.size(), 1u);
    // The red and yellow places print as the same grey figure as the others.
    EXPECT_EQ(sheet(rec->jobs[0].pages[0]), expectedScene(7, "7", "3", "", 0, 18.5));
    expectFiguresShown(f);
    EXPECT_EQ(f->Bild[1]->Tag, "6");
    EXPECT_EQ(f->Bild[7]->Tag, "5");
    EXPECT_EQ(vb::Printer().Orientation(), vb::OrientLandscape) << "the printer's orientation comes back";
    // Colouring goes on where it was: one red left, then the mode ends.
    EXPECT_EQ(f->LinksZahl, 1);
    ClickOn(f->Bild11);
    ClickOn(f->Bild[3]);
    EXPECT_EQ(f->Bild[3]->Tag, "6");
    EXPECT_EQ(f->MalModus, NoColour);
}

// ---- stops and failures -----------------------------------------------------------------

TEST_F(bahnsteig_print, CancelPrintsNothingAndLeavesTheListCleared)
{
    Form1* f = start();
    // A row is put into the list before the cancel, to see that cancelling clears it too.
    f->DruckAufgaben[2] = {5, "2", ""};
    // Command2 cancels the quality dialog.
    AnswerModal([](vb::Form* d) { ClickOn(dialog(d)->Command2); });
    teacherPrints(f);
    EXPECT_TRUE(rec->jobs.empty());
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_EQ(G().DruckArt, 11);
    for (const ZerlegungsAufgabe& a : f->DruckAufgaben)
        EXPECT_TRUE(a.Summe == 0 && a.Summand1.isEmpty() && a.Summand2.isEmpty());
}

TEST_F(bahnsteig_print, LetterPaperGivesOnlyTheA4Message)
{
    Form1* f = start();
    rec = testkit::UseRecordingPrinter(vb::PaperLetter, vb::OrientPortrait);
    ClickOn(f->Bild11);
    ClickOn(f->Bild[1]);
    printCurrent(f);
    // Letter paper gives only this message, and the red place keeps its Tag and picture.
    EXPECT_EQ(messages, QStringList{frame::kPaperError});
    EXPECT_TRUE(rec->jobs.empty());
    EXPECT_TRUE(f->isEnabled());
    EXPECT_EQ(f->Bild[1]->Tag, "6");
    expectFiguresShown(f);
}

TEST_F(bahnsteig_print, AMissingPrintFigureDiscardsTheRunAndPutsTheFiguresBack)
{
    Form1* f = start();
    ClickOn(f->Bild12);
    ClickOn(f->Bild[2]);
    // The print figure is removed after the start, so only the print run misses it.
    QFile::remove(programDir + "/Mgrau.drk");
    printCurrent(f);
    EXPECT_EQ(messages, QStringList{frame::kPrintError});
    EXPECT_TRUE(rec->jobs.empty());
    EXPECT_TRUE(f->isEnabled());
    // The yellow place is back to its Tag "5" and its picture.
    EXPECT_EQ(f->Bild[2]->Tag, "5");
    expectFiguresShown(f);
}

TEST_F(bahnsteig_print, AFailureWhileDrawingIsDiscardedWhole)
{
    Form1* f = start();
    ClickOn(f->Bild11);
    ClickOn(f->Bild[1]);
    // The third picture draw fails, in the middle of the page; the recorder keeps that job apart
    // as discarded.
    testkit::RefusePictureAt(3);
    printCurrent(f);
    EXPECT_EQ(messages, QStringList{frame::kPrintError});
    EXPECT_TRUE(rec->jobs.empty());
    EXPECT_EQ(rec->discarded.size(), 1u);
    EXPECT_TRUE(f->isEnabled());
    expectFiguresShown(f);
}

// ---- chosen decompositions --------------------------------------------------------------

TEST_F(bahnsteig_print, ChosenSlotsKeepTheirPageAndHalf)
{
    struct Case {
        std::vector<Row> rows;
        std::vector<QStringList> pages;
    };
    // Rows 1 and 3 go to the upper half of pages 1 and 2, rows 2 and 4 to the lower half. Chosen
    // sums print with a space on each side.
    const QStringList slot1 = expectedScene(3, " 3 ", "1", "", 0, 18.5);
    const QStringList slot2 = expectedScene(10, " 10 ", "", "4", 14.0, 18.5);
    const QStringList slot3 = expectedScene(8, " 8 ", "", "", 0, 18.5);
    const QStringList slot4 = expectedScene(5, " 5 ", "2", "", 14.0, 18.5);
    const Case cases[] = {
        {{{2, 10, "leer", "4"}}, {slot2}},
        {{{1, 3, "1", "leer"}, {4, 5, "2", "leer"}}, {slot1, slot4}},
        {{{3, 8, "leer", "leer"}}, {{}, slot3}},   // the blank first page is kept
        {{{3, 8, "leer", "leer"}, {4, 5, "2", "leer"}}, {{}, slot3 + slot4}},
    };
    Form1* f = start();
    for (const Case& c : cases) {
        // The same form serves every case, so only the recorder's jobs are cleared between them.
        rec->jobs.clear();
        printChosen(f, c.rows);
        ASSERT_EQ(rec->jobs.size(), 1u);
        std::vector<QStringList> pages;
        for (const vb::PrintPage& p : rec->jobs[0].pages)
            pages.push_back(sheet(p));
        EXPECT_EQ(pages, c.pages) << "first row " << c.rows[0].row;
    }
}

TEST_F(bahnsteig_print, NothingChosenWarnsAndPrintsNoPage)
{
    Form1* f = start();
    AnswerModal([](vb::Form* d) {
        // In the quality dialog the alle button and then Command1 lead on to the print list.
        ClickOn(dialog(d)->alle);
        ClickOn(dialog(d)->Command1);
    });
    AnswerModal([](vb::Form* d) {
        fill(printList(d), {{1, 5, "leer", "3"}});
        // The row is released again, so no row is chosen.
        ClickOn(printList(d)->Check[1]);   // released again: not chosen
        PressKey(d, Qt::Key_Return);       // Enter is OK
        EXPECT_FALSE(d->IsLoaded());
    });
    teacherPrints(f);
    EXPECT_EQ(messages, QStringList{kNothingChosen});
    EXPECT_TRUE(rec->jobs.empty());
    EXPECT_TRUE(rec->discarded.empty());
    // The released row is not kept in the list.
    EXPECT_EQ(f->DruckAufgaben[0].Summe, 0);
    EXPECT_TRUE(f->DruckAufgaben[0].Summand2.isEmpty());
}

// No summand of an earlier run is printed: the list starts clean, summands too.
TEST_F(bahnsteig_print, ARowChosenBySumAloneCarriesNothingOfTheLastRun)
{
    Form1* f = start();
    printChosen(f, {{1, 7, "3", "leer"}});
    ASSERT_EQ(rec->jobs.size(), 1u);
    AnswerModal([](vb::Form* d) {
        ClickOn(dialog(d)->alle);
        ClickOn(dialog(d)->Command1);
    });
    AnswerModal([](vb::Form* d) {
        DruckAuswahl* l = printList(d);
        // The row printed before comes back unchecked, with no sum chosen and its first summand
        // box disabled.
        EXPECT_EQ(l->Check[1]->Value(), 0);
        EXPECT_EQ(l->Links[1]->ListIndex(), -1);
        EXPECT_FALSE(l->Mitte[1]->isEnabled());
        Choose(l->Links[1], "7");
        ClickOn(l->Command1);
    });
    teacherPrints(f);
    // A row with only its sum warns that a summand must be empty, yet prints the figures with the
    // box alone.
    EXPECT_EQ(messages, QStringList{kEmpty});
    ASSERT_EQ(rec->jobs.size(), 2u);
    EXPECT_EQ(sheet(rec->jobs[1].pages[0]), expectedScene(7, " 7 ", "", "", 0, 18.5));
}

// ---- the print list ---------------------------------------------------------------------

TEST_F(bahnsteig_print, TheListWarnsButKeepsWhatTheTeacherChose)
{
    Form1* f = start();
    // The list is opened directly through ShowDruckAuswahl below, with DruckArt set to the value
    // the print tests above find after printing.
    G().DruckArt = 11;
    AnswerModal([this](vb::Form* d) {
        DruckAuswahl* l = printList(d);
        EXPECT_EQ(l->Caption(), "Druckliste");
        for (int row = 1; row <= 4; ++row)
            EXPECT_FALSE(l->Mitte[row]->isEnabled() || l->Rechts[row]->isEnabled());
        // Ten sums in Bahnsteig10's list; the item at index 9 of the summand list is "9".
        EXPECT_EQ(l->Links[1]->count(), 9);
        EXPECT_EQ(l->Mitte[1]->itemText(9), "9");

        Choose(l->Links[2], "7");
        EXPECT_EQ(l->Check[2]->Value(), 1);
        EXPECT_EQ(l->Check[2]->toolTip(), "Aufgabe abwählen");
        EXPECT_TRUE(l->Mitte[2]->isEnabled());
        EXPECT_FALSE(l->Rechts[2]->isEnabled());
        Choose(l->Mitte[2], "3");
        Choose(l->Rechts[2], "leer");
        EXPECT_TRUE(messages.isEmpty());

        // Row 1: 5 as empty plus 5 is too large. Row 3: 6 passes with sum 9, but changing the sum
        // to 4 makes it too large. Row 4 fills both summands.
        fill(l, {{1, 5, "leer", "5"}});
        EXPECT_EQ(messages, QStringList{kLarge});
        fill(l, {{3, 9, "6", "leer"}});
        Choose(l->Links[3], "4");   // the open row is checked with its new sum
        EXPECT_EQ(messages.last(), kLarge);
        fill(l, {{4, 6, "2", "3"}});
        EXPECT_EQ(messages.last(), kBoth);
        messages.clear();

        // The list has no close box, so a close request leaves it open.
        l->close();   // no close box
        EXPECT_TRUE(l->IsLoaded());
        ClickOn(l->Command1);
        // OK checks the checked rows again in row order: 1 and 3 too large, 4 both filled; row 2
        // is correct.
        EXPECT_EQ(messages, (QStringList{kLarge, kLarge, kBoth}));
        EXPECT_FALSE(l->IsLoaded());
    });
    G().ShowDruckAuswahl();
    const DruckAufgabenTable& d = f->DruckAufgaben;
    // A summand chosen as "leer" is kept as an empty string.
    EXPECT_EQ(std::make_tuple(d[0].Summe, d[0].Summand1, d[0].Summand2), std::make_tuple(5, QString(), QString("5")));
    EXPECT_EQ(std::make_tuple(d[1].Summe, d[1].Summand1, d[1].Summand2), std::make_tuple(7, QString("3"), QString()));
    EXPECT_EQ(std::make_tuple(d[2].Summe, d[2].Summand1, d[2].Summand2), std::make_tuple(4, QString("6"), QString()));
    EXPECT_EQ(std::make_tuple(d[3].Summe, d[3].Summand1, d[3].Summand2), std::make_tuple(6, QString("2"), QString("3")));

    // Opened again: the kept rows come back, each warning once more while loading.
    messages.clear();
    AnswerModal([this](vb::Form* d) {
        DruckAuswahl* l = printList(d);
        // Loading the kept rows brings their warnings again, in the same order.
        EXPECT_EQ(messages, (QStringList{kLarge, kLarge, kBoth}));
        EXPECT_EQ(l->Links[2]->currentText(), "7");
        EXPECT_EQ(l->Mitte[2]->currentText(), "3");
        EXPECT_EQ(l->Rechts[2]->currentText(), "leer");
        for (int row = 1; row <= 4; ++row) {
            EXPECT_EQ(l->Check[row]->Value(), 1);
            EXPECT_TRUE(l->Mitte[row]->isEnabled() && l->Rechts[row]->isEnabled());
        }
        ClickOn(l->Check[4]);   // released: cleared at OK although its boxes still show it
        ClickOn(l->Check[1]);
        Choose(l->Links[1], "6");   // chosen again: the row is checked again
        messages.clear();
        PressKey(l, Qt::Key_Return);
        // Row 3 alone still warns: row 1 now reads 6 = empty + 5 and row 4 is released.
        EXPECT_EQ(messages, (QStringList{kLarge}));
    });
    G().ShowDruckAuswahl();
    EXPECT_EQ(f->DruckAufgaben[0].Summe, 6);
    // The released row is cleared completely, summands too.
    EXPECT_EQ(f->DruckAufgaben[3].Summe, 0);
    EXPECT_TRUE(f->DruckAufgaben[3].Summand1.isEmpty());
}

TEST_F(bahnsteig_print, BahnsteigSixListsEndAtSixAndFive)
{
    Form1* f = start(Bahnsteig6());
    G().DruckArt = 11;
    AnswerModal([this](vb::Form* d) {
        DruckAuswahl* l = printList(d);
        // In Bahnsteig6 the sums end at 6 and the second summands at 5.
        EXPECT_EQ(l->Links[1]->itemText(l->Links[1]->count() - 1), "6");
        EXPECT_EQ(l->Rechts[1]->itemText(l->Rechts[1]->count() - 1), "5");
        // 6 = empty + 5 is correct, so OK raises nothing.
        fill(l, {{1, 6, "leer", "5"}});
        ClickOn(l->Command1);
        EXPECT_TRUE(messages.isEmpty());
    });
    G().ShowDruckAuswahl();
    EXPECT_EQ(f->DruckAufgaben[0].Summand2, "5");
}

// ---- real PDFs ---------------------------------------------------------------------------

// Both builds into real A4 PDFs, read back with poppler. With KQ_KEEP_PDF set to a folder the
// PDFs and a PNG of each page stay there to be looked at.
class bahnsteig_pdf : public bahnsteig_print, public ::testing::WithParamInterface<int> {};

TEST_P(bahnsteig_pdf, ChosenTasksMakeAnA4PdfWithTheirNumbers)
{
    const Build& build = GetParam() == 6 ? Bahnsteig6() : Bahnsteig10();
    Form1* f = start(build);
    const testkit::PdfSheets pdf(QStringLiteral("bahnsteig%1.pdf").arg(build.range));
    // Rows 1 and 2 fill page 1; row 3 goes to the top of page 2.
    printChosen(f, {{1, 3, "1", "leer"}, {2, 6, "leer", "4"}, {3, 5, "2", "leer"}});
    EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
    EXPECT_EQ(pdf.Pages(), 2);
    EXPECT_TRUE(pdf.IsA4());
    // Page 1 reads sum 3, part 1 and "+", then sum 6, "+" and part 4, in that order.
    EXPECT_EQ(pdf.Text(1), "3 1 + 6 + 4");
    EXPECT_EQ(pdf.Text(2), "5 2 +");
    pdf.KeepPictures(50);
}

// Both builds, each written to its own PDF file.
INSTANTIATE_TEST_SUITE_P(Builds, bahnsteig_pdf, ::testing::Values(10, 6));

}  // namespace
