// Nuss2's print list and worksheets as a teacher uses them: F6, "Drucken", the print-quality
// dialog and the print list answered by scripts; then the marks and codes the list keeps,
// the pages the recording printer got, item by item in centimetres, and a real PDF looked at
// as a picture.
#include "druckauswahl.h"
#include "form1.h"
#include "mathprogramtest.h"
#include "options.h"
#include "picture.h"
#include "printbackends.h"
#include "printcheck.h"
#include "printer.h"
#include "qualitaet.h"
#include "ruvorglobal.h"
#include "tasks.h"

#include <QDir>
#include <QImage>
#include <QPointer>
#include <QTest>

namespace {

using frame::G;
using namespace nuss2;

const QString kTooMany = "Es sind zu viele Aufgaben ausgewählt! Entfernen Sie eine Aufgabe!";
const QString kNothingChosen = "Sie haben nichts ausgewählt!";
const QString kPrintError = "Fehler beim Ausdruck!";
const QString kPaperError = "Fehler beim Ausdruck! Falsches Papier; Sie benötigen Din A4 - Papier!";

using testkit::At;

// One comparison block as sheet() lists it, its top edge at y.
QStringList block(const QString& left, const QString& right, double y)
{
    return {left + " " + At(3, y), right + " " + At(8, y), "box3 " + At(4.2, y + 3) + "-" + At(5.8, y + 4.4),
            "circle3 " + At(7.5, y + 3.7) + " r0.70", "box3 " + At(9.2, y + 3) + "-" + At(10.8, y + 4.4)};
}

class nuss2_print : public frametest::MathProgramTest {
protected:
    void SetUp() override
    {
        SetUpProgram(QStringLiteral("KQ Nüsse 2"), QStringLiteral(STAGE_RUVOR));
        for (const QString& stem : AllStems())
            pictures.Add(stem, vb::LoadPictureFrom(programDir, stem + ".nzh"));
        rec = vb::Printer().Recording();
        ASSERT_NE(rec, nullptr);
    }

    Form1* start() { return StartWithOptionFile<Form1>(frame::MathOptionBytes({.OptFarbtiefe = 2}), QString()); }

    void usePrinter(int paper, int orientation) { rec = testkit::UseRecordingPrinter(paper, orientation); }

    QStringList sheet(const vb::PrintPage& page) const { return pictures.Lines(page); }

    static frame::Qualitaet* dialog(vb::Form* f) { return static_cast<frame::Qualitaet*>(f); }
    static DruckAuswahl* printList(vb::Form* f) { return static_cast<DruckAuswahl*>(f); }

