#pragma once
// The fixture of Zeilenturm3's form and worksheet tests: a program folder with the staged
// pictures, a start with options and a command line, and the task read from the screen as a
// child sees it: the letter on each button and the built word, a glyph written "<a>" or "<l>".
#include "form1.h"
#include "readingglobal.h"
#include "readingprogramtest.h"
#include "ruvorglobal.h"
#include "wordtable.h"

namespace zeilenturm3test {

using frame::G;
using frame::RG;
using zeilenturm3::Form1;

class Zeilenturm3Test : public frametest::ReadingProgramTest {
protected:
    void SetUp() override { SetUpProgram(QStringLiteral("KQ Zeilenturm 3"), QStringLiteral(STAGE_LESE)); }

    static frame::ReadingOptions options(int protSave = 0, int nurGross = 0, int sprache = -1)
    {
        return {.OptFarbtiefe = 2, .OptSprache = sprache, .OptNurGross = nurGross, .OptProtSave = protSave};
    }

    Form1* start(const QString& command, const frame::ReadingOptions& o = options())
    {
        return StartWithOptionFile<Form1>(frame::ReadingOptionBytes(o), command);
    }

    // A button's face: its caption, "<a>" or "<l>" for a glyph (told by its size), "" empty.
    static QString onButton(Form1* f, int b)
    {
        const vb::CommandButton* button = f->Bezeichnung[b];
        if (!button->icon().isNull())
            return button->iconSize() == QSize(32, 47)   ? QStringLiteral("<a>")
                   : button->iconSize() == QSize(20, 46) ? QStringLiteral("<l>")
                                                         : QStringLiteral("<?>");
        return button->Caption();
    }
    static QStringList buttons(Form1* f)
    {
        return {onButton(f, 1), onButton(f, 2), onButton(f, 3), onButton(f, 4)};
    }
    // The built word on the strip, place by place.
    static QString built(Form1* f)
    {
        QString word;
        for (int k = 1; k <= zeilenturm3::Places; ++k) {
            if (!f->Buch[k]->isHidden())
                word += f->Buch[k]->Caption();
            else if (!f->BuchBild[k]->isHidden())
                word += f->BuchBild[k]->Picture().width() == 29 ? QStringLiteral("<a>") : QStringLiteral("<l>");
        }
        return word;
    }

    // The teacher picks a word until the draw of the shuffle gives `mischung`.
    void choose(Form1* f, int word, int mischung)
    {
        chooseItemUntil(f->Wortauswahl[word], [f, mischung] { return f->Mischung == mischung; },
                        QStringLiteral("shuffle %1").arg(mischung));
    }

    void click(Form1* f, int b) { ClickOn(f->Bezeichnung[b]); }
    // The buttons of the word's parts in word order.
    void build(Form1* f)
    {
        for (int k = 1; k <= 4 && f->Laut[k] != frame::EmptyPart; ++k)
            click(f, f->LautKnopf[k]);
    }
    bool sun(Form1* f) const { return !f->Richtig->isHidden(); }
    bool cloud(Form1* f) const { return !f->Falsch->isHidden(); }
};

}  // namespace zeilenturm3test
