// Worksheets in landscape: each word's picture beside its row of sound pictures, the current
// word alone or all 20 words at three a page. Pictures only, no text.
#include "form1.h"

#include "printer.h"
#include "printrun.h"
#include "readingdialogs.h"
#include "ruvorglobal.h"

namespace klangkarten {

using frame::G;

namespace {

constexpr int ProSeite = 3;

const QString kDruckenCaption = QStringLiteral("Bin beim Drucken ...");
const QString kFertigCaption = QStringLiteral("> Nächstes Wort >");

// Positions in cm: the word picture, then the sound pictures 4 cm apart, the word picture a
// little lower than its sounds.
constexpr float WordX = 2.2f;
constexpr float SoundX[Sounds] = {6.6f, 10.6f, 14.6f, 18.6f};
struct RowY {
    float word, sounds;
};
constexpr RowY CurrentRow{4.0f, 3.3f};
constexpr RowY Rows[ProSeite] = {{3.0f, 2.2f}, {9.1f, 8.3f}, {15.1f, 14.3f}};

}  // namespace

Form1::Scene Form1::scene()
{
    Scene s{WortNummer, Anordnung, WortText, {}, tastenBild_, !Bild8->isHidden(),
            !Bild9->isHidden(), SaveTaskRecord()};
    for (int p = 1; p <= Sounds; ++p)
        s.laut[p] = Laut(p)->Picture();
    return s;
}

void Form1::restore(const Scene& s)
{
    WortNummer = s.wortNummer;
    Anordnung = s.anordnung;
    RichtigeTaste = s.anordnung;
    WortText = s.wortText;
    for (int p = 1; p <= Sounds; ++p)
        Laut(p)->SetPicture(s.laut[p]);
    showButtons(s.tasten);
    Bild8->setVisible(s.tick);
    Bild9->setVisible(s.cross);
    RestoreTaskRecord(s.task);
}

void Form1::Drucken_Click()
{
    if (!frame::AskPrintQuality(ProSeite))
        return;
    const bool alle = G().DruckAlle != 0;
    const Scene before = scene();
    const auto printWord = [this](const RowY& y) {
        vb::Printer().PaintPicture(TastenBild(RichtigeTaste), WordX, y.word);
        for (int p = 1; p <= Sounds; ++p)
            vb::Printer().PaintPicture(Laut(p)->Picture(), SoundX[p - 1], y.sounds);
    };
    frame::PrintRun run;
    run.orientation = vb::OrientLandscape;
    run.pages = [this, alle, printWord] {
        if (alle)
            PrintAllItems(ProSeite, [&printWord](int slot) { printWord(Rows[slot - 1]); });
        else
            printWord(CurrentRow);
    };
    // A failed run of all words leaves the task on the screen and the draw as they were.
    run.failed = [this, alle, &before] {
        if (alle)
            restore(before);
    };
    run.busy = [this](bool busy) {
        frame::SetCaptionOnPicture(*Neues, busy ? kDruckenCaption : kFertigCaption, vb::ArialFont(24, true));
    };
    frame::RunPrint(*this, run);
}

}  // namespace klangkarten