    // A click on an item of the list, as the teacher marks or unmarks it.
    static void mark(DruckAuswahl* l, const QString& item)
    {
        const auto found = l->List1->findItems(item, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << item.toStdString();
        QTest::mouseClick(l->List1->viewport(), Qt::LeftButton, Qt::NoModifier,
                          l->List1->visualItemRect(found[0]).center());
    }

    static QStringList marked(DruckAuswahl* l)
    {
        QStringList items;
        for (int i = 0; i < ListItems; ++i)
            if (l->List1->Selected(i))
                items << l->List1->item(i)->text();
        return items;
    }

    // "Ausgewählte Aufgaben" with these items marked in this fruit kind.
    void printChosen(Form1* f, const QStringList& items, const QString& kind = "Apfel")
    {
        teacherPrintsChosen(f, [items, kind](vb::Form* d) {
            DruckAuswahl* l = printList(d);
            for (const QString& item : items)
                mark(l, item);
            ClickOn(kind == "Erdbeere" ? l->Erdbeere : kind == "Zitrusfrüchte" ? l->Zitrusfrüchte : l->Apfel);
            ClickOn(l->Command1);
        });
    }

    void printCurrent(Form1* f) { teacherPrints(f, [](frame::Qualitaet* d) { ClickOn(d->Command1); }); }

    vb::RecordingBackend* rec = nullptr;
    testkit::PictureNames pictures;
};

// ---- the print list ---------------------------------------------------------------------

TEST_F(nuss2_print, PrintListCodesInListOrderRefusesANinthAndRestoresAfterOk)
{
    Form1* f = start();
    G().DruckArt = 11;
    PrintChoice& d = f->Druck;
    d.DruckAufgaben[3] = 35;   // a stale code: the first opening of a run clears it
    const auto show = [this](std::function<void(DruckAuswahl*)> script) {
        AnswerModal([script](vb::Form* form) { script(printList(form)); });
        G().ShowDruckAuswahl();
    };

    show([&](DruckAuswahl* l) {
        EXPECT_EQ(l->Caption(), "Druckliste");
        EXPECT_EQ(l->List1->count(), ListItems);
        EXPECT_TRUE(marked(l).isEmpty());
        EXPECT_TRUE(l->Apfel->Value());
        for (int i = 1; i <= 11; ++i)
            EXPECT_EQ(d.DruckAufgaben[i], 0) << i;

        for (const char* item : {"6=6", "1<2", "3=3"})
            mark(l, item);
        EXPECT_EQ(std::vector<int>(d.DruckAufgaben.begin() + 1, d.DruckAufgaben.begin() + 5),
                  (std::vector<int>{12, 33, 66, 0}));
        for (const char* item : {"2>1", "2<5", "4>3", "5>2", "5=5"})
            mark(l, item);
        EXPECT_TRUE(messages.isEmpty());
        mark(l, "6>1");   // the ninth
        EXPECT_EQ(messages, QStringList{kTooMany});
        l->List1->setCurrentRow(35);
        PressKey(l->List1, Qt::Key_Space);   // unmarks "6=6": 8 left
        EXPECT_EQ(messages.size(), 1);
        PressKey(l->List1, Qt::Key_Space);   // 9 again, by key
        EXPECT_EQ(messages.size(), 2);
        mark(l, "1<6");   // 10 marked: the codes stop at ten
        EXPECT_EQ(messages.size(), 3);
        EXPECT_EQ(d.DruckAufgaben[10], 66);
        EXPECT_EQ(d.DruckAufgaben[11], 0);

        // OK refuses while more than 8 are marked; nothing is kept.
        ClickOn(l->Command1);
        EXPECT_EQ(messages.size(), 4);
        EXPECT_EQ(messages.last(), kTooMany);
        EXPECT_TRUE(l->IsLoaded());
        EXPECT_EQ(d.DruckMarken[PrintChoice::RestoreMarker], 0);
        mark(l, "1<6");
        EXPECT_EQ(messages.size(), 5) << "9 still marked";
        mark(l, "6>1");
        EXPECT_EQ(messages.size(), 5);

        // The window's close is ignored: OK is the way out.
        l->close();
        EXPECT_TRUE(l->IsLoaded());
        ClickOn(l->Zitrusfrüchte);
        ClickOn(l->Command1);
        EXPECT_FALSE(l->IsLoaded());
    });
    EXPECT_EQ(messages.size(), 5);
    const std::vector<int> codes{12, 21, 25, 33, 43, 52, 55, 66, 0, 0};
    EXPECT_EQ(std::vector<int>(d.DruckAufgaben.begin() + 1, d.DruckAufgaben.begin() + 11), codes);
    EXPECT_EQ(d.DruckAufgaben[PrintChoice::Kind], 3);
    EXPECT_EQ(std::count(d.DruckMarken.begin(), d.DruckMarken.begin() + ListItems, -1), 8);
    EXPECT_EQ(d.DruckMarken[35], -1);
    EXPECT_EQ(d.DruckMarken[PrintChoice::RestoreMarker], -1);

    // Opened again in the same run: the marks and the kind of the last OK.
    show([&](DruckAuswahl* l) {
        EXPECT_EQ(marked(l), (QStringList{"1<2", "2>1", "2<5", "3=3", "4>3", "5>2", "5=5", "6=6"}));
        EXPECT_TRUE(l->Zitrusfrüchte->Value());
        EXPECT_EQ(std::vector<int>(d.DruckAufgaben.begin() + 1, d.DruckAufgaben.begin() + 11), codes);
        // OK with nothing marked: the notice, and the list closes.
        for (const QString& item : marked(l))
            mark(l, item);
        PressKey(l, Qt::Key_Return);
        EXPECT_FALSE(l->IsLoaded());
    });
    EXPECT_EQ(messages.last(), kNothingChosen);
    show([&](DruckAuswahl* l) {
        EXPECT_TRUE(marked(l).isEmpty());
        EXPECT_TRUE(l->Zitrusfrüchte->Value());
        for (int i = 1; i <= 11; ++i)
            EXPECT_EQ(d.DruckAufgaben[i], 0) << i;
        ClickOn(l->Command1);
    });
}

// ---- worksheets -------------------------------------------------------------------------

// Which blocks each page carries for one to eight chosen comparisons.
TEST_F(nuss2_print, ChosenComparisonsGoFourToAPageInTheChosenFruit)
{
    struct Case {
        QStringList items;
        QString kind;
        std::vector<QStringList> pages;
    };
    const auto blocks = [](std::initializer_list<std::pair<const char*, const char*>> pairs) {
        QStringList items;
        const double top[4] = {2, 8, 14, 20};
        int k = 0;
        for (const auto& [left, right] : pairs)
            items << block(left, right, top[k++]);
        return items;
    };
    const Case cases[] = {
        {{"3<5"}, "Erdbeere", {blocks({{"Erdb3", "Erdb5"}})}},
        {{"1=1", "2=2", "6>5", "1<6"}, "Apfel",
         {blocks({{"Apfel1", "Apfel1"}, {"Apfel1", "Apfel6"}, {"Apfel2", "Apfel2"}, {"Apfel6", "Apfel5"}})}},
        {{"1<2", "2<3", "3<4", "4<5", "5<6"}, "Zitrusfrüchte",
         {blocks({{"Zitrus1", "Zitrus2"}, {"Zitrus2", "Zitrus3"}, {"Zitrus3", "Zitrus4"}, {"Zitrus4", "Zitrus5"}}),
          blocks({{"Zitrus5", "Zitrus6"}})}},
        {{"6>1", "5>2", "4>3", "3=3", "2<5", "1<6", "2>1", "6=6"}, "Erdbeere",
         {blocks({{"Erdb1", "Erdb6"}, {"Erdb2", "Erdb1"}, {"Erdb2", "Erdb5"}, {"Erdb3", "Erdb3"}}),
          blocks({{"Erdb4", "Erdb3"}, {"Erdb5", "Erdb2"}, {"Erdb6", "Erdb1"}, {"Erdb6", "Erdb6"}})}},
    };
    Form1* f = start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.items.join(' ').toStdString());
        usePrinter(vb::PaperA4, vb::OrientLandscape);
        printChosen(f, c.items, c.kind);
        EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
        ASSERT_EQ(rec->jobs.size(), 1u);
        const vb::PrintJob& job = rec->jobs[0];
        ASSERT_EQ(job.pages.size(), c.pages.size());
        for (size_t p = 0; p < c.pages.size(); ++p) {
            EXPECT_EQ(job.pages[p].orientation, vb::OrientPortrait);
            EXPECT_EQ(sheet(job.pages[p]), c.pages[p]) << "page " << p + 1;
        }
        EXPECT_EQ(vb::Printer().Orientation(), vb::OrientLandscape);
        EXPECT_EQ(vb::Printer().DrawWidth(), 1);
        EXPECT_TRUE(f->isEnabled());
    }
}

