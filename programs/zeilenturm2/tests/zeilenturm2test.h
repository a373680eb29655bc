#pragma once
// The fixture of Zeilenturm2's form and worksheet tests: a program folder with the staged
// pictures, a start with options and a command line, and the task read from the screen as a
// child sees it: which sound picture each button and slot shows.
#include "form1.h"
#include "readingglobal.h"
#include "readingprogramtest.h"
#include "ruvorglobal.h"
#include "wordtable.h"

#include <QImage>

namespace zeilenturm2test {

using frame::G;
using frame::RG;
using zeilenturm2::Form1;

inline const QStringList kSoundStems = {"a", "e", "f", "i", "l", "m", "o", "p", "s", "sch", "u", "blank"};

inline QImage pixels(const QPixmap& p) { return p.toImage().convertToFormat(QImage::Format_ARGB32); }

class Zeilenturm2Test : public frametest::ReadingProgramTest {
protected:
    void SetUp() override { SetUpProgram(QStringLiteral("KQ Zeilenturm 2"), QStringLiteral(STAGE_LESE)); }

    static frame::ReadingOptions options(int protSave = 0, int sprache = -1, int farbtiefe = 2)
    {
        return {.OptFarbtiefe = farbtiefe, .OptSprache = sprache, .OptProtSave = protSave};
    }

    Form1* start(const QString& command, const frame::ReadingOptions& o = options())
    {
        return StartWithOptionFile<Form1>(frame::ReadingOptionBytes(o), command);
    }

    // The sound stem whose picture (suffix "" on a button, "1" in a slot) these pixels are.
    QString stemShowing(const QPixmap& shown, const QString& suffix) const
    {
        const QImage image = pixels(shown);
        for (const QString& stem : kSoundStems)
            if (pixels(QPixmap(programDir + "/" + stem + suffix + G().BildEndung)) == image)
                return stem;
        return {};
    }
    QString onButton(Form1* f, int b) const
    {
        return stemShowing(f->Knopf[b]->icon().pixmap(QSize(500, 500)), "");
    }
    QString inSlot(Form1* f, int k) const { return stemShowing(f->Feld[k]->Picture(), "1"); }
    QStringList buttons(Form1* f) const
    {
        return {onButton(f, 1), onButton(f, 2), onButton(f, 3), onButton(f, 4)};
    }
    QStringList slotStems(Form1* f) const { return {inSlot(f, 1), inSlot(f, 2), inSlot(f, 3), inSlot(f, 4)}; }

    // The teacher picks a word until the draw of the shuffle gives `mischung`.
    void choose(Form1* f, int word, int mischung)
    {
        chooseItemUntil(f->Wortauswahl[word], [f, mischung] { return f->Mischung == mischung; },
                        QStringLiteral("shuffle %1").arg(mischung));
    }

    // Clicks sound button 1..4 as a child would.
    void click(Form1* f, int b) { ClickOn(f->Knopf[b]); }
    // The buttons of the word's sounds in word order.
    void build(Form1* f)
    {
        const frame::TableWord& w = frame::TableWordAt(f->WortNummer);
        for (int k = 0; k < 4 && w.parts[k] != frame::EmptyPart; ++k)
            click(f, w.shuffles[f->Mischung - 1][k]);
    }
    bool sun(Form1* f) const { return !f->Richtig->isHidden(); }
    bool cloud(Form1* f) const { return !f->Falsch->isHidden(); }
};

}  // namespace zeilenturm2test
