// The worksheets of Abteil10 and Abteil6 as a teacher prints them: the bus of the screen with
// its number, or up to four seat patterns of the print list, two a page; then the pages of the
// recording printer in centimetres, the seats on the screen afterwards, and a real PDF read
// back with poppler.
#include "printtest.h"

#include <QRegularExpression>

namespace {

using namespace abteiltest;

// Seat places on paper in the upper half, as the print layout lists them.
const double kSeatX[5] = {4.2700, 5.9633, 7.6567, 9.3500, 11.0433};
const double kSeatY[2] = {3.5583, 5.0400};

QString seatAt(int k, double dy) { return At(kSeatX[(k - 1) % 5], kSeatY[(k - 1) / 5] + dy); }

class abteil_onebus_print : public PrintTest, public ::testing::WithParamInterface<OneBus> {
protected:
    const AbteilBuild& build() const override { return GetParam().row(); }

    // The items of one half page: the bus, the persons on `seats`, the number at x.
    QStringList expectedHalf(const std::vector<int>& seats, int number, double x, double dy) const
    {
        QStringList items{QStringLiteral("%1 ").arg(GetParam().bus) + At(3.0, 2.5 + dy)};
        for (int k : seats)
            items << QStringLiteral("M%1 ").arg(k) + seatAt(k, dy);
        items << QStringLiteral("' %1 ' ").arg(number) + At(x, 9.0 + dy);
        return items;
    }
};

INSTANTIATE_TEST_SUITE_P(Builds, abteil_onebus_print, ::testing::Values(kAbteil10, kAbteil6),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- the current task -------------------------------------------------------------------

// Every seat as the screen shows it; the number where the build prints it, whatever its size.
TEST_P(abteil_onebus_print, TheCurrentSheetCopiesTheBusAndPrintsTheNumberUnderIt)
{
    const OneBus& b = GetParam();
    const double numberX = b.buttons == 10 ? 7.0 : 5.0;
    Form1* f = start(QString(), Long);
    for (const int row : {13, static_cast<int>(b.table().size())}) {
        SCOPED_TRACE(row);
        nextRow(f, row);
        const QString pattern = patternOf(f);
        rec->jobs.clear();
        printCurrent(f);

        EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
        ASSERT_EQ(rec->jobs.size(), 1u);
        ASSERT_EQ(rec->jobs[0].pages.size(), 1u);
        QStringList expected{QStringLiteral("%1 ").arg(b.bus) + At(3.0, 2.5)};
        for (int k : b.seats)
            expected << QStringLiteral("%1%2 ").arg(pattern[k - 1] == '1' ? "M" : "B").arg(k) + seatAt(k, 0);
        expected << QStringLiteral("' %1 ' ").arg(f->PersonenZahl) + At(numberX, 9.0);
        EXPECT_EQ(sheet(rec->jobs[0].pages[0]), expected);
        EXPECT_EQ(patternOf(f), pattern);
        expectSeatsShown(f);
        EXPECT_TRUE(f->isEnabled());
    }
}

// Before the first task of the flash display: the hidden bus, every seat empty, the 0.
TEST_P(abteil_onebus_print, TheFlashDisplayBeforeItsFirstTaskPrintsAnEmptyBus)
{
    Form1* f = start(QString(), Flash);
    printCurrent(f);
    ASSERT_EQ(rec->jobs.size(), 1u);
    const QStringList page = sheet(rec->jobs[0].pages[0]);
    EXPECT_EQ(page.size(), static_cast<int>(GetParam().seats.size()) + 2);
    EXPECT_EQ(page.filter(QRegularExpression("^M")).size(), 0);
    EXPECT_EQ(page.last(), "' 0 ' " + At(GetParam().buttons == 10 ? 7.0 : 5.0, 9.0));
    EXPECT_TRUE(f->Bus->isHidden());
}

// ---- chosen seat patterns ---------------------------------------------------------------

TEST_P(abteil_onebus_print, TheListHasTheBuildsSeatsAndItsPatternsGoToTheirHalves)
{
    const OneBus& b = GetParam();
    Form1* f = start(QString(), Long);
    nextRow(f, 13);
    const QString scene = patternOf(f);
    AnswerModal([](vb::Form* d) {
        ClickOn(dialog(d)->alle);
        ClickOn(dialog(d)->Command1);
    });
    AnswerModal([&b](vb::Form* d) {
        DruckAuswahl* l = printList(d);
        EXPECT_EQ(l->Width(), 7755);
        EXPECT_EQ(l->Height(), 4950);
        EXPECT_EQ(l->Label1->pos(), QPoint(16, 16));
        EXPECT_EQ(l->Check[3]->pos(), QPoint(280, 80));
        EXPECT_EQ(l->BusFrame[4]->geometry(), QRect(352, 168, b.buttons == 10 ? 113 : 81, 73));
        for (int k = 1; k <= 20; ++k)
            EXPECT_EQ(l->CheckBus[1][k] != nullptr, std::find(b.seats.begin(), b.seats.end(), k) != b.seats.end()) << k;
        EXPECT_EQ(l->CheckBus[2][7]->pos(), QPoint(32, 40));
        fill(l, {{1, {1, 2, 6}}, {4, {3, 7, 8, 2}}});
        ClickOn(l->Command1);
    });
    teacherPrints(f);

    EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
    EXPECT_EQ(halves(3.0), (QStringList{"U", "L"}));
    EXPECT_EQ(sheet(rec->jobs[0].pages[0]), expectedHalf({1, 2, 6}, 3, 7.0, 0));
    EXPECT_EQ(sheet(rec->jobs[0].pages[1]), expectedHalf({2, 3, 7, 8}, 4, 7.0, 12.5));
    // The screen shows the child's task again.
    EXPECT_EQ(patternOf(f), scene);
    expectSeatsShown(f);
    EXPECT_TRUE(f->isEnabled());
}

// Both sheets into real PDFs, read back with poppler; KQ_KEEP_PDF names a folder to keep
// them (and their pages as PNG) for a look.
TEST_P(abteil_onebus_print, PdfSheetsHoldTheBusAndItsNumbers)
{
    const QString name = QString(GetParam().name).toLower();
    Form1* f = start(QString(), Long);
    nextRow(f, 14);

    const testkit::PdfSheets current(name + "-aktuell.pdf");
    printCurrent(f);
    EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
    EXPECT_EQ(current.Pages(), 1);
    EXPECT_TRUE(current.IsA4());
    EXPECT_EQ(current.Text(1), QString::number(f->PersonenZahl));

    const testkit::PdfSheets chosen(name + "-auswahl.pdf");
    printChosen(f, {{1, {1, 2, 3, 6, 7}}, {2, {1}}, {3, {1, 2, 3, 6, 7, 8}}});
    EXPECT_EQ(chosen.Pages(), 2);
    EXPECT_EQ(chosen.Text(1), "5 1");
    EXPECT_EQ(chosen.Text(2), "6");
    current.KeepPictures(60);
    chosen.KeepPictures(60);
}

// Run by hand with --gtest_also_run_disabled_tests: the print list to look at.
TEST_P(abteil_onebus_print, DISABLED_Screenshots)
{
    Form1* f = start(QString(), Long);
    AnswerModal([](vb::Form* d) {
        ClickOn(dialog(d)->alle);
        ClickOn(dialog(d)->Command1);
    });
    AnswerModal([this](vb::Form* d) {
        fill(printList(d), {{1, {1, 2, 3, 6}}, {3, {}}});
        d->grab().save(QStringLiteral("/tmp/%1_druckliste.png").arg(QString(GetParam().name).toLower()));
        ClickOn(printList(d)->Command1);
    });
    teacherPrints(f);
}

}  // namespace
