// Abteil20's worksheets as a teacher prints them: F6, "Drucken", the print-quality dialog and
// the print list of seat patterns answered by scripts; then the pages the recording printer
// got, item by item in centimetres, the seats on the screen afterwards, and a real PDF read
// back with poppler.
#include "printtest.h"

#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

namespace {

using namespace abteiltest;

const QString kNothingChosen = "Sie haben nichts ausgewählt!";

// Seat places on paper for the buses of the upper half, as the print layout lists them.
const double kSeatX[5] = {2.9525, 4.2225, 5.4925, 6.7625, 8.0325};   // left bus; right bus 8 cm on
const double kSeatY[2] = {3.2938, 4.4050};                           // upper row, lower row

QString seatAt(int k, double dy)
{
    const int j = (k - 1) % 10;
    return At(kSeatX[j % 5] + (k > 10 ? 8.0 : 0.0), kSeatY[j / 5] + dy);
}

// The items of one half page: both buses, the persons on `seats`, the number.
QStringList expectedHalf(const std::vector<int>& seats, int number, double dy)
{
    QStringList items{"bus " + At(2.0, 2.5 + dy), "bus " + At(10.0, 2.5 + dy)};
    for (int k : seats)
        items << QStringLiteral("M%1 ").arg((k - 1) % 10 + 1) + seatAt(k, dy);
    items << QStringLiteral("' %1 ' ").arg(number) + At(number <= 10 ? 8.7 : 8.0, 7.0 + dy);
    return items;
}

class abteil20_print : public PrintTest {
protected:
    QStringList halves() const { return PrintTest::halves(2.0); }
};

// ---- the current task -------------------------------------------------------------------

struct CurrentCase {
    const char* name;
    int code;
    int number;
    double x;
};

void PrintTo(const CurrentCase& c, std::ostream* os) { *os << c.name; }

class abteil20_print_current : public abteil20_print, public ::testing::WithParamInterface<CurrentCase> {};

TEST_P(abteil20_print_current, CopiesTheScreenAndPrintsTheNumberUnderIt)
{
    const CurrentCase& c = GetParam();
    Form1* f = start(QString(), Long);
    leaveOpen(f, {c.code});
    nextTask(f);
    PressKey(f, Qt::Key_3);   // the child's answer is not printed
    printCurrent(f);

    EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
    ASSERT_EQ(rec->jobs.size(), 1u);
    ASSERT_EQ(rec->jobs[0].pages.size(), 1u);
    const SeatTask t = TaskOf(Belegung(c.code));
    QStringList expected{"bus " + At(2.0, 2.5)};
    for (int k = 1; k <= 20; ++k) {
        if (k == 11)
            expected << "bus " + At(10.0, 2.5);
        expected << QStringLiteral("%1%2 ").arg(t.seat[k] ? "M" : "B").arg((k - 1) % 10 + 1) + seatAt(k, 0);
    }
    expected << QStringLiteral("' %1 ' ").arg(c.number) + At(c.x, 7.0);
    EXPECT_EQ(sheet(rec->jobs[0].pages[0]), expected);
    EXPECT_EQ(rec->jobs[0].pages[0].orientation, vb::OrientPortrait);
    expectSeatsShown(f);
    EXPECT_TRUE(f->isEnabled());
    EXPECT_EQ(G().DruckArt, 11);
}

INSTANTIATE_TEST_SUITE_P(Numbers, abteil20_print_current,
                         ::testing::Values(CurrentCase{"Six", 12, 6, 8.7}, CurrentCase{"TenLikeTheDigits", 36, 10, 8.7},
                                           CurrentCase{"Fifteen", 52, 15, 8.0}, CurrentCase{"Twenty", 72, 20, 8.0}),
                         [](const auto& info) { return std::string(info.param.name); });

// The flash display hides the buses; the sheet has them all the same. Before the first task
// the seats are empty and the number is 0.
TEST_F(abteil20_print, TheFlashDisplayPrintsItsHiddenBuses)
{
    Form1* f = start(QString(), Flash);
    printCurrent(f);
    ASSERT_EQ(rec->jobs.size(), 1u);
    QStringList sheet0 = sheet(rec->jobs[0].pages[0]);
    EXPECT_EQ(sheet0.size(), 23);
    EXPECT_EQ(sheet0.filter(QRegularExpression("^M")).size(), 0);
    EXPECT_EQ(sheet0.last(), "' 0 ' " + At(8.7, 7.0));

    ClickOn(f->Neues);
    clock.Advance(5000);
    ASSERT_TRUE(f->Bus->isHidden());
    printCurrent(f);
    ASSERT_EQ(rec->jobs.size(), 2u);
    const QStringList sheet1 = sheet(rec->jobs[1].pages[0]);
    EXPECT_EQ(sheet1.filter(QRegularExpression("^M")).size(), f->PersonenZahl);
    EXPECT_EQ(sheet1.filter(QRegularExpression("^bus")).size(), 2);
    EXPECT_TRUE(f->Bus->isHidden());   // the screen keeps its state
}

// ---- chosen seat patterns ---------------------------------------------------------------

TEST_F(abteil20_print, SlotsOneAndFourGoOnTwoPagesAtTheirHalves)
{
    Form1* f = start(QString(), Long);
    const QString scene = sceneOf(f);
    printChosen(f, {{1, {1, 2, 3, 6, 11, 20}}, {4, {5, 10, 15, 16, 17, 18, 19, 20, 1, 2, 3, 4}}});

    EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
    ASSERT_EQ(rec->jobs.size(), 1u);
    const vb::PrintJob& job = rec->jobs[0];
    ASSERT_EQ(job.pages.size(), 2u);
    EXPECT_EQ(sheet(job.pages[0]), expectedHalf({1, 2, 3, 6, 11, 20}, 6, 0));
    EXPECT_EQ(sheet(job.pages[1]), expectedHalf({1, 2, 3, 4, 5, 10, 15, 16, 17, 18, 19, 20}, 12, 12.5));
    // Spot checks from the layout table: seat 20 of the lower half, the number's place.
    EXPECT_TRUE(sheet(job.pages[1]).contains("M10 " + At(16.0325, 16.9050)));
    EXPECT_TRUE(sheet(job.pages[1]).contains("' 12 ' " + At(8.0, 19.5)));

    // The screen shows the child's task again, every empty seat empty.
    EXPECT_EQ(sceneOf(f), scene);
    expectSeatsShown(f);
    EXPECT_TRUE(f->isEnabled());
    EXPECT_EQ(DruckMuster(1).SitzAnzahl, 6);
    EXPECT_EQ(DruckMuster(2).Gewaehlt, 0);
}

TEST_F(abteil20_print, SlotsKeepTheirPageAndHalfAndABlankFirstPageStays)
{
    struct Case {
        std::vector<int> used;
        QStringList pages;
    };
    const Case cases[] = {
        {{1}, {"U"}},         {{2}, {"L"}},          {{3}, {"", "U"}},     {{4}, {"", "L"}},
        {{3, 4}, {"", "UL"}}, {{1, 2, 3, 4}, {"UL", "UL"}},
    };
    Form1* f = start(QString(), Long);
    for (const Case& c : cases) {
        std::vector<Slot> chosen;
        for (int s : c.used)
            chosen.push_back({s, {s, 10 + s}});
        rec->jobs.clear();
        printChosen(f, chosen);
        EXPECT_EQ(halves(), c.pages) << "first slot " << c.used[0] << " of " << c.used.size();
    }
}

// A slot chosen by its button alone prints both buses with nobody in them and the 0 that
// goes with it; the persons printed always match the number.
TEST_F(abteil20_print, ASlotChosenByItsButtonAlonePrintsEmptyBuses)
{
    Form1* f = start(QString(), Long);
    printChosen(f, {{2, {}}});
    ASSERT_EQ(rec->jobs.size(), 1u);
    EXPECT_EQ(sheet(rec->jobs[0].pages[0]), expectedHalf({}, 0, 12.5));
}

TEST_F(abteil20_print, TheListShowsItsSlotsAgainWithinARunAndStartsEmptyInTheNext)
{
    Form1* f = start(QString(), Long);
    AnswerModal([](vb::Form* d) {
        ClickOn(dialog(d)->alle);
        // "Auswahl" opens the list again: slot 2 with its seats, the rest empty.
        ClickOn(dialog(d)->Auswahl);
        ClickOn(dialog(d)->Command1);
    });
    AnswerModal([](vb::Form* d) {
        DruckAuswahl* l = printList(d);
        EXPECT_EQ(l->Caption(), "Druckliste");
        EXPECT_EQ(l->Label1->Caption(), "Bitte wählen Sie maximal 4 Aufgaben aus, die Sie drucken möchten:");
        for (int s = 1; s <= 4; ++s)
            EXPECT_EQ(l->Check[s]->toolTip(), "Aufgabe anwählen");
        ClickOn(l->CheckBus[2][4]);
        EXPECT_EQ(l->Check[2]->Value(), 1);
        EXPECT_EQ(l->Check[2]->toolTip(), "Aufgabe abwählen");
        ClickOn(l->CheckBus[2][14]);
        ClickOn(l->CheckBus[3][1]);
        ClickOn(l->CheckBus[3][1]);   // unticked again: slot 3 stays chosen, with nobody
        ClickOn(l->Check[1]);
        ClickOn(l->Check[1]);         // pressed and released: not chosen
        l->close();                   // the window manager's close is refused
        EXPECT_TRUE(l->IsLoaded());
        PressKey(l, Qt::Key_Return);  // Enter is OK
        EXPECT_FALSE(l->IsLoaded());
    });
    AnswerModal([](vb::Form* d) {
        DruckAuswahl* l = printList(d);
        EXPECT_EQ(l->Check[1]->Value(), 0);
        EXPECT_EQ(l->Check[2]->Value(), 1);
        EXPECT_EQ(l->Check[3]->Value(), 1);
        EXPECT_EQ(l->Check[4]->Value(), 0);
        for (int k = 1; k <= 20; ++k) {
            EXPECT_EQ(l->CheckBus[2][k]->Value(), k == 4 || k == 14 ? 1 : 0) << k;
            EXPECT_EQ(l->CheckBus[3][k]->Value(), 0) << k;
        }
        ClickOn(l->Command1);
    });
    teacherPrints(f);
    EXPECT_EQ(halves(), (QStringList{"L", "U"}));
    EXPECT_EQ(sheet(rec->jobs[0].pages[0]), expectedHalf({4, 14}, 2, 12.5));
    EXPECT_EQ(sheet(rec->jobs[0].pages[1]), expectedHalf({}, 0, 0));

    // The next run: the list opens empty, and nothing of the last run is printed.
    AnswerModal([](vb::Form* d) {
        ClickOn(dialog(d)->alle);
        ClickOn(dialog(d)->Command1);
    });
    AnswerModal([](vb::Form* d) {
        DruckAuswahl* l = printList(d);
        for (int s = 1; s <= 4; ++s) {
            EXPECT_EQ(l->Check[s]->Value(), 0);
            for (int k = 1; k <= 20; ++k)
                EXPECT_EQ(l->CheckBus[s][k]->Value(), 0);
        }
        ClickOn(l->Check[2]);
        ClickOn(l->Command1);
    });
    teacherPrints(f);
    ASSERT_EQ(rec->jobs.size(), 2u);
    EXPECT_EQ(sheet(rec->jobs[1].pages[0]), expectedHalf({}, 0, 12.5));
}

TEST_F(abteil20_print, NothingChosenWarnsPrintsNoPageAndRestoresTheSeats)
{
    Form1* f = start(QString(), Long);
    const QString scene = sceneOf(f);
    AnswerModal([](vb::Form* d) {
        ClickOn(dialog(d)->alle);
        ClickOn(dialog(d)->Command1);
    });
    AnswerModal([](vb::Form* d) {
        ClickOn(printList(d)->CheckBus[1][3]);
        ClickOn(printList(d)->Check[1]);
        ClickOn(printList(d)->Command1);
        EXPECT_FALSE(d->IsLoaded()) << "the list closes after its warning";
    });
    teacherPrints(f);
    EXPECT_EQ(messages, QStringList{kNothingChosen});
    EXPECT_TRUE(rec->jobs.empty());
    for (int s = 1; s <= 4; ++s)
        EXPECT_EQ(DruckMuster(s).Gewaehlt, 0);
    EXPECT_EQ(sceneOf(f), scene);
    expectSeatsShown(f);
    EXPECT_TRUE(f->isEnabled());
}

TEST_F(abteil20_print, CancelPrintsNothingAndClearsTheSlots)
{
    Form1* f = start(QString(), Long);
    printChosen(f, {{1, {1}}});
    std::vector<bool> enabled;
    AnswerModal([&](vb::Form* d) {
        enabled.push_back(f->isEnabled());
        dialog(d)->Command2->DoClick();
    });
    teacherPrints(f);
    EXPECT_EQ(rec->jobs.size(), 1u);
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_EQ(G().DruckArt, 11);
    EXPECT_EQ(DruckMuster(1).Gewaehlt, 0);
    EXPECT_EQ(DruckMuster(1).Sitz[1], 0);
    EXPECT_TRUE(f->isEnabled());
}

// A person picture missing when the run loads it: the run is thrown away, the screen shows
// the child's task, the form takes input again.
TEST_F(abteil20_print, APersonPictureMissingMidRunDiscardsTheRunAndRestoresTheSeats)
{
    Form1* f = start(QString(), Long);
    leaveOpen(f, {12});
    nextTask(f);
    ASSERT_TRUE(QFile::remove(programDir + "/M5.b2h"));
    printChosen(f, {{1, {1, 2}}});
    EXPECT_EQ(messages, QStringList{frame::kPrintError});
    EXPECT_TRUE(rec->jobs.empty());
    EXPECT_EQ(sceneOf(f), "11111100000000000000 6");
    expectSeatsShown(f);
    EXPECT_TRUE(f->isEnabled());
    EXPECT_EQ(vb::Printer().Orientation(), vb::OrientPortrait);
}

// The printer refuses a drawing on the second page: the half job is discarded, not left for
// the next run.
TEST_F(abteil20_print, ARefusedDrawingOnPageTwoDiscardsTheWholeJob)
{
    Form1* f = start(QString(), Long);
    const QString scene = sceneOf(f);
    int pictures = 0;
    vb::Printer().SetRefuseHook([&pictures](const char* call, int) {
        return std::string(call) == "PaintPicture" && ++pictures == 10;
    });
    printChosen(f, {{1, {1, 2, 3}}, {3, {4, 5, 6}}});
    EXPECT_EQ(messages, QStringList{frame::kPrintError});
    EXPECT_TRUE(rec->jobs.empty());
    ASSERT_EQ(rec->discarded.size(), 1u);
    EXPECT_EQ(sceneOf(f), scene);
    expectSeatsShown(f);
    EXPECT_TRUE(f->isEnabled());

    vb::Printer().SetRefuseHook(nullptr);
    printCurrent(f);
    ASSERT_EQ(rec->jobs.size(), 1u);
    EXPECT_EQ(rec->jobs[0].pages.size(), 1u);
}

TEST_F(abteil20_print, OtherPaperThanA4PrintsNothing)
{
    Form1* f = start(QString(), Long);
    rec->paperSize = vb::PaperLetter;
    printCurrent(f);
    EXPECT_EQ(messages, QStringList{frame::kPaperError});
    EXPECT_TRUE(rec->jobs.empty());
    EXPECT_TRUE(f->isEnabled());
}

// Both sheets into real PDFs, read back with poppler; KQ_KEEP_PDF names a folder to keep
// them (and their pages as PNG) for a look.
TEST_F(abteil20_print, PdfSheetsHoldTheBusesAndTheirNumbers)
{
    Form1* f = start(QString(), Long);
    leaveOpen(f, {52});
    nextTask(f);

    const testkit::PdfSheets current("abteil20-aktuell.pdf");
    printCurrent(f);
    EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
    EXPECT_EQ(current.Pages(), 1);
    EXPECT_TRUE(current.IsA4());
    EXPECT_TRUE(current.Text(1).endsWith("15")) << current.Text(1).toStdString();

    const testkit::PdfSheets chosen("abteil20-auswahl.pdf");
    printChosen(f, {{1, {1, 2, 3, 4, 5, 6, 7}}, {4, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}}});
    EXPECT_EQ(chosen.Pages(), 2);
    EXPECT_TRUE(chosen.Text(1).endsWith("7")) << chosen.Text(1).toStdString();
    EXPECT_TRUE(chosen.Text(2).endsWith("13")) << chosen.Text(2).toStdString();
    current.KeepPictures(60);
    chosen.KeepPictures(60);
}

// Run by hand with --gtest_also_run_disabled_tests: the print list to look at.
TEST_F(abteil20_print, DISABLED_Screenshots)
{
    Form1* f = start(QString(), Long);
    AnswerModal([](vb::Form* d) {
        ClickOn(dialog(d)->alle);
        ClickOn(dialog(d)->Command1);
    });
    AnswerModal([](vb::Form* d) {
        fill(printList(d), {{1, {1, 2, 3, 6, 11}}, {3, {}}});
        d->grab().save("/tmp/abteil20_druckliste.png");
        ClickOn(printList(d)->Command1);
    });
    teacherPrints(f);
}

}  // namespace
