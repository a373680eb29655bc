// The worksheets of Rechenzug10 and Rechenzug6 as a teacher prints them: F6, "Drucken", the
// print-quality dialog and the print list answered by scripts; then the pages the recording
// printer got, item by item in centimetres, the screen scene afterwards, and real PDFs read
// back with poppler.
#include "fixture.h"
#include "picture.h"
#include "printbackends.h"
#include "printcheck.h"
#include "printer.h"
#include "printlist.h"
#include "qualitaet.h"

#include <QDir>

namespace {

using frame::DruckAuswahl;
using frame::G;
using namespace rechenzug10;
using testkit::At;

const QString kPrintError = "Fehler beim Ausdruck!";
const QString kPaperError = "Fehler beim Ausdruck! Falsches Papier; Sie benötigen Din A4 - Papier!";
const QString kNothingChosen = "Sie haben nichts ausgewählt!";

// The page places of the layout: seats by column and row, the persons below the bus.
const double kSeatX[5] = {4.2700, 5.9633, 7.6567, 9.3500, 11.0433};
const double kSeatDown[2] = {1.0583, 2.5400};
const double kPersonX[5] = {3.0, 4.5, 6.0, 7.5, 9.0};

// A print list row as the teacher fills it.
using Row = frametest::PrintListRow;

class rechenzug10_print : public rechenzug10::Rechenzug10Test, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override
    {
        Rechenzug10Test::SetUp();
        // Every picture a sheet can draw, to name what the printer got.
        QStringList names{"bus.b1h", "bus6.b1h", "Mrot.drk", "Mminus.drk", "Mleer.drk"};
        for (int k = 1; k <= 10; ++k)
            names << QStringLiteral("B%1.b1h").arg(k) << QStringLiteral("M%1.b1h").arg(k);
        for (const QString& n : names)
            pictures.Add(n.section('.', 0, 0), vb::LoadPictureFrom(programDir, n));
        rec = vb::Printer().Recording();
        ASSERT_NE(rec, nullptr);
    }

    const Build& build() const { return BuildOf(GetParam()); }
    bool six() const { return build().range == 6; }

    // The items of one task in drawing order, as sheet() writes a page: the bus, the first a
    // seats of the build, the persons below, the equation and the box.
    QStringList expectedTask(int a, const QString& sign, int b, double y0) const
    {
        QStringList items{QStringLiteral("%1 ").arg(build().busPicture) + At(3.0, y0)};
        for (int k = 0; k < a; ++k) {
            const int i = build().seats[k];
            items << QStringLiteral("M%1 ").arg(i) + At(kSeatX[(i - 1) % 5], y0 + kSeatDown[i > 5]);
        }
        for (int j = 1; j <= b; ++j)
            items << (sign == "+" ? "Mrot " : "Mminus ") + At(kPersonX[j - 1], y0 + 6.0);
        return items + equation(a, sign, b, y0 + 9.5);
    }

    static QStringList equation(int a, const QString& sign, int b, double y)
    {
        return {QStringLiteral("' %1 ' ").arg(a) + At(3.0, y), "'" + sign + "' " + At(a == 10 ? 5.2 : 4.7, y),
                QStringLiteral("' %1 ' ").arg(b) + At(6.0, y), "'=' " + At(7.7, y),
                "box3 " + At(9.4, y) + "-" + At(11.0, y + 1.4)};
    }

    // A printer of another kind than the default recorder.
    void usePrinter(int paper, int orientation) { rec = testkit::UseRecordingPrinter(paper, orientation); }

    // A page as a list of "picture x,y", "'text' x,y" and "box<width> x,y-x,y", in cm.
    QStringList sheet(const vb::PrintPage& page) const
    {
        for (const vb::PrintOp& op : page.ops)
            if (op.kind == vb::PrintOp::Kind::Text)
                EXPECT_TRUE(op.fontName == "Arial" && op.fontSize == 33 && op.fontBold) << op.text.toStdString();
        return pictures.Lines(page);
    }

    static frame::Qualitaet* dialog(vb::Form* f) { return static_cast<frame::Qualitaet*>(f); }
    static DruckAuswahl* printList(vb::Form* f) { return static_cast<DruckAuswahl*>(f); }

