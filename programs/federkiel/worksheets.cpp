// Worksheets: the word picture with the word written beside it in print letters, the current
// word alone or all 19 words at five a page.
#include "form1.h"

#include "readingglobal.h"
#include "ruvorglobal.h"
#include "wordsheet.h"

namespace federkiel {

using frame::G;
using frame::RG;

namespace {

const QString kDruckenCaption = QStringLiteral("Drucken ...");
const QString kFertigCaption = QStringLiteral(">>> Nächstes Wort >>>");

}  // namespace

Form1::Szene Form1::szene()
{
    Szene s{WortNummer, WortName, DateiName, Buchstabe, AktNummer, Aktuell, fehler,
            Anzeige->Picture(), {}, {}, !Richtig->isHidden(), !Falsch->isHidden(),
            SaveTaskRecord()};
    for (int i = 0; i <= Slots; ++i) {
        s.schrift[i] = !Schrift[i]->isHidden();
        s.schriftBild[i] = !SchriftBild[i]->isHidden();
    }
    return s;
}

// Captions, glyphs and places of the letters stay as they were: a new word only hides them.
void Form1::zurueck(const Szene& s)
{
    WortNummer = s.wortNummer;
    WortName = s.wortName;
    RG().AktWort = s.wortName;
    DateiName = s.dateiName;
    Buchstabe = s.buchstabe;
    AktNummer = s.aktNummer;
    Aktuell = s.aktuell;
    fehler = s.fehler;
    Anzeige->SetPicture(s.bild);
    for (int i = 0; i <= Slots; ++i) {
        Schrift[i]->setVisible(s.schrift[i]);
        SchriftBild[i]->setVisible(s.schriftBild[i]);
    }
    Richtig->setVisible(s.richtig);
    Falsch->setVisible(s.falsch);
    RestoreTaskRecord(s.task);
}

void Form1::Drucken_Click()
{
    const Szene vorher = szene();
    frame::WordSheet sheet;
    sheet.picture = [this] { return Anzeige->Picture(); };
    sheet.word = [this] { return RG().OptNurGross == -1 ? WortName.toUpper() : WortName; };
    sheet.busy = [this](bool busy) {
        frame::SetCaptionOnPicture(*Neues, busy ? kDruckenCaption : kFertigCaption, vb::ArialFont(21.75, true));
    };
    // A failed sheet of all words leaves the word on the screen and the draw as they were.
    sheet.failed = [this, &vorher] { zurueck(vorher); };
    frame::PrintWordSheet(*this, sheet);
}

}  // namespace federkiel
