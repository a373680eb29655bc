// Zeilenturm1's worksheets printed from the teacher menu of both exercises, on the recording
// printer and into a real PDF: each word's pictures with its letters below, the word on the
// screen or all words at three a page.
#include "printbackends.h"
#include "printcheck.h"
#include "printer.h"
#include "readingdialogs.h"
#include "zeilenturm1test.h"

namespace {

using namespace zeilenturm1test;
using frame::G;

const QStringList kSeven = {"M a m a", "O m a .", "L a m a", "A sch e .", "U f o .", "E s e l", "L u p e"};

class zeilenturm1_print : public Zeilenturm1Test {
protected:
    void SetUp() override
    {
        Zeilenturm1Test::SetUp();
        printer = vb::Printer().Recording();
    }

    template <class F>
    F* Open(const QStringList& words, const frame::ReadingOptions& o = Options(), const QString& command = {})
    {
        Form1* chooser = Start(command, o);
        EXPECT_NE(chooser, nullptr);
        if (!chooser)
            return nullptr;
        UseList(words);
        return Choose<F>(chooser);
    }

    // The teacher opens the teacher menu, asks for a worksheet and answers the dialog.
    void Print(WordForm* f, bool all, const QString& announced = {})
    {
        AnswerModal([all, announced](vb::Form* form) {
            auto* q = dynamic_cast<frame::ReadingQualitaet*>(form);
            ASSERT_NE(q, nullptr);
            if (!announced.isEmpty())
                EXPECT_EQ(q->alle->text(), announced);
            (all ? q->alle : q->aktuelle)->SetValue(true);
            q->Command1->DoClick();
        });
        if (!f->dasmenu->Visible())
            PressKey(f, Qt::Key_F6);
        f->drucken->DoClick();
    }

    // One printed word: its four pictures' stems and its letters with their positions.
    struct PrintedWord {
        QStringList pictures;
        QStringList letters;
        std::vector<float> letterX;
    };

    // The words of a page, in order: four pictures, then the letters, each word.
    std::vector<PrintedWord> Words(const vb::PrintPage& page, const std::vector<zeilenturm1::PrintRow>& rows)
    {
        std::vector<PrintedWord> words;
        size_t i = 0;
        for (const auto& row : rows) {
            if (i >= page.ops.size())
                break;
            PrintedWord w;
            for (int p = 1; p <= 4; ++p, ++i) {
                const vb::PrintOp& op = page.ops.at(i);
                EXPECT_EQ(op.kind, vb::PrintOp::Kind::Picture);
                EXPECT_FLOAT_EQ(op.x, PictureX(p));
                EXPECT_FLOAT_EQ(op.y, row.pictureY);
                EXPECT_NEAR(op.x2 - op.x, 150 * 2.54 / 96, 1e-4) << "at its own size";
                w.pictures << StemOf(op.picture);
            }
            while (i < page.ops.size() && page.ops[i].kind == vb::PrintOp::Kind::Text) {
                const vb::PrintOp& op = page.ops[i++];
                EXPECT_FLOAT_EQ(op.y, row.letterY);
                EXPECT_EQ(op.fontName, "Arial");
                EXPECT_EQ(op.fontSize, 56);
                EXPECT_TRUE(op.fontBold);
                w.letters << op.text;
                w.letterX.push_back(op.x);
            }
            words.push_back(w);
        }
        EXPECT_EQ(i, page.ops.size()) << "nothing else on the page";
        return words;
    }

