// Rechenzug20's worksheets as a teacher prints them: F6, "Drucken", the print-quality dialog
// and the print list answered by scripts; then the pages the recording printer got, item by
// item in centimetres, the screen scene afterwards, and a real PDF read back with poppler.
#include "form1.h"
#include "mathprogramtest.h"
#include "options.h"
#include "picture.h"
#include "printbackends.h"
#include "printcheck.h"
#include "printer.h"
#include "printlist.h"
#include "qualitaet.h"
#include "ruvorglobal.h"
#include "tasks.h"

#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QTest>

namespace {

using frame::DruckAuswahl;
using frame::G;
using namespace rechenzug20;

const QString kPrintError = "Fehler beim Ausdruck!";
const QString kPaperError = "Fehler beim Ausdruck! Falsches Papier; Sie benötigen Din A4 - Papier!";
const QString kOrientationError = "Fehler beim Ausdruck! Probleme beim Umstellen von Quer- auf Hochformat!";
const QString kNothingChosen = "Sie haben nichts ausgewählt!";

// The page places of the worksheets as the print layout lists them (upper scene).
const double kSeatX[5] = {2.9525, 4.2225, 5.4925, 6.7625, 8.0325};   // bus 1; bus 2 is 8 cm right
const double kSeatY[2] = {3.2938, 4.4050};                           // seats 1-5, 6-10
const double kPlaceX[10] = {3.0, 4.2, 5.4, 6.6, 7.8, 9.0, 10.2, 11.4, 12.6, 13.8};

using testkit::At;

// A print list row as the teacher fills it.
using Row = frametest::PrintListRow;

// The items of one scene in drawing order, as sheet() describes a page.
QStringList expectedScene(int a, const QString& sign, int b, double y0, const QString& person)
{
    QStringList items{"bus " + At(2.0, 2.5 + y0)};
    for (int bus = 0; bus < 2; ++bus) {
        if (bus == 1)
            items << "bus " + At(10.0, 2.5 + y0);
        for (int k = 1; k <= 10; ++k)
            if (a >= bus * 10 + k)
                items << QStringLiteral("M%1 ").arg(k) + At(kSeatX[(k - 1) % 5] + 8.0 * bus, kSeatY[k > 5] + y0);
    }
    for (int j = 1; j <= b; ++j)
        items << person + " " + At(kPlaceX[j - 1], 8.5 + y0);
    const double y = 12.0 + y0;
    items << QStringLiteral("' %1 ' ").arg(a) + At(3.0, y) << QStringLiteral("'%1' ").arg(sign) + At(a <= 9 ? 4.7 : 5.2, y)
          << QStringLiteral("' %1 ' ").arg(b) + At(6.0, y) << "'=' " + At(b <= 9 ? 7.7 : 8.2, y)
          << "box3 " + At(9.4, y) + "-" + At(11.0, 13.4 + y0);
    return items;
}

class rechenzug20_print : public frametest::MathProgramTest {
protected:
    void SetUp() override
    {
        SetUpProgram(QStringLiteral("Der KQ Rechenzug 20"), QStringLiteral(STAGE_RUVOR));
        // Every picture a sheet can draw, to name what the printer got.
        QStringList names{"bus.b2h", "Mrot2.drk", "Mminus2.drk", "Mleer2.drk"};
        for (int k = 1; k <= 10; ++k)
            names << QStringLiteral("B%1.b2h").arg(k) << QStringLiteral("M%1.b2h").arg(k);
        for (const QString& n : names)
            pictures.Add(n.section('.', 0, 0), vb::LoadPictureFrom(programDir, n));
        rec = vb::Printer().Recording();
        ASSERT_NE(rec, nullptr);
    }

    // nullptr when the start ended the program (its form is deleted by then).
    Form1* start() { return StartWithOptionFile<Form1>(frame::MathOptionBytes({.OptFarbtiefe = 2}), QString()); }

    // A printer of another kind than the default recorder.
    void usePrinter(int paper, int orientation, int fixedOrientation = 0)
    {
        rec = testkit::UseRecordingPrinter(paper, orientation, fixedOrientation);
    }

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

