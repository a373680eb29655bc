// Worksheets: each letter card beside the picture of its word, the current task alone or all
// 22 items at ten a page.
#include "form1.h"

#include "app.h"
#include "printer.h"
#include "readingdialogs.h"
#include "readingglobal.h"
#include "ruvorglobal.h"
#include "vberror.h"
#include "vbfiles.h"

namespace lettertor1 {

using frame::G;
using frame::RG;

namespace {

constexpr int ProSeite = 10;

const QString kDruckenCaption = QStringLiteral("Drucken ...");
const QString kFertigCaption = QStringLiteral(">>>>>>>>");

// Slot 1..10: down the left column, then down the right one. The word picture stands 4 cm to
// the right of its card and 0.3 cm lower.
float cardX(int slot) { return slot <= 5 ? 1.5f : 11.0f; }
float cardY(int slot) { return 3.0f + 5.0f * static_cast<float>((slot - 1) % 5); }

struct OrientationError {};

}  // namespace

Form1::Szene Form1::szene()
{
    Szene s{WortNummer, RichtigePosition, Wort1, Wort2, Wort3, Bild1->Picture(), knopfBild_,
            !Bild5->isHidden(), !Bild6->isHidden(), Bild6->y(), G().AufgabeFalsch,
            richtigBeantwortet_, Proto().Aufgabe, Proto().NeueAufgabe, {}, RG().ZufallSpeicher};
    if (!RG().ZufallDatei.isEmpty()) {
        vb::VbFile file;
        file.Open(RG().ZufallDatei, vb::OpenMode::Input);
        s.zufallDatei = file.ReadAll();
        file.Close();
    }
    return s;
}

void Form1::zurueck(const Szene& s)
{
    WortNummer = s.wortNummer;
    RichtigePosition = s.richtigePosition;
    Wort1 = s.wort1;
    Wort2 = s.wort2;
    Wort3 = s.wort3;
    Bild1->SetPicture(s.karte);
    knopfBild_ = s.knopfBild;
    for (int p = 1; p <= 3; ++p)
        Knopf(p)->SetPicture(knopfBild_[p]);
    Bild5->move(Bild5->x(), s.markeTop);
    Bild6->move(Bild6->x(), s.markeTop);
    Bild5->setVisible(s.kreuz);
    Bild6->setVisible(s.haken);
    G().AufgabeFalsch = s.aufgabeFalsch;
    richtigBeantwortet_ = s.richtigBeantwortet;
    Proto().Aufgabe = s.protoAufgabe;
    Proto().NeueAufgabe = s.protoNeu;
    RG().ZufallSpeicher = s.zufallSpeicher;
    if (!RG().ZufallDatei.isEmpty()) {
        vb::VbFile file;
        file.Open(RG().ZufallDatei, vb::OpenMode::Output);
        file.WriteBytes(s.zufallDatei);
        file.Close();
    }
}

void Form1::druckeAlle()
{
    vb::PrinterObject& P = vb::Printer();
    ZufallReset();
    int slot = 1;
    setEnabled(false);
    const int anzahl = RG().ZufallAnzahl;
    for (int i = 1; i <= anzahl; ++i) {
        NewTask();
        P.PaintPicture(Bild1->Picture(), cardX(slot), cardY(slot));
        P.PaintPicture(KnopfBild(RichtigePosition), cardX(slot) + 4.0f, cardY(slot) + 0.3f);
        if (slot == ProSeite) {
            slot = 1;
            if (anzahl > i)
                P.NewPage();
        } else {
            ++slot;
        }
    }
    P.EndDoc();
    setEnabled(true);
}

void Form1::Drucken_Click()
{
    auto& g = G();
    if (!frame::AskPrintQuality(ProSeite))
        return;

    vb::PrinterObject& P = vb::Printer();
    const Szene vorher = szene();
    int orientierung = 0;
    bool orientierungGemerkt = false;
    // A run that fails leaves nothing behind: no half document, the printer's orientation and
    // the task on the screen as they were.
    const auto aufraeumen = [&] {
        setNeuesCaption(kFertigCaption);
        setEnabled(true);
        P.KillDoc();
        if (orientierungGemerkt) {
            try {
                P.SetOrientation(orientierung);
            } catch (const vb::VbError&) {
            }
        }
        if (g.DruckAlle)
            zurueck(vorher);
    };

    try {
        if (P.PaperSize() != vb::PaperA4) {
            vb::MsgBox(QStringLiteral("Fehler beim Ausdruck! Falsches Papier; Sie benötigen Din A4 - Papier!"));
            return;
        }
        P.SetScaleMode(vb::ScaleCentimetres);
        P.SetColorMode(g.DruckFarbe);
        P.SetPrintQuality(g.DruckQualitaet);

        orientierung = P.Orientation();
        orientierungGemerkt = true;
        try {
            P.SetOrientation(vb::OrientPortrait);
        } catch (const vb::VbError&) {
            throw OrientationError{};
        }
        if (P.Orientation() != vb::OrientPortrait)
            throw OrientationError{};

        setNeuesCaption(kDruckenCaption);
        if (!g.DruckAlle) {
            P.PaintPicture(Bild1->Picture(), 2.0f, 4.0f);
            P.PaintPicture(KnopfBild(RichtigePosition), 6.0f, 4.3f);
            P.EndDoc();
        } else {
            druckeAlle();
        }
        setNeuesCaption(kFertigCaption);
    } catch (const OrientationError&) {
        aufraeumen();
        vb::MsgBox(QStringLiteral("Fehler beim Ausdruck! Probleme beim Umstellen von Quer- auf Hochformat!"));
        return;
    } catch (const vb::VbError&) {
        aufraeumen();
        vb::MsgBox(QStringLiteral("Fehler beim Ausdruck!"));
        return;
    }

    try {
        P.SetOrientation(orientierung);
    } catch (const vb::VbError&) {
        setNeuesCaption(kFertigCaption);
        setEnabled(true);
        vb::MsgBox(QStringLiteral("Fehler beim Ausdruck! Probleme beim Umstellen von Quer- auf Hochformat!"));
    }
}

}  // namespace lettertor1