    void printCurrent(Form1* f) { teacherPrints(f, [](frame::Qualitaet* d) { ClickOn(d->Command1); }); }

    vb::RecordingBackend* rec = nullptr;
    testkit::PictureNames pictures;
};

std::string buildName(const ::testing::TestParamInfo<int>& info) { return "Rechenzug" + std::to_string(info.param); }

// ---- chosen tasks -----------------------------------------------------------------------

TEST_P(rechenzug10_print, FourChosenTasksGiveTwoTasksAPageEachItemAtItsPlace)
{
    // a = 0, 9 and 10 in Rechenzug10; a subtraction with crossed-out persons in both.
    const std::vector<Row> rows = six() ? std::vector<Row>{{1, 6, "-", 5}, {2, 0, "+", 3}, {3, 2, "+", 4}, {4, 5, "-", 1}}
                                        : std::vector<Row>{{1, 9, "+", 1}, {2, 10, "-", 4}, {3, 0, "+", 5}, {4, 7, "-", 5}};
    Form1* f = start(build());
    usePrinter(vb::PaperA4, vb::OrientLandscape);
    printChosenRows(f, rows);

    EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
    ASSERT_EQ(rec->jobs.size(), 1u);
    const vb::PrintJob& job = rec->jobs[0];
    ASSERT_EQ(job.pages.size(), 2u);
    for (int p = 0; p < 2; ++p) {
        EXPECT_EQ(job.pages[p].orientation, vb::OrientPortrait);
        const Row& upper = rows[2 * p];
        const Row& lower = rows[2 * p + 1];
        EXPECT_EQ(sheet(job.pages[p]), expectedTask(upper.a, upper.sign, upper.b, 2.5) +
                                           expectedTask(lower.a, lower.sign, lower.b, 15.5)) << "page " << p + 1;
    }
    // Spot checks straight from the layout's table.
    const QStringList page1 = sheet(job.pages[0]);
    if (six()) {
        EXPECT_TRUE(page1.contains("M8 " + At(7.6567, 5.04)));
        EXPECT_TRUE(page1.contains("Mminus " + At(9.0, 8.5)));
        EXPECT_TRUE(page1.contains("'-' " + At(4.7, 12.0)));
    } else {
        EXPECT_TRUE(page1.contains("M9 " + At(9.35, 5.04)));
        EXPECT_TRUE(page1.contains("M10 " + At(11.0433, 18.04)));
        EXPECT_TRUE(page1.contains("'-' " + At(5.2, 25.0)));
        EXPECT_TRUE(page1.contains("box3 " + At(9.4, 25.0) + "-" + At(11.0, 26.4)));
    }
    // No seat is crossed out: the seats show seated persons only.
    for (const QString& item : page1)
        EXPECT_FALSE(item.startsWith("B")) << item.toStdString();

    EXPECT_EQ(vb::Printer().Orientation(), vb::OrientLandscape);
    EXPECT_EQ(vb::Printer().DrawWidth(), 1);
    expectSceneShown(f);
    EXPECT_TRUE(f->isEnabled());
}

// Which halves of which pages carry a task: slot 3 only, 4 only, 1 and 4, 2 and 3, 3 and 4.
TEST_P(rechenzug10_print, SlotsKeepTheirPageAndHalf)
{
    struct Case {
        std::vector<int> rows;
        QStringList pages;   // per page: "U" upper task, "L" lower task
    };
    const Case cases[] = {
        {{3}, {"", "U"}}, {{4}, {"", "L"}}, {{1, 4}, {"U", "L"}}, {{2, 3}, {"L", "U"}}, {{3, 4}, {"", "UL"}}, {{1, 2}, {"UL"}},
    };
    Form1* f = start(build());
    const QString bus = build().busPicture + " ";
    for (const Case& c : cases) {
        std::vector<Row> rows;
        for (int r : c.rows)
            rows.push_back({r, 2, "+", 3});
        rec->jobs.clear();
        printChosenRows(f, rows);
        ASSERT_EQ(rec->jobs.size(), 1u);
        QStringList pages;
        for (const vb::PrintPage& page : rec->jobs[0].pages) {
            QString halves;
            for (const QString& item : sheet(page))
                if (item == bus + At(3.0, 2.5))
                    halves += 'U';
                else if (item == bus + At(3.0, 15.5))
                    halves += 'L';
            pages << halves;
        }
        EXPECT_EQ(pages, c.pages) << "rows " << c.rows.size() << " first " << c.rows[0];
    }
}