TEST_F(nuss2_print, CurrentComparisonPrintsThePicturesOnTheScreenWithEmptyBoxes)
{
    Form1* f = start();
    f->ShowTask(26);   // 5 > 2 in bananas
    ClickOn(f->Key(Group::Left, "5"));
    ClickOn(f->Key(Group::Right, "3"));
    printCurrent(f);
    EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
    ASSERT_EQ(rec->jobs.size(), 1u);
    ASSERT_EQ(rec->jobs[0].pages.size(), 1u);
    EXPECT_EQ(sheet(rec->jobs[0].pages[0]), block("Banane5", "Banane2", 3));
    // The child's entry is as it was.
    EXPECT_EQ(f->Links->Caption(), "5");
    EXPECT_EQ(f->Rechts->Caption(), "3");
    EXPECT_FALSE(f->Falsch->isHidden());
}

// The list says so when nothing is chosen; the sheet is then never a blank page.
TEST_F(nuss2_print, NothingChosenPrintsNoPage)
{
    Form1* f = start();
    printChosen(f, {});
    EXPECT_EQ(messages, QStringList{kNothingChosen});
    EXPECT_TRUE(rec->jobs.empty());
    EXPECT_TRUE(rec->discarded.empty());
    EXPECT_FALSE(vb::Printer().JobOpen());
    EXPECT_TRUE(f->isEnabled());
}

// A new run starts with an empty list; the dialog's close box is a cancel, even after a
// run that printed.
TEST_F(nuss2_print, EachRunStartsEmptyAndTheCloseBoxNeverPrints)
{
    Form1* f = start();
    printChosen(f, {"2<4", "5>1"}, "Erdbeere");
    ASSERT_EQ(rec->jobs.size(), 1u);

    AnswerModal([](vb::Form* d) {
        ClickOn(dialog(d)->alle);
        d->close();
    });
    AnswerModal([](vb::Form* d) {
        EXPECT_TRUE(marked(printList(d)).isEmpty());
        EXPECT_TRUE(printList(d)->Apfel->Value());
        mark(printList(d), "6=6");
        ClickOn(printList(d)->Command1);
    });
    teacherPrints(f);
    EXPECT_EQ(rec->jobs.size(), 1u);

    // "Abbrechen" too; then the current task after the list was looked at.
    AnswerModal([](vb::Form* d) { ClickOn(dialog(d)->Command2); });
    teacherPrints(f);
    EXPECT_EQ(rec->jobs.size(), 1u);
    AnswerModal([](vb::Form* d) {
        ClickOn(dialog(d)->alle);
        ClickOn(dialog(d)->aktuelle);
        ClickOn(dialog(d)->Command1);
    });
    AnswerModal([](vb::Form* d) {
        EXPECT_TRUE(marked(printList(d)).isEmpty());
        ClickOn(printList(d)->Command1);
    });
    teacherPrints(f);
    ASSERT_EQ(rec->jobs.size(), 2u);
    EXPECT_EQ(sheet(rec->jobs[1].pages.at(0)).size(), 5) << "one block: the task on the screen";
    EXPECT_EQ(messages, QStringList{kNothingChosen});
}

