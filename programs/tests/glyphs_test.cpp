// The school-print a and l wherever a reading program shows them among letters of a font:
// on letter buttons and keys, on Zeilenturm3's strip, on Federkiel's writing line and in
// Zeilenturm1's letter fields. Each place is grabbed as the child sees it, then with the font's
// own letters in the glyphs' place (Federkiel's keys: on the neighbouring key, as its caption),
// then bare: the glyph must stand as tall and as heavy as the font's letter, on the same
// baseline, and on the face it stands on, with no patch of another colour round it.
#include "federkiel/form1.h"
#include "zeichenkunde/form1.h"
#include "zeilenturm1/bildwort.h"
#include "zeilenturm1/form1.h"
#include "zeilenturm1/tasks.h"
#include "zeilenturm1/wortbild.h"
#include "zeilenturm3/form1.h"

#include "readingglobal.h"
#include "readingprogramtest.h"
#include "sound.h"
#include "wortlistformat.h"

#include <QImage>

#include <algorithm>
#include <cmath>
#include <functional>
#include <ostream>
#include <type_traits>
#include <vector>

namespace {

// Black letters on the light faces, lines and strips: a pixel darker than half is ink, as
// the eye sees a smoothed edge.
bool ink(QRgb c) { return qGray(c) < 128; }

// One letter's ink: its box, and how wide its right-hand stem is: the narrowest ink run at the
// right end of the rows from a quarter to two thirds of its height down, clear of a foot.
struct Letter {
    QRect box;
    int stem = 0;
};

// The letters in the image from left to right, split where a column holds no ink.
std::vector<Letter> lettersIn(const QImage& image)
{
    const auto isInk = [&](int x, int y) { return image.rect().contains(x, y) && ink(image.pixel(x, y)); };
    std::vector<QRect> boxes;
    QRect box;
    for (int x = 0; x <= image.width(); ++x) {
        QRect column;
        for (int y = 0; y < image.height(); ++y)
            if (isInk(x, y))
                column |= QRect(x, y, 1, 1);
        if (!column.isNull()) {
            box |= column;
        } else if (!box.isNull()) {
            boxes.push_back(box);
            box = {};
        }
    }
    std::vector<Letter> letters;
    for (const QRect& b : boxes) {
        int stem = b.width();
        for (int y = b.top() + b.height() / 4; y <= b.bottom() - b.height() / 3; ++y) {
            int x = b.right();
            while (x >= b.left() && !isInk(x, y))
                --x;
            int run = 0;
            for (; x >= b.left() && isInk(x, y); --x)
                ++run;
            stem = std::min(stem, run);
        }
        letters.push_back({b, stem});
    }
    return letters;
}

// A place as grabbed three times, each image of the same part of the screen.
struct Sample {
    QImage glyph;   // as the program shows it
    QImage font;    // the font's letters in the glyphs' place
    QImage bare;    // without the letters
};

class GlyphsTest;

struct Place {
    const char* name;
    QString title;
    int farbtiefe;
    std::function<Sample(GlyphsTest&)> take;
};

void PrintTo(const Place& p, std::ostream* os) { *os << p.name; }

QImage grab(QWidget* w, const QRect& region = {})
{
    QImage image = w->grab(region.isNull() ? QRect(QPoint(), w->size()) : region).toImage();
    return image.convertToFormat(QImage::Format_RGB32);
}

template <class F>
F* shown()
{
    for (vb::Form* f : vb::Form::LoadedForms())
        if (auto* found = dynamic_cast<F*>(f))
            return found;
    return nullptr;
}

class GlyphsTest : public frametest::ReadingProgramTest, public ::testing::WithParamInterface<Place> {
public:
    static const std::vector<Place>& Places();

protected:
    void SetUp() override
    {
        SetUpProgram(GetParam().title, QStringLiteral(STAGE_LESE));
        vb::SetSoundHook([](const QString&, bool) {});
        frame::ReadingOptions o;
        o.OptFarbtiefe = GetParam().farbtiefe;
        WriteFile(programDir + QStringLiteral("/options.ini"), frame::ReadingOptionBytes(o));
        vb::SetCommand({});
    }

    void TearDown() override
    {
        ReadingProgramTest::TearDown();
        vb::SetSoundHook(nullptr);
    }