// The list of each build: its numbers and its largest result; a row left half chosen.
TEST_P(rechenzug10_print, PrintListOffersTheBuildsNumbersAndChecksItsLargestResult)
{
    Form1* f = start(build());
    const int range = build().range;
    AnswerModal([](vb::Form* d) {
        ClickOn(dialog(d)->alle);
        ClickOn(dialog(d)->Command1);
    });
    AnswerModal([&](vb::Form* d) {
        DruckAuswahl* l = printList(d);
        EXPECT_EQ(l->Links[1]->count(), range + 1);
        EXPECT_EQ(l->Links[1]->itemText(range), QString::number(range));
        EXPECT_EQ(l->Rechts[1]->count(), 5);
        EXPECT_EQ(l->Rechts[1]->itemText(4), "5");
        fillPrintList(l, {{1, range - 2, "+", 3}});
        EXPECT_EQ(messages, QStringList{QStringLiteral("Fehler in der Aufgabe! Ergebnis darf nicht >%1 sein!").arg(range)});
        fillPrintList(l, {{2, 2, "-", 3}});
        EXPECT_EQ(messages.last(), "Fehler in der Aufgabe! Ergebnis darf nicht <0 sein!");
        ClickOn(l->Command1);
        EXPECT_TRUE(l->IsLoaded()) << "the list stays open at a wrong task";
        Choose(l->Links[1], QString::number(range - 3));
        Choose(l->Links[2], "3");
        // Row 3 with a sign but no second number, row 4 with a first number only.
        fillPrintList(l, {{3, 4, "+", 0}, {4, 1, "", 0}});
        messages.clear();
        ClickOn(l->Command1);
        EXPECT_FALSE(l->IsLoaded());
    });
    teacherPrints(f);
    EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
    ASSERT_EQ(rec->jobs.size(), 1u);
    ASSERT_EQ(rec->jobs[0].pages.size(), 2u);
    EXPECT_EQ(sheet(rec->jobs[0].pages[0]), expectedTask(range - 3, "+", 3, 2.5) + expectedTask(3, "-", 3, 15.5));
    // The half-chosen row prints its first number with no one below the bus; the row with a
    // first number only is no task.
    EXPECT_EQ(sheet(rec->jobs[0].pages[1]), expectedTask(4, "+", 0, 2.5));
}

TEST_P(rechenzug10_print, NothingChosenWarnsAndPrintsNoPage)
{
    Form1* f = start(build());
    AnswerModal([](vb::Form* d) {
        ClickOn(dialog(d)->alle);
        ClickOn(dialog(d)->Command1);
    });
    AnswerModal([](vb::Form* d) {
        fillPrintList(printList(d), {{1, 5, "-", 3}});
        ClickOn(printList(d)->Check[1]);   // released again
        ClickOn(printList(d)->Command1);
    });
    teacherPrints(f);
    EXPECT_EQ(messages, QStringList{kNothingChosen});
    EXPECT_TRUE(rec->jobs.empty());
    EXPECT_TRUE(rec->discarded.empty());
    expectSceneShown(f);
    EXPECT_TRUE(f->isEnabled());
}

// ---- the current scene ------------------------------------------------------------------

