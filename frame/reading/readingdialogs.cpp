/*
 * Holds the reading background, which only covers and owns on load, and the print-quality dialog,
 * whose "all words" caption counts the draw's items and pages. AskPrintQuality stores the items a
 * page in RG() before it shows the dialog, because the dialog's Form_Load reads that value for the
 * caption.
 */
#include "readingdialogs.h"

#include "app.h"
#include "readingglobal.h"
#include "ruvorglobal.h"

#include <algorithm>

namespace frame {

ReadingHintergrund::ReadingHintergrund(vb::Form* mainForm, const QString& name,
                                       QPointer<vb::Form>* savedOwner)
    : Hintergrund(QString(), mainForm, name, savedOwner)
{
}

void ReadingHintergrund::Form_Load() { CoverAndOwn(); }

int PrintPages(int items, int proSeite)
{
    // The print routines never open the dialog without items a page; guard all the same.
    return static_cast<int>(static_cast<double>(items) / std::max(1, proSeite) + 0.999);
}

ReadingQualitaet::ReadingQualitaet()
{
    KeyPreview = true;
    aktuelle->setText(QStringLiteral("Aktuelles Wort"));
    vb::PlaceTwips(aktuelle, 240, 240, 1455, 495);
    vb::PlaceTwips(alle, 2400, 240, 1935, 495);
    vb::PlaceTwips(Command1, 360, 3480, 1935, 375);
    vb::PlaceTwips(Command2, 2640, 3480, 1935, 375);
    Auswahl->hide();
}

void ReadingQualitaet::Form_Load()
{
    Qualitaet::Form_Load();
    Auswahl->hide();
    const int n = RG().ZufallAnzahl;
    alle->setText(QStringLiteral("Alle Wörter ( %1 Wörter, %2 Seiten )")
                      .arg(n)
                      .arg(PrintPages(n, RG().ProSeite)));
}

void ReadingQualitaet::Form_KeyDown(int keyCode, int)
{
    if (keyCode == vb::KeyF1)
        vb::ShowHelp(G().HelpFile, HelpId);
}

bool AskPrintQuality(int proSeite)
{
    RG().ProSeite = proSeite;
    auto* dialog = new ReadingQualitaet;
    dialog->ShowModal();
    // False also when the program ended while the dialog was open.
    return !vb::Ending() && G().DruckOK != 0;
}

}  // namespace frame