    void ResetProgramGlobals() override
    {
        ReadingProgramTest::ResetProgramGlobals();
        zeilenturm1::ResetState();
    }

public:
    // Zeilenturm1 with a word list of the one word "S a l e", its exercise F chosen.
    template <class F>
    F* zeilenturm1Word()
    {
        frame::Word w{frame::Sound{"S", 9}, frame::Sound{"a", 1}, frame::Sound{"l", 5}, frame::Sound{"e", 2}};
        auto* chooser = StartForm<zeilenturm1::Form1>();
        WriteFile(familyFolder + QStringLiteral("/wortlst.kq1"), frame::WordRecords(w));
        ClickOn(std::is_same_v<F, zeilenturm1::Bildwort> ? chooser->Bild1 : chooser->Bild2);
        ProcessEvents();
        return shown<F>();
    }
};

// A letter button that shows a glyph: as shown, with the letter as its caption in its own font,
// and bare.
Sample onButton(vb::CommandButton* b, const QString& letter)
{
    Sample s;
    s.glyph = grab(b);
    b->SetPicture({});
    b->SetCaption(letter);
    s.font = grab(b);
    b->SetCaption({});
    s.bare = grab(b);
    return s;
}

// A glyph box that stands in a label's place: as shown, with the label's letter in its place,
// and both hidden; grabbed within the glyph box.
Sample inPlaceOf(QWidget* on, vb::PictureBox* glyph, vb::Label* label, const QString& letter)
{
    const QRect region = glyph->geometry().translated(glyph->parentWidget()->mapTo(on, QPoint()));
    Sample s;
    s.glyph = grab(on, region);
    glyph->hide();
    label->move(glyph->pos());
    label->SetCaption(letter);
    label->show();
    s.font = grab(on, region);
    label->hide();
    s.bare = grab(on, region);
    return s;
}

const std::vector<Place>& GlyphsTest::Places()
{
    using Zeichen = zeichenkunde::Form1;
    using T3 = zeilenturm3::Form1;
    using Feder = federkiel::Form1;

    // Zeichenkunde in lower case, the teacher's letter on the screen: its button.
    static const auto zeichenkunde = [](int number, const char* letter) {
        return [number, letter](GlyphsTest&) {
            auto* f = GlyphsTest::StartForm<Zeichen>();
            f->klbchstb_Click();
            f->Wortauswahl_Click(number);
            ProcessEvents();
            return onButton(f->Bezeichnung(f->RichtigePosition), letter);
        };
    };
    // Zeilenturm3 with "Schale" (its parts Sch, a, l, e): the button of part p.
    static const auto zeilenturm3Button = [](int part, const char* letter) {
        return [part, letter](GlyphsTest&) {
            auto* f = GlyphsTest::StartForm<T3>();
            f->Wortauswahl_Click(15);
            ProcessEvents();
            return onButton(f->Bezeichnung[f->LautKnopf[part]], letter);
        };
    };
    // "Schale" built on the strip: its place k (S c h a l e).
    static const auto zeilenturm3Strip = [](int place, const char* letter) {
        return [place, letter](GlyphsTest&) {
            auto* f = GlyphsTest::StartForm<T3>();
            f->Wortauswahl_Click(15);
            for (int p = 1; p <= 4; ++p)
                ClickOn(f->Bezeichnung[f->LautKnopf[p]]);
            ProcessEvents();
            return inPlaceOf(f, f->BuchBild[place], f->Buch[place], letter);
        };
    };
    // "Schale" (keys Sch, A, L, E) written on Federkiel's line: its slot s.
    static const auto federkielLine = [](int slot, const char* letter) {
        return [slot, letter](GlyphsTest&) {
            auto* f = GlyphsTest::StartForm<Feder>();
            f->Wortauswahl_Click(6);
            for (int k : {9, 0, 4, 1})
                ClickOn(f->Worttaste[k]);
            ProcessEvents();
            return inPlaceOf(f->Picture2, f->SchriftBild[slot], f->Schrift[slot], letter);
        };
    };
    // A key whose picture carries its letters, beside a key of the same size that takes them as
    // its caption: the rows under the mouth.
    static const auto federkielKey = [](int key, int neighbour) {
        return [key, neighbour](GlyphsTest&) {
            auto* f = GlyphsTest::StartForm<Feder>();
            ProcessEvents();
            vb::CommandButton* k = f->Worttaste[key];
            vb::CommandButton* n = f->Worttaste[neighbour];
            const QRect rows(3, n->PictureRect().bottom() + 1, n->width() - 6,
                             n->height() - 3 - n->PictureRect().bottom() - 1);
            Sample s;
            s.glyph = grab(k, rows);
            n->SetCaption(QString::fromUtf8(federkiel::KeyOf(key).design));
            s.font = grab(n, rows);
            k->SetPicture({});
            s.bare = grab(k, rows);
            return s;
        };
    };
    static const auto wortbild = [](int position, const char* letter) {
        return [position, letter](GlyphsTest& t) {
            auto* f = t.zeilenturm1Word<zeilenturm1::Wortbild>();
            return onButton(f->Bezeichnung[position], letter);
        };
    };
    // The letter field, inside its frame.
    static const auto bildwort = [](int position, const char* letter) {
        return [position, letter](GlyphsTest& t) {
            auto* f = t.zeilenturm1Word<zeilenturm1::Bildwort>();
            ClickOn(f->Bild[position]);
            ProcessEvents();
            vb::Label* field = f->Bezeichnung[position];
            const QRect inside = field->geometry().adjusted(3, 3, -3, -3);
            Sample s;
            s.glyph = grab(f, inside);
            f->Buchstabe[position]->hide();
            field->SetCaption(letter);
            s.font = grab(f, inside);
            field->SetCaption({});
            s.bare = grab(f, inside);
            return s;
        };
    };

    static const std::vector<Place> places = {
        {"ZeichenkundeButtonA", "KQ Klangkarten und Zeichenkunde", 2, zeichenkunde(1, "a")},
        {"ZeichenkundeButtonL", "KQ Klangkarten und Zeichenkunde", 2, zeichenkunde(5, "l")},
        {"Zeilenturm3ButtonA", "KQ Zeilenturm 3", 2, zeilenturm3Button(2, "a")},
        {"Zeilenturm3ButtonL", "KQ Zeilenturm 3", 2, zeilenturm3Button(3, "l")},
        {"Zeilenturm3StripA", "KQ Zeilenturm 3", 2, zeilenturm3Strip(4, "a")},
        {"Zeilenturm3StripL", "KQ Zeilenturm 3", 2, zeilenturm3Strip(5, "l")},
        {"FederkielLineA", "KQ Federkiel", 2, federkielLine(1, "a")},
        {"FederkielLineL", "KQ Federkiel", 2, federkielLine(2, "l")},
        {"FederkielKeyA", "KQ Federkiel", 2, federkielKey(0, 1)},
        {"FederkielKeyL", "KQ Federkiel", 2, federkielKey(4, 2)},
        {"FederkielKeyALowColour", "KQ Federkiel", 1, federkielKey(0, 1)},
        {"FederkielKeyLLowColour", "KQ Federkiel", 1, federkielKey(4, 2)},
        {"Zeilenturm1WortbildA", "KQ Zeilenturm 1", 2, wortbild(2, "a")},
        {"Zeilenturm1WortbildL", "KQ Zeilenturm 1", 2, wortbild(3, "l")},
        {"Zeilenturm1BildwortA", "KQ Zeilenturm 1", 2, bildwort(2, "a")},
        {"Zeilenturm1BildwortL", "KQ Zeilenturm 1", 2, bildwort(3, "l")},
    };
    return places;
}

TEST_P(GlyphsTest, SchoolPrintStandsLikeTheFontsLetters)
{
    const Sample s = GetParam().take(*this);
    ASSERT_FALSE(s.glyph.isNull());
    const std::vector<Letter> glyph = lettersIn(s.glyph), font = lettersIn(s.font);
    ASSERT_FALSE(font.empty()) << "no letter in the font's place";
    ASSERT_EQ(glyph.size(), font.size()) << "letters shown";
    for (size_t i = 0; i < glyph.size(); ++i) {
        SCOPED_TRACE(i);
        const Letter& g = glyph[i];
        const Letter& f = font[i];
        EXPECT_LE(std::abs(g.box.height() - f.box.height()), std::max(2, f.box.height() / 15)) << "height";
        EXPECT_LE(std::abs(g.box.bottom() - f.box.bottom()), 2) << "baseline";
        EXPECT_LE(std::abs(g.stem - f.stem), std::max(1, f.stem / 5)) << "weight";
    }
    // Round the glyph, where no edge of it is, the face shows as it does bare.
    int patch = 0;
    for (int y = 0; y < s.glyph.height(); ++y) {
        for (int x = 0; x < s.glyph.width(); ++x) {
            bool nearInk = false;
            for (int dy = -2; dy <= 2 && !nearInk; ++dy)
                for (int dx = -2; dx <= 2 && !nearInk; ++dx)
                    nearInk = s.glyph.rect().contains(x + dx, y + dy) && ink(s.glyph.pixel(x + dx, y + dy));
            const QRgb a = s.glyph.pixel(x, y), b = s.bare.pixel(x, y);
            if (!nearInk && (std::abs(qRed(a) - qRed(b)) > 8 || std::abs(qGreen(a) - qGreen(b)) > 8 ||
                             std::abs(qBlue(a) - qBlue(b)) > 8))
                ++patch;
        }
    }
    EXPECT_EQ(patch, 0) << "pixels round the letters that are not the face's";
}

INSTANTIATE_TEST_SUITE_P(Places, GlyphsTest, ::testing::ValuesIn(GlyphsTest::Places()),
                         [](const ::testing::TestParamInfo<Place>& info) { return std::string(info.param.name); });

}  // namespace