// The task on the screen as it was posed, after the child moved persons and typed an answer.
TEST_P(rechenzug10_print, CurrentSceneIsPrintedAsPosedNotAsTheChildMovedIt)
{
    struct Case {
        int a;
        char sign;
        int b;
        const char* places;   // per place: W waiting, X crossed out, E empty
    };
    const std::vector<Case> cases = six() ? std::vector<Case>{{6, '-', 5, "XXXXX"}, {3, '+', 2, "WWEEE"}}
                                          : std::vector<Case>{{3, '+', 2, "WWEEE"}, {10, '-', 4, "XXXXE"},
                                                              {5, '-', 5, "XXXXX"}, {0, '+', 5, "WWWWW"}};
    const Build& b = build();
    Form1* f = start(b);
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.a << c.sign << c.b);
        const int mode = c.sign == '+' ? Addition : Subtraction;
        showRow(f, mode, rowOf(b, mode, c.a, c.b));
        // The child moves a person and types an answer before the teacher prints.
        if (mode == Addition)
            MouseDrag(f->Männle[1], f->Bild[b.seats.back()]);
        else
            MouseDrag(f->Bild[1], f->Männle[5]);
        PressKey(f, Qt::Key_3);
        const QString tags = [f, &b] {
            QString t;
            for (int i : b.seats)
                t += f->Bild[i]->Tag;
            for (int j = 1; j <= Places; ++j)
                t += f->Männle[j]->Tag;
            return t;
        }();
        rec->jobs.clear();
        printCurrent(f);

        EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
        ASSERT_EQ(rec->jobs.size(), 1u);
        ASSERT_EQ(rec->jobs[0].pages.size(), 1u);
        QStringList expected{b.busPicture + " " + At(3.0, 2.5)};
        for (int k = 0; k < static_cast<int>(b.seats.size()); ++k) {
            const int i = b.seats[k];
            expected << QStringLiteral("%1%2 ").arg(k < c.a ? "M" : "B").arg(i) + At(kSeatX[(i - 1) % 5], 2.5 + kSeatDown[i > 5]);
        }
        for (int j = 1; j <= Places; ++j) {
            const char p = c.places[j - 1];
            expected << (p == 'W' ? "Mrot " : p == 'X' ? "Mminus " : "Mleer ") + At(kPersonX[j - 1], 8.5);
        }
        expected << equation(c.a, QString(c.sign), c.b, 12.0);
        EXPECT_EQ(sheet(rec->jobs[0].pages[0]), expected);

        // The screen shows the child's arrangement again, and its answer.
        expectSceneShown(f);
        QString after;
        for (int i : b.seats)
            after += f->Bild[i]->Tag;
        for (int j = 1; j <= Places; ++j)
            after += f->Männle[j]->Tag;
        EXPECT_EQ(after, tags);
        EXPECT_EQ(f->Ergebnis->Caption(), "3");
        EXPECT_TRUE(f->isEnabled());
    }
}

// ---- the print routine's stops and failures ---------------------------------------------

TEST_P(rechenzug10_print, CancelOrCloseBoxPrintsNothing)
{
    Form1* f = start(build());
    for (bool closeBox : {false, true}) {
        AnswerModal([closeBox](vb::Form* d) {
            ClickOn(dialog(d)->alle);
            if (closeBox)
                d->close();
            else
                ClickOn(dialog(d)->Command2);
        });
        AnswerModal([](vb::Form* d) {
            fillPrintList(printList(d), {{1, 2, "+", 3}});
            ClickOn(printList(d)->Command1);
        });
        teacherPrints(f);
        EXPECT_TRUE(rec->jobs.empty()) << (closeBox ? "close box" : "Abbrechen");
        EXPECT_TRUE(messages.isEmpty());
        expectSceneShown(f);
    }
}

TEST_P(rechenzug10_print, PaperOtherThanA4GivesItsMessageAndNoPage)
{
    Form1* f = start(build());
    usePrinter(vb::PaperLetter, vb::OrientLandscape);
    printCurrent(f);
    EXPECT_EQ(messages, QStringList{kPaperError});
    EXPECT_TRUE(rec->jobs.empty());
    EXPECT_EQ(vb::Printer().Orientation(), vb::OrientLandscape);
    expectSceneShown(f);
    EXPECT_TRUE(f->isEnabled());
}