    vb::RecordingBackend* printer = nullptr;
};

const std::vector<PrintRow> kAllRows(std::begin(AllRows), std::end(AllRows));

TEST_F(zeilenturm1_print, SevenWordsPrintPagesOfThreeThreeAndOne)
{
    Bildwort* f = Open<Bildwort>(kSeven);
    ASSERT_NE(f, nullptr);
    Print(f, true, "Alle Wörter ( 7 Wörter, 3 Seiten )");
    EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
    ASSERT_EQ(printer->jobs.size(), 1u);
    const vb::PrintJob& job = printer->jobs[0];
    ASSERT_EQ(job.pages.size(), 3u);

    QStringList printed;
    for (size_t page = 0; page < job.pages.size(); ++page) {
        SCOPED_TRACE(page + 1);
        EXPECT_EQ(job.pages[page].orientation, vb::OrientPortrait);
        const auto words = Words(job.pages[page], kAllRows);
        ASSERT_EQ(words.size(), page < 2 ? 3u : 1u);
        for (const PrintedWord& w : words) {
            // The sound pictures of the word, its letters below, no "." for an empty end.
            const int k = kSeven.indexOf([&] {
                QStringList typed = w.letters;
                while (typed.size() < 4)
                    typed << ".";
                return typed.join(' ');
            }());
            ASSERT_GE(k, 0) << w.letters.join(' ').toStdString();
            printed << kSeven[k];
            QStringList stems;
            for (const frame::Sound& s : Typed(kSeven[k]))
                stems << SoundPictureStem(s.code);
            EXPECT_EQ(w.pictures, stems);
            EXPECT_FALSE(w.letters.contains("."));
            for (size_t i = 0; i < w.letters.size(); ++i)
                EXPECT_FLOAT_EQ(w.letterX[i], LetterX(int(i) + 1, w.letters[int(i)]));
            if (kSeven[k] == "A sch e .") {
                EXPECT_FLOAT_EQ(w.letterX[1], 6.6f) << "a three-letter sound under its picture";
                EXPECT_FLOAT_EQ(w.letterX[2], 11.7f);
            }
        }
    }
    QStringList sorted = printed, all = kSeven;
    sorted.sort();
    all.sort();
    EXPECT_EQ(sorted, all) << "each word once";

    // Every printed word was a press of the next-word button; the screen shows the last one.
    EXPECT_EQ(Z().WeiterZaehler, 7);
    EXPECT_EQ(f->Befehl1->Caption(), ">>>>>>>>>>>");
    testkit::ExpectPictureOverCaption(*f->Befehl1);
    EXPECT_TRUE(f->isEnabled());
    QStringList lastStems;
    for (const frame::Sound& s : Typed(printed.last()))
        lastStems << SoundPictureStem(s.code);
    EXPECT_EQ(PicturesOf(f), lastStems);
}

TEST_F(zeilenturm1_print, SixWordsMakeTwoFullPagesAndNoThird)
{
    Wortbild* f = Open<Wortbild>(kSeven.mid(0, 6));
    ASSERT_NE(f, nullptr);
    Print(f, true, "Alle Wörter ( 6 Wörter, 2 Seiten )");
    ASSERT_EQ(printer->jobs.size(), 1u);
    ASSERT_EQ(printer->jobs[0].pages.size(), 2u);
    // Wortbild prints the letters under question pictures, the empty ends blank.
    for (const auto& page : printer->jobs[0].pages) {
        for (const PrintedWord& w : Words(page, kAllRows)) {
            EXPECT_EQ(w.pictures.mid(0, 2), QStringList(2, "notknow"));
            EXPECT_EQ(w.pictures[3], w.letters.size() == 3 ? "blank" : "notknow");
        }
    }
}

// The word on the screen as the child left it: pictures revealed or not, all letters.
TEST_F(zeilenturm1_print, TheCurrentWordPrintsWhatTheScreenShows)
{
    Wortbild* w = Open<Wortbild>({"S o f a"}, Options(-1));
    ASSERT_NE(w, nullptr);
    ClickOn(w->Bezeichnung[1]);
    ClickOn(w->Bezeichnung[3]);
    Print(w, false);
    ASSERT_EQ(printer->jobs.size(), 1u);
    ASSERT_EQ(printer->jobs[0].pages.size(), 1u);
    auto words = Words(printer->jobs[0].pages[0], {CurrentRow});
    ASSERT_EQ(words.size(), 1u);
    EXPECT_EQ(words[0].pictures, (QStringList{"s", "notknow", "f", "notknow"}));
    EXPECT_EQ(words[0].letters, (QStringList{"S", "o", "f", "a"})) << "as stored, capitals only or not";
    EXPECT_EQ(PicturesOf(w), (QStringList{"s", "notknow", "f", "notknow"})) << "the screen stays";
    EXPECT_EQ(Z().WeiterZaehler, 0);

    // Bildwort prints the letters as it shows them: capitals only.
    ClickOn(w->Command1);
    ProcessEvents();
    UseList({"Sch a f ."});
    Bildwort* b = Choose<Bildwort>(Shown<Form1>());
    ASSERT_NE(b, nullptr);
    Print(b, false);
    ASSERT_EQ(printer->jobs.size(), 2u);
    words = Words(printer->jobs[1].pages[0], {CurrentRow});
    EXPECT_EQ(words[0].pictures, (QStringList{"sch", "a", "f", "blank"}));
    EXPECT_EQ(words[0].letters, (QStringList{"SCH", "A", "F"}));
    EXPECT_FLOAT_EQ(words[0].letterX[0], 2.6f);
    EXPECT_FLOAT_EQ(words[0].letterX[1], 7.7f);
}

// Printing all words in a supervised block counts their presses: the block can end inside.
TEST_F(zeilenturm1_print, PrintingAllWordsCanEndASupervisedBlock)
{
    QStringList ten;
    for (int i = 0; i < 10; ++i)
        ten << kSeven[i % 7];
    // The teacher's list of ten, there before the block starts.
    QDir().mkpath(familyFolder);
    UseList(ten);
    vb::FileCopy(programDir + "/wortlst.kq1", familyFolder + "/wortlst.bak");
    EXPECT_EQ(Start("QA"), nullptr);
    auto* g = Shown<Bildwort>();
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(Z().WortAnzahl, 10);
    for (int press = 0; press < 5; ++press)
        ClickOn(g->Befehl1);
    Print(g, true);
    EXPECT_EQ(Z().WeiterZaehler, 15);
    EXPECT_TRUE(g->Befehl1->isHidden());
    EXPECT_FALSE(g->Exitknopf->isHidden());
}

TEST_F(zeilenturm1_print, AFailedRunPutsTheWordAndTheCountBack)
{
    Bildwort* f = Open<Bildwort>(kSeven);
    ASSERT_NE(f, nullptr);
    ClickOn(f->Befehl1);
    const QStringList before = PicturesOf(f);
    printer = testkit::UseRecordingPrinter(vb::PaperA4, vb::OrientLandscape);
    // The printer takes the first word and refuses the second one's pictures.
    vb::Printer().SetRefuseHook([](const char* call, int n) {
        return QByteArray(call) == "PaintPicture" && n >= 9;
    });
    Print(f, true);
    EXPECT_EQ(messages, QStringList{"Fehler beim Ausdruck!"});
    EXPECT_TRUE(printer->jobs.empty());
    EXPECT_EQ(printer->orientation, vb::OrientLandscape);
    EXPECT_TRUE(f->isEnabled());
    EXPECT_EQ(f->Befehl1->Caption(), ">>>>>>>>>>>");
    EXPECT_EQ(PicturesOf(f), before);
    EXPECT_EQ(Z().WeiterZaehler, 1);

    // Cancelled: nothing printed, nothing changed.
    vb::Printer().SetRefuseHook(nullptr);
    messages.clear();
    AnswerModal([](vb::Form* form) { static_cast<frame::ReadingQualitaet*>(form)->Command2->DoClick(); });
    f->drucken->DoClick();
    EXPECT_TRUE(printer->jobs.empty());
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_EQ(PicturesOf(f), before);
}

// The worksheet as an A4 PDF, as it goes out on a computer without a printer.
TEST_F(zeilenturm1_print, SevenWordsMakeAThreePageA4Pdf)
{
    const testkit::PdfSheets pdf("zeilenturm1.pdf");
    Bildwort* f = Open<Bildwort>(kSeven);
    ASSERT_NE(f, nullptr);
    Print(f, true);
    EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
    EXPECT_EQ(pdf.Pages(), 3);
    EXPECT_TRUE(pdf.IsA4());
    // The last page holds one word, the one left on the screen.
    QString word;
    for (const frame::Sound& s : Z().Laut)
        word += s.text == "." ? QString() : s.text;
    EXPECT_EQ(pdf.Text(3).remove(' '), word);
}

}  // namespace