    // The seats and standing places show their Tag state.
    static void expectSceneShown(Form1* f)
    {
        for (int i = 1; i <= Seats; ++i) {
            const QString stem = QStringLiteral("%1%2").arg(f->Bild[i]->Tag == "6" ? "M" : "B").arg((i - 1) % 10 + 1);
            EXPECT_EQ(f->Bild[i]->Picture().cacheKey(), f->Pic(stem).cacheKey()) << "seat " << i;
        }
        for (int j = 1; j <= Places; ++j)
            EXPECT_EQ(f->Männle[j]->Picture().cacheKey(), f->Pic(f->Männle[j]->Tag == "1" ? "Mrot" : "Mleer").cacheKey())
                << "place " << j;
    }

    static int rowOf(const QString& scene, QString (*table)(int))
    {
        for (int r = 1; r <= TaskRows; ++r)
            if (table(r) == scene)
                return r;
        return 0;
    }

    vb::RecordingBackend* rec = nullptr;
    testkit::PictureNames pictures;
};

// ---- chosen tasks -----------------------------------------------------------------------

TEST_F(rechenzug20_print, FourChosenTasksGiveTwoScenesAPageEachItemAtItsPlace)
{
    Form1* f = start();
    usePrinter(vb::PaperA4, vb::OrientLandscape);
    printChosenRows(f, {{1, 9, "+", 4}, {2, 14, "-", 6}, {3, 10, "+", 10}, {4, 20, "-", 9}});

    EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
    ASSERT_EQ(rec->jobs.size(), 1u);
    const vb::PrintJob& job = rec->jobs[0];
    ASSERT_EQ(job.pages.size(), 2u);
    EXPECT_EQ(job.pages[0].orientation, vb::OrientPortrait);
    EXPECT_EQ(job.pages[1].orientation, vb::OrientPortrait);
    EXPECT_EQ(sheet(job.pages[0]), expectedScene(9, "+", 4, 0, "Mrot2") + expectedScene(14, "-", 6, 13.0, "Mminus2"));
    EXPECT_EQ(sheet(job.pages[1]), expectedScene(10, "+", 10, 0, "Mrot2") + expectedScene(20, "-", 9, 13.0, "Mminus2"));

    // Spot checks straight from the layout: 14 - 6 in the lower half of page 1.
    const QStringList lower = sheet(job.pages[0]).mid(expectedScene(9, "+", 4, 0, "").size());
    EXPECT_TRUE(lower.contains("M4 " + At(14.7625, 16.2938)));
    EXPECT_TRUE(lower.contains("Mminus2 " + At(9.0, 21.5)));
    EXPECT_TRUE(lower.contains("'-' " + At(5.2, 25.0)));
    EXPECT_TRUE(lower.contains("box3 " + At(9.4, 25.0) + "-" + At(11.0, 26.4)));
    EXPECT_TRUE(sheet(job.pages[1]).contains("'=' " + At(8.2, 12.0)));

    // The printer is in landscape again, the screen shows the child's scene, the form works.
    EXPECT_EQ(vb::Printer().Orientation(), vb::OrientLandscape);
    EXPECT_EQ(vb::Printer().DrawWidth(), 1);
    expectSceneShown(f);
    EXPECT_TRUE(f->isEnabled());
    EXPECT_EQ(G().DruckArt, 11);
}

// Which halves of which pages carry a scene, for every kind of slot combination.
TEST_F(rechenzug20_print, SlotsKeepTheirPageAndHalfWithAtMostOnePageBreak)
{
    struct Case {
        std::vector<int> rows;
        QStringList pages;   // per page: "U" upper scene, "L" lower scene
    };
    const Case cases[] = {
        {{1}, {"U"}},          {{2}, {"L"}},           {{3}, {"", "U"}},        {{4}, {"", "L"}},
        {{3, 4}, {"", "UL"}},  {{1, 3}, {"U", "U"}},   {{2, 4}, {"L", "L"}},    {{1, 2, 3}, {"UL", "U"}},
    };
    Form1* f = start();
    for (const Case& c : cases) {
        std::vector<Row> rows;
        for (int r : c.rows)
            rows.push_back({r, 5, "+", 2});
        rec->jobs.clear();
        printChosenRows(f, rows);
        ASSERT_EQ(rec->jobs.size(), 1u);
        QStringList pages;
        for (const vb::PrintPage& page : rec->jobs[0].pages) {
            QString halves;
            for (const QString& item : sheet(page))
                if (item.startsWith("bus " + At(2.0, 2.5)))
                    halves += 'U';
                else if (item.startsWith("bus " + At(2.0, 15.5)))
                    halves += 'L';
            pages << halves;
        }
        EXPECT_EQ(pages, c.pages) << "rows " << c.rows.size() << " first " << c.rows[0];
    }
}

TEST_F(rechenzug20_print, NothingChosenWarnsAndPrintsNoPage)
{
    Form1* f = start();
    AnswerModal([](vb::Form* d) {
        ClickOn(dialog(d)->alle);
        ClickOn(dialog(d)->Command1);
    });
    AnswerModal([](vb::Form* d) {
        // A row filled in and then released counts as not chosen.
        fillPrintList(printList(d), {{1, 5, "+", 3}});
        ClickOn(printList(d)->Check[1]);
        ClickOn(printList(d)->Command1);
        EXPECT_FALSE(d->IsLoaded()) << "the list closes after its warning";
    });
    teacherPrints(f);
    EXPECT_EQ(messages, QStringList{kNothingChosen});
    EXPECT_TRUE(rec->jobs.empty());
    EXPECT_TRUE(rec->discarded.empty());
    for (const frame::PrintSlot& s : G().Druck)
        EXPECT_TRUE(s.Mitte.isEmpty());
    expectSceneShown(f);
    EXPECT_TRUE(f->isEnabled());
}

// A later run never prints a number of an earlier one: the list starts empty each run.
TEST_F(rechenzug20_print, EachPrintRunStartsWithAnEmptyList)
{
    Form1* f = start();
    printChosenRows(f, {{1, 5, "+", 3}});
    ASSERT_EQ(rec->jobs.size(), 1u);

    AnswerModal([](vb::Form* d) {
        ClickOn(dialog(d)->alle);
        ClickOn(dialog(d)->Command1);
    });
    AnswerModal([](vb::Form* d) {
        DruckAuswahl* l = printList(d);
        EXPECT_EQ(l->Check[1]->Value(), 0);
        EXPECT_EQ(l->Links[1]->ListIndex(), -1);
        EXPECT_FALSE(l->Rechts[1]->isEnabled());
        fillPrintList(l, {{1, 7, "+", 0}});   // no second number this time
        ClickOn(l->Command1);
    });
    teacherPrints(f);
    ASSERT_EQ(rec->jobs.size(), 2u);
    EXPECT_EQ(sheet(rec->jobs[1].pages[0]), expectedScene(7, "+", 0, 0, "Mrot2"));
}

// ---- the current scene ------------------------------------------------------------------

TEST_F(rechenzug20_print, CurrentSceneIsPrintedAsPosedNotAsTheChildMovedIt)
{
    struct Case {
        int rechenart;
        QString scene;
        QStringList seats;      // seat picture names, Bild(1..20)
        QStringList places;     // Männle(1..10)
        QString sign;
        double signX;
    };
    const Case cases[] = {
        {Addition, "1111111110 0000000000 1111000000 09 04",
         {"M1", "M2", "M3", "M4", "M5", "M6", "M7", "M8", "M9", "B10", "B1", "B2", "B3", "B4", "B5", "B6", "B7", "B8", "B9", "B10"},
         {"Mrot2", "Mrot2", "Mrot2", "Mrot2", "Mleer2", "Mleer2", "Mleer2", "Mleer2", "Mleer2", "Mleer2"}, "+", 4.7},
        {Subtraction, "1111111111 1110000000 0000000000 13 05",
         {"M1", "M2", "M3", "M4", "M5", "M6", "M7", "M8", "M9", "M10", "M1", "M2", "M3", "B4", "B5", "B6", "B7", "B8", "B9", "B10"},
         {"Mminus2", "Mminus2", "Mminus2", "Mminus2", "Mminus2", "Mleer2", "Mleer2", "Mleer2", "Mleer2", "Mleer2"}, "-", 5.2},
    };
    Form1* f = start();
    for (const Case& c : cases) {
        if (c.rechenart == Subtraction)
            ClickOn(f->Chgminus);
        const int row = rowOf(c.scene, c.rechenart == Addition ? AdditionTask : SubtractionTask);
        ASSERT_NE(row, 0) << c.scene.toStdString();
        f->ShowTask(row);
        // The child moves a person and types a wrong answer before the teacher prints.
        if (c.rechenart == Addition)
            MouseDrag(f->Männle[1], f->Bild[10]);
        else
            MouseDrag(f->Bild[13], f->Männle[1]);
        PressKey(f, Qt::Key_7);
        rec->jobs.clear();
        printCurrent(f);

        EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
        ASSERT_EQ(rec->jobs.size(), 1u);
        ASSERT_EQ(rec->jobs[0].pages.size(), 1u);
        QStringList expected{"bus " + At(2.0, 2.5)};
        for (int i = 1; i <= 20; ++i) {
            if (i == 11)
                expected << "bus " + At(10.0, 2.5);
            const int k = (i - 1) % 10 + 1;
            expected << c.seats[i - 1] + " " + At(kSeatX[(k - 1) % 5] + (i > 10 ? 8.0 : 0.0), kSeatY[k > 5]);
        }
        for (int j = 1; j <= 10; ++j)
            expected << c.places[j - 1] + " " + At(kPlaceX[j - 1], 8.5);
        const int a = c.scene.mid(33, 2).toInt();
        const int b = c.scene.mid(36, 2).toInt();
        expected << QStringLiteral("' %1 ' ").arg(a) + At(3.0, 12.0) << "'" + c.sign + "' " + At(c.signX, 12.0)
                 << QStringLiteral("' %1 ' ").arg(b) + At(6.0, 12.0) << "'=' " + At(7.7, 12.0)
                 << "box3 " + At(9.4, 12.0) + "-" + At(11.0, 13.4);
        EXPECT_EQ(sheet(rec->jobs[0].pages[0]), expected);

        // The screen shows the child's arrangement again.
        expectSceneShown(f);
        EXPECT_EQ(c.rechenart == Addition ? f->Bild[10]->Tag : f->Männle[1]->Tag, c.rechenart == Addition ? "6" : "1");
        EXPECT_TRUE(f->isEnabled());
    }
}

// ---- the print routine's stops and failures ---------------------------------------------

TEST_F(rechenzug20_print, CancelOrCloseBoxPrintsNothingEvenAfterAnEarlierPrint)
{
    Form1* f = start();
    printCurrent(f);
    ASSERT_EQ(rec->jobs.size(), 1u);
    ASSERT_EQ(G().DruckOK, -1);
    for (bool closeBox : {false, true}) {
        AnswerModal([closeBox](vb::Form* d) {
            ClickOn(dialog(d)->alle);
            ClickOn(dialog(d)->Option1);
            if (closeBox)
                d->close();
            else
                ClickOn(dialog(d)->Command2);
        });
        AnswerModal([](vb::Form* d) {
            fillPrintList(printList(d), {{1, 5, "+", 3}});
            ClickOn(printList(d)->Command1);
        });
        teacherPrints(f);
        EXPECT_EQ(rec->jobs.size(), 1u) << (closeBox ? "close box" : "Abbrechen");
        EXPECT_TRUE(messages.isEmpty());
        EXPECT_EQ(G().DruckArt, 11);
        EXPECT_EQ(vb::Printer().PrintQuality(), -4) << "the dialog's choice is not written";
    }
}

TEST_F(rechenzug20_print, PaperOtherThanA4StopsBeforeAnyPrinterSetting)
{
    Form1* f = start();
    usePrinter(vb::PaperLetter, vb::OrientLandscape);
    AnswerModal([](vb::Form* d) {
        ClickOn(dialog(d)->Option1);
        ClickOn(dialog(d)->Command1);
    });
    teacherPrints(f);
    EXPECT_EQ(messages, QStringList{kPaperError});
    EXPECT_TRUE(rec->jobs.empty());
    EXPECT_TRUE(rec->discarded.empty());
    EXPECT_EQ(vb::Printer().ScaleMode(), vb::ScaleTwips);
    EXPECT_EQ(vb::Printer().Orientation(), vb::OrientLandscape);
    EXPECT_EQ(vb::Printer().PrintQuality(), -2) << "the dialog wrote its choice";
    EXPECT_TRUE(f->isEnabled());
}

TEST_F(rechenzug20_print, ADriverWithoutPortraitGivesTheOrientationMessageAndNoPage)
{
    Form1* f = start();
    usePrinter(vb::PaperA4, vb::OrientLandscape, vb::OrientLandscape);
    printCurrent(f);
    EXPECT_EQ(messages, QStringList{kOrientationError});
    EXPECT_TRUE(rec->jobs.empty());
    EXPECT_EQ(vb::Printer().ScaleMode(), vb::ScaleCentimetres);
    EXPECT_TRUE(f->isEnabled());

    // A driver that refuses the switch outright: the same message.
    messages.clear();
    usePrinter(vb::PaperA4, vb::OrientLandscape);
    vb::Printer().SetRefuseHook([](const char* s, int) { return std::string(s) == "Orientation"; });
    printCurrent(f);
    EXPECT_EQ(messages, QStringList{kOrientationError});
    EXPECT_TRUE(rec->jobs.empty());
}

// A run that fails part-way is thrown away whole; the scene, the form and the printer's
// orientation are as before.
TEST_F(rechenzug20_print, AFailureInTheMiddleDiscardsTheJobAndRestoresTheScene)
{
    enum class Cause { PrinterRefusesAPicture, PrinterFailsAtEnd, MissingMrot2, MissingMminus2 };
    Form1* f = start();
    QFile::copy(programDir + "/Mrot2.drk", programDir + "/Mrot2.keep");
    QFile::copy(programDir + "/Mminus2.drk", programDir + "/Mminus2.keep");
    for (Cause cause : {Cause::PrinterRefusesAPicture, Cause::PrinterFailsAtEnd, Cause::MissingMrot2, Cause::MissingMminus2}) {
        SCOPED_TRACE(static_cast<int>(cause));
        const bool printerFails = cause == Cause::PrinterRefusesAPicture || cause == Cause::PrinterFailsAtEnd;
        usePrinter(vb::PaperA4, vb::OrientLandscape);
        bool enabledWhileDrawing = true;
        vb::Printer().SetRefuseHook([&](const char* call, int n) {
            const std::string c = call;
            if (c == "PaintPicture")
                enabledWhileDrawing = enabledWhileDrawing && f->isEnabled();
            // Call 24 is the first picture on page 2, after 22 drawings of 12 + 3 and the break.
            return (cause == Cause::PrinterRefusesAPicture && c == "PaintPicture" && n == 24) ||
                   (cause == Cause::PrinterFailsAtEnd && c == "EndDoc");
        });
        if (cause == Cause::MissingMrot2)
            QFile::remove(programDir + "/Mrot2.drk");
        if (cause == Cause::MissingMminus2)
            QFile::remove(programDir + "/Mminus2.drk");
        // The child has moved a person: the screen shows that, not the posed task.
        f->ShowTask(1);
        MouseDrag(f->Männle[1], f->Bild[f->Zahl1 + 1]);
        ASSERT_EQ(f->Bild[f->Zahl1 + 1]->Tag, "6");

        printChosenRows(f, {{1, 12, "+", 3}, {3, 6, "-", 2}});
        EXPECT_EQ(messages, QStringList{kPrintError});
        EXPECT_TRUE(rec->jobs.empty()) << "nothing reaches the paper";
        EXPECT_FALSE(vb::Printer().JobOpen()) << "and nothing is left for the next run";
        if (printerFails)
            EXPECT_FALSE(enabledWhileDrawing) << "the form is disabled while the pages are built";
        expectSceneShown(f);
        EXPECT_TRUE(f->isEnabled());
        EXPECT_EQ(vb::Printer().Orientation(), vb::OrientLandscape);

        // The next run prints cleanly, without pages of the failed one.
        vb::Printer().SetRefuseHook(nullptr);
        QFile::copy(programDir + "/Mrot2.keep", programDir + "/Mrot2.drk");
        QFile::copy(programDir + "/Mminus2.keep", programDir + "/Mminus2.drk");
        messages.clear();
        printChosenRows(f, {{1, 12, "+", 3}});
        ASSERT_EQ(rec->jobs.size(), 1u);
        EXPECT_EQ(rec->jobs[0].pages.size(), 1u);
        EXPECT_EQ(sheet(rec->jobs[0].pages[0]), expectedScene(12, "+", 3, 0, "Mrot2"));
        EXPECT_TRUE(messages.isEmpty());
    }
}

// ---- the print list ---------------------------------------------------------------------

TEST_F(rechenzug20_print, PrintListChecksEachRowAndHandsOverOnlyPressedRows)
{
    start();
    G().DruckArt = 11;
    auto show = [this](std::function<void(DruckAuswahl*)> script) {
        AnswerModal([script](vb::Form* d) { script(printList(d)); });
        G().ShowDruckAuswahl();
    };

    show([&](DruckAuswahl* l) {
        EXPECT_EQ(l->Caption(), "Druckliste");
        EXPECT_FALSE(l->Mitte[1]->isEnabled());
        EXPECT_FALSE(l->Rechts[1]->isEnabled());
        EXPECT_EQ(l->Check[1]->toolTip(), "Aufgabe anwählen");
        // 15 + 8 warns when the 8 is chosen; OK warns again and keeps the list open.
        fillPrintList(l, {{1, 15, "+", 8}});
        EXPECT_EQ(messages, QStringList{"Fehler in der Aufgabe! Ergebnis darf nicht >20 sein!"});
        EXPECT_EQ(l->Check[1]->Value(), 1) << "a number presses the row's button";
        EXPECT_EQ(l->Check[1]->toolTip(), "Aufgabe abwählen");
        ClickOn(l->Command1);
        EXPECT_EQ(messages.size(), 2);
        EXPECT_TRUE(l->IsLoaded());
        Choose(l->Links[1], "12");   // 12 + 8 is fine
        // 3 - 5 warns; the sign chosen again checks again; 5 - 5 is fine.
        fillPrintList(l, {{2, 3, "-", 5}});
        EXPECT_EQ(messages.last(), "Fehler in der Aufgabe! Ergebnis darf nicht <0 sein!");
        Choose(l->Mitte[2], "-");
        EXPECT_EQ(messages.size(), 4);
        Choose(l->Links[2], "5");
        EXPECT_EQ(messages.size(), 4);
        // Row 3: pressed with a number only; row 4: filled, then released.
        Choose(l->Links[3], "4");
        fillPrintList(l, {{4, 2, "+", 2}});
        ClickOn(l->Check[4]);
        EXPECT_EQ(l->Check[4]->toolTip(), "Aufgabe anwählen");
        ClickOn(l->Command1);
        EXPECT_FALSE(l->IsLoaded());
    });
    EXPECT_EQ(messages.size(), 4);
    const auto& d = G().Druck;
    EXPECT_EQ(std::make_tuple(d[0].Links, d[0].Mitte, d[0].Rechts), std::make_tuple(12, QString("+"), 8));
    EXPECT_EQ(std::make_tuple(d[1].Links, d[1].Mitte, d[1].Rechts), std::make_tuple(5, QString("-"), 5));
    EXPECT_TRUE(d[2].Mitte.isEmpty()) << "no sign: handed over empty";
    EXPECT_EQ(std::make_tuple(d[3].Links, d[3].Mitte, d[3].Rechts), std::make_tuple(0, QString(), 0));

    // Opened again in the same run, the rows come back as confirmed; a row with a sign but no
    // second number shows none.
    G().Druck[2] = {7, "+", 0};
    show([&](DruckAuswahl* l) {
        EXPECT_EQ(l->Links[1]->currentText(), "12");
        EXPECT_EQ(l->Mitte[1]->currentText(), "+");
        EXPECT_EQ(l->Rechts[1]->currentText(), "8");
        EXPECT_EQ(l->Check[2]->Value(), 1);
        EXPECT_EQ(l->Mitte[2]->currentText(), "-");
        EXPECT_EQ(l->Check[3]->Value(), 1);
        EXPECT_EQ(l->Rechts[3]->ListIndex(), -1);
        EXPECT_TRUE(l->Rechts[3]->isEnabled());
        EXPECT_EQ(l->Check[4]->Value(), 0);
        EXPECT_FALSE(l->Mitte[4]->isEnabled());
        l->close();   // no close box: the list stays until OK
        EXPECT_TRUE(l->IsLoaded());
        PressKey(l, Qt::Key_Return);
    });
    EXPECT_EQ(messages.size(), 4);
    EXPECT_EQ(G().Druck[2].Links, 7);
    EXPECT_EQ(G().Druck[0].Rechts, 8);
}

// A logout while a message of the print list is open: the message comes from choosing the
// first number, from choosing the sign, or from OK with no row pressed.
class rechenzug20_print_logout : public rechenzug20_print, public ::testing::WithParamInterface<const char*> {};

TEST_P(rechenzug20_print_logout, EndsTheProgramCleanly)
{
    start();
    G().DruckArt = 11;
    const QString step = GetParam();
    AnswerModal([step](vb::Form* d) {
        QPointer<DruckAuswahl> l = printList(d);
        fillPrintList(l, {{1, 15, "+", 8}});
        // Every form unloads while the box is open, and the box's event loop deletes them
        // before it returns.
        vb::SetMsgBoxHook([](const QString&, const QString&) {
            vb::Form::UnloadAll(vb::AppWindows, true);
            vb::End();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        });
        if (step == "Links") {
            Choose(l->Links[1], "14");
        } else if (step == "Mitte") {
            Choose(l->Mitte[1], "+");
        } else {
            ClickOn(l->Check[1]);
            ClickOn(l->Command1);
        }
        EXPECT_TRUE(l.isNull());
    });
    G().ShowDruckAuswahl();
    EXPECT_TRUE(vb::Ending());
}

INSTANTIATE_TEST_SUITE_P(Messages, rechenzug20_print_logout, ::testing::Values("Links", "Mitte", "OK"));

// ---- a real PDF -------------------------------------------------------------------------

// Both sheets into real A4 PDFs, read back with poppler. With KQ_KEEP_PDF set to a folder
// the PDFs stay there to be looked at.
TEST_F(rechenzug20_print, BothSheetsMakeA4PdfsWithTheirNumbers)
{
    Form1* f = start();
    const testkit::PdfSheets chosen("rechenzug20-aufgaben.pdf");
    printChosenRows(f, {{1, 9, "+", 4}, {2, 14, "-", 6}, {3, 10, "+", 10}, {4, 17, "-", 8}});
    EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
    EXPECT_EQ(chosen.Pages(), 2);
    EXPECT_TRUE(chosen.IsA4());
    EXPECT_EQ(chosen.Text(1), "9 + 4 = 14 - 6 =");
    EXPECT_EQ(chosen.Text(2), "10 + 10 = 17 - 8 =");

    ClickOn(f->Chgminus);
    f->ShowTask(rowOf("1111111111 1110000000 0000000000 13 05", SubtractionTask));
    const testkit::PdfSheets current("rechenzug20-aktuell.pdf");
    printCurrent(f);
    EXPECT_EQ(current.Pages(), 1);
    EXPECT_EQ(current.Text(1), "13 - 5 =");
}

// Run by hand with --gtest_also_run_disabled_tests: pictures of the two dialogs to look at.
TEST_F(rechenzug20_print, DISABLED_Screenshots)
{
    Form1* f = start();
    AnswerModal([](vb::Form* d) {
        ClickOn(dialog(d)->alle);
        d->grab().save("/tmp/rechenzug20_drucken.png");
        ClickOn(dialog(d)->Command2);
    });
    AnswerModal([](vb::Form* d) {
        fillPrintList(printList(d), {{1, 9, "+", 4}, {2, 14, "-", 6}, {4, 3, "-", 0}});
        d->grab().save("/tmp/rechenzug20_druckliste.png");
        ClickOn(printList(d)->Command1);
    });
    teacherPrints(f);
}

}  // namespace