// A run that fails part-way is thrown away whole; the child's scene, the form and the
// printer's orientation are as before. A missing print picture fails the run, not the program.
TEST_P(rechenzug10_print, AFailureInTheMiddleDiscardsTheJobAndRestoresTheScene)
{
    enum class Cause { PrinterRefusesAPicture, MissingMminus, MissingMleer };
    const Build& b = build();
    Form1* f = start(b);
    QFile::copy(programDir + "/Mminus.drk", programDir + "/Mminus.keep");
    QFile::copy(programDir + "/Mleer.drk", programDir + "/Mleer.keep");
    for (Cause cause : {Cause::PrinterRefusesAPicture, Cause::MissingMminus, Cause::MissingMleer}) {
        SCOPED_TRACE(static_cast<int>(cause));
        usePrinter(vb::PaperA4, vb::OrientLandscape);
        // The printer fails at the first picture of page 2: the bus after 5 + 1 of page 1.
        int pictures = 0;
        vb::Printer().SetRefuseHook([&](const char* call, int) {
            return cause == Cause::PrinterRefusesAPicture && std::string(call) == "PaintPicture" && ++pictures == 8;
        });
        if (cause == Cause::MissingMminus)
            QFile::remove(programDir + "/Mminus.drk");
        if (cause == Cause::MissingMleer)
            QFile::remove(programDir + "/Mleer.drk");
        // The child has moved a person: the screen shows that, not the posed task.
        showRow(f, Addition, rowOf(b, Addition, 3, 2));
        MouseDrag(f->Männle[1], f->Bild[b.seats.back()]);

        if (cause == Cause::MissingMleer)
            printCurrent(f);
        else
            printChosenRows(f, {{1, 5, "+", 1}, {3, 4, "-", 2}});
        EXPECT_EQ(messages, QStringList{kPrintError});
        EXPECT_TRUE(rec->jobs.empty()) << "nothing reaches the paper";
        EXPECT_FALSE(vb::Printer().JobOpen()) << "and nothing is left for the next run";
        expectSceneShown(f);
        EXPECT_EQ(f->Bild[b.seats.back()]->Tag, "6");
        EXPECT_TRUE(f->isEnabled());
        EXPECT_TRUE(f->IsLoaded());
        EXPECT_EQ(vb::Printer().Orientation(), vb::OrientLandscape);

        vb::Printer().SetRefuseHook(nullptr);
        QFile::copy(programDir + "/Mminus.keep", programDir + "/Mminus.drk");
        QFile::copy(programDir + "/Mleer.keep", programDir + "/Mleer.drk");
        messages.clear();
    }
    // The next run prints cleanly, without pages of the failed ones.
    printChosenRows(f, {{1, 5, "+", 1}});
    ASSERT_EQ(rec->jobs.size(), 1u);
    EXPECT_EQ(sheet(rec->jobs[0].pages[0]), expectedTask(5, "+", 1, 2.5));
}

// ---- real PDFs --------------------------------------------------------------------------

// Four chosen tasks and the current scene into real A4 PDFs, read back with poppler. With
// KQ_KEEP_PDF set to a folder the PDFs stay there to be looked at.
TEST_P(rechenzug10_print, ChosenTasksAndTheCurrentSceneMakeA4PdfsWithTheirNumbers)
{
    const Build& b = build();
    Form1* f = start(b);
    const QString name = QStringLiteral("rechenzug%1").arg(b.range);
    const testkit::PdfSheets chosen(name + "-aufgaben.pdf");
    const std::vector<Row> rows = six() ? std::vector<Row>{{1, 4, "+", 2}, {2, 6, "-", 5}, {3, 0, "+", 3}, {4, 3, "-", 1}}
                                        : std::vector<Row>{{1, 6, "+", 4}, {2, 10, "-", 3}, {3, 0, "+", 5}, {4, 8, "-", 2}};
    printChosenRows(f, rows);
    EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
    EXPECT_EQ(chosen.Pages(), 2);
    EXPECT_TRUE(chosen.IsA4());
    const auto text = [&rows](int first) {
        return QStringLiteral("%1 %2 %3 = %4 %5 %6 =")
            .arg(rows[first].a).arg(rows[first].sign).arg(rows[first].b)
            .arg(rows[first + 1].a).arg(rows[first + 1].sign).arg(rows[first + 1].b);
    };
    EXPECT_EQ(chosen.Text(1), text(0));
    EXPECT_EQ(chosen.Text(2), text(2));

    showRow(f, Subtraction, rowOf(b, Subtraction, b.range == 6 ? 5 : 7, 3));
    const testkit::PdfSheets current(name + "-aktuell.pdf");
    printCurrent(f);
    EXPECT_EQ(current.Pages(), 1);
    EXPECT_EQ(current.Text(1), b.range == 6 ? "5 - 3 =" : "7 - 3 =");
}

INSTANTIATE_TEST_SUITE_P(Builds, rechenzug10_print, ::testing::Values(10, 6), buildName);

}  // namespace
