#pragma once
// The fixture of Zeichenkunde's form and worksheet tests: a program folder with the staged
// pictures, a start with options and a command line, and the task read from the screen as a
// child sees it: the sound picture, the letters and glyphs on the four buttons.
#include "form1.h"
#include "readingglobal.h"
#include "readingprogramtest.h"
#include "ruvorglobal.h"

#include <QBitmap>
#include <QImage>

#include <array>

namespace zeichenkundetest {

using frame::G;
using frame::RG;
using zeichenkunde::Form1;
using zeichenkunde::Mode;

inline QImage pixels(const QPixmap& p) { return p.toImage().convertToFormat(QImage::Format_ARGB32); }

// A glyph file as a button shows it: its white let through.
inline QImage glyphPixels(const QString& file)
{
    QPixmap p(file);
    p.setMask(p.createMaskFromColor(Qt::white));
    return pixels(p);
}

class ZeichenkundeTest : public frametest::ReadingProgramTest {
protected:
    void SetUp() override { SetUpProgram(QStringLiteral("KQ Klangkarten und Zeichenkunde"), QStringLiteral(STAGE_LESE)); }

    static frame::ReadingOptions options(int protSave = 0, int proto = 0, int farbtiefe = 2, int fehlerWeiter = 0)
    {
        return {.OptFarbtiefe = farbtiefe, .OptProto = proto, .OptFehlerWeiter = fehlerWeiter, .OptProtSave = protSave};
    }

    Form1* start(const QString& command, const frame::ReadingOptions& o = options())
    {
        return StartWithOptionFile<Form1>(frame::ReadingOptionBytes(o), command);
    }

    // ---- the task as a child sees it ----------------------------------------------------

    // The stem of the sound picture shown ("a" .. "u"); "" when none matches.
    QString soundShown(Form1* f) const
    {
        const QImage shown = pixels(f->Bild1->Picture());
        for (int n = 1; n <= zeichenkunde::Letters; ++n) {
            const QString stem = zeichenkunde::SoundStem(n);
            if (pixels(QPixmap(programDir + "/" + stem + G().BildEndung)) == shown)
                return stem;
        }
        return {};
    }

    // What button 1..4 shows: its caption, or "glyph a" / "glyph l" for a school-print picture
    // without caption, "?" for a picture that is neither.
    QString buttonShows(Form1* f, int k) const
    {
        const vb::CommandButton* b = f->Bezeichnung(k);
        if (b->icon().isNull())
            return b->Caption();
        const QImage shown = pixels(b->icon().pixmap(b->iconSize()));
        QString what = "?";
        if (shown == glyphPixels(programDir + "/Schrift_a_32x47.png"))
            what = "glyph a";
        else if (shown == glyphPixels(programDir + "/Schrift_l_20x46.png"))
            what = "glyph l";
        return b->Caption().isEmpty() ? what : what + "+" + b->Caption();
    }

    QStringList buttons(Form1* f) const
    {
        QStringList shown;
        for (int k = 1; k <= 4; ++k)
            shown << buttonShows(f, k);
        return shown;
    }

    // The button a child who knows the sound picture clicks: the one showing its letter.
    int rightButton(Form1* f) const
    {
        const QString stem = soundShown(f);
        const QString wanted = f->Modus() == Mode::Gross ? stem.left(1).toUpper() + stem.mid(1) : stem;
        int found = 0;
        for (int k = 1; k <= 4; ++k) {
            const QString shows = buttonShows(f, k);
            if (shows == wanted || shows == "glyph " + wanted) {
                EXPECT_EQ(found, 0) << "the letter on two buttons";
                found = k;
            }
        }
        return found;
    }
    void answerRight(Form1* f) { ClickOn(f->Bezeichnung(rightButton(f))); }
    void answerWrong(Form1* f) { ClickOn(f->Bezeichnung(rightButton(f) % 4 + 1)); }

    // The teacher picks a letter until the draw of the right button gives `position`.
    void chooseWithPosition(Form1* f, int number, int position)
    {
        if (!f->dasmenu->Visible())
            PressKey(f, Qt::Key_F6);
        chooseItemUntil(f->Wortauswahl[number], [f, position] { return f->RichtigePosition == position; },
                        QStringLiteral("position %1").arg(position));
    }
};

}  // namespace zeichenkundetest