TEST_F(nuss2_print, AFailedRunIsDiscardedWholeAndTheOrientationComesBack)
{
    Form1* f = start();
    usePrinter(vb::PaperA4, vb::OrientLandscape);
    bool enabledWhileDrawing = true;
    // The first picture of page 2 fails.
    vb::Printer().SetRefuseHook([&](const char* call, int n) {
        if (std::string(call) == "PaintPicture")
            enabledWhileDrawing = enabledWhileDrawing && f->isEnabled();
        return std::string(call) == "PaintPicture" && n == 22;
    });
    printChosen(f, {"1<2", "2<3", "3<4", "4<5", "5<6"});
    EXPECT_EQ(messages, QStringList{kPrintError});
    EXPECT_TRUE(rec->jobs.empty());
    EXPECT_FALSE(vb::Printer().JobOpen());
    EXPECT_FALSE(enabledWhileDrawing);
    EXPECT_TRUE(f->isEnabled());
    EXPECT_EQ(vb::Printer().Orientation(), vb::OrientLandscape);

    // Letter paper: the paper message and nothing else.
    vb::Printer().SetRefuseHook(nullptr);
    messages.clear();
    usePrinter(vb::PaperLetter, vb::OrientPortrait);
    printCurrent(f);
    EXPECT_EQ(messages, QStringList{kPaperError});
    EXPECT_TRUE(rec->jobs.empty());
    EXPECT_TRUE(f->isEnabled());
}

// ---- a real PDF -------------------------------------------------------------------------

// Eight comparisons into a real A4 PDF, its first page turned into a picture and looked at:
// fruit where the pictures go, white paper between the blocks. With KQ_KEEP_PDF set to a
// folder the PDF and its pages stay there.
TEST_F(nuss2_print, EightComparisonsMakeATwoPageA4Pdf)
{
    Form1* f = start();
    const testkit::PdfSheets pdf("nuss2-vergleiche.pdf");
    printChosen(f, {"1<6", "2=2", "3>1", "4<5", "5>3", "6=6", "1<3", "6>2"}, "Apfel");
    EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
    EXPECT_EQ(pdf.Pages(), 2);
    EXPECT_TRUE(pdf.IsA4());

    // 40 dpi: one centimetre is 15.75 pixels; the PDF's printable area starts 0.5 cm in.
    const testkit::PdfPage page = pdf.Page(1, 40);
    ASSERT_FALSE(page.image.isNull());
    const auto redIn = [&page](double x0, double y0, double x1, double y1) {
        return page.Count(x0, y0, x1, y1, [](const QColor& c) { return c.red() > 150 && c.green() < 100 && c.blue() < 100; });
    };
    for (double top : {2.0, 8.0, 14.0, 20.0}) {
        EXPECT_GT(redIn(3, top, 7.4, top + 2.9), 20) << "apples left at " << top;
        EXPECT_GT(redIn(8, top, 12.4, top + 2.9), 20) << "apples right at " << top;
    }
    EXPECT_EQ(redIn(3, 26, 12, 28), 0) << "nothing below the fourth block";
}

// Run by hand with --gtest_also_run_disabled_tests: the two dialogs to look at.
TEST_F(nuss2_print, DISABLED_Screenshots)
{
    Form1* f = start();
    AnswerModal([](vb::Form* d) {
        ClickOn(dialog(d)->alle);
        d->grab().save("/tmp/nuss2_drucken.png");
        ClickOn(dialog(d)->Command2);
    });
    AnswerModal([](vb::Form* d) {
        for (const char* item : {"1<6", "2=2", "3>1", "4<5", "5>3"})
            mark(printList(d), item);
        ClickOn(printList(d)->Erdbeere);
        d->grab().save("/tmp/nuss2_druckliste.png");
        ClickOn(printList(d)->Command1);
    });
    teacherPrints(f);
}

}  // namespace
