/*
 * Builds the results form shown after a block of tasks and writes block results to Protokoll.txt
 * in the family folder. FramePicture loads the frame's pictures; before the start-up check it
 * keeps the first failure in G() and returns an empty pixmap. ProtokollInit reads GesamteA,
 * RichtigeA and FalscheA, which must be set before it runs. It shows that many discs and the
 * counts, appends a block entry in fixed mode and shows only Wiederholen when too many tasks were
 * wrong. A close by the close box becomes the click of the visible button.
 */
#include "protokoll.h"

#include "app.h"
#include "ruvorglobal.h"
#include "vbfiles.h"
#include "picture.h"
#include "vberror.h"

#include <algorithm>

namespace frame {

QPixmap FramePicture(const QString& name)
{
    try {
        return vb::LoadNamedPicture(name, ApplicationPath());
    } catch (const vb::VbError& e) {
        auto& g = G();
        // Once PicturesChecked is set, the error goes on to the caller unchanged.
        if (g.PicturesChecked)
            throw;
        // Only the first failure is stored; a later one leaves it as it is, and each failing call
        // returns an empty pixmap.
        if (!g.FramePictureFailure)
            g.FramePictureFailure = e;
        return {};
    }
}

namespace {

const QString GreenPicture = QStringLiteral("ScheibeGruen.png");
const QString RedPicture = QStringLiteral("ScheibeRot.png");

}  // namespace

QStringList ProtokollPictures() { return {EndePicture, GreenPicture, RedPicture}; }

Protokoll::Protokoll() : vb::Form(QStringLiteral("Protokoll"))
{
    SetCaption(QStringLiteral("Protokoll"));
    SetBorder(vb::Border::FixedSingle);
    SetMinButton(false);
    SetOuterSize(6495, 6705);
    QWidget* c = Client();

    Weiter = new vb::CommandButton(c, QStringLiteral("Weiter"));
    vb::PlaceTwips(Weiter, 3360, 5700, 2175, 735);
    Weiter->setFont(vb::ArialFont(14.25));
    Weiter->Click = [this] { Weiter_Click(); };
    SetDefaultButton(Weiter);

    Ende = new vb::CommandButton(c);
    vb::PlaceTwips(Ende, 960, 5700, 2055, 735);
    Ende->SetPicture(FramePicture(EndePicture));
    Ende->setToolTip(QStringLiteral("Ende"));
    Ende->Click = [this] { Ende_Click(); };

    Wiederholen = new vb::CommandButton(c, QStringLiteral("Wiederholen"));
    vb::PlaceTwips(Wiederholen, 1800, 5700, 2775, 735);
    Wiederholen->setFont(vb::ArialFont(14.25));
    Wiederholen->Click = [this] { Wiederholen_Click(); };
    Wiederholen->hide();

    // All discs and count labels are children of this box, so showing it in ProtokollInit shows
    // the panel as a whole.
    LangProtokoll = new vb::PictureBox(c);
    vb::PlaceTwips(LangProtokoll, 0, 120, 6495, 5295);
    LangProtokoll->hide();

    Anzeige = new vb::Label(LangProtokoll);
    vb::PlaceTwips(Anzeige, 0, 120, 6495, 615);
    Anzeige->setFont(vb::ArialFont(21.75, true));
    Anzeige->SetCentred(true);

    Label1 = new vb::Label(LangProtokoll, QStringLiteral("richtig"));
    vb::PlaceTwips(Label1, 720, 840, 2055, 615);
    Label2 = new vb::Label(LangProtokoll, QStringLiteral("falsch"));
    vb::PlaceTwips(Label2, 3720, 840, 2055, 615);
    for (vb::Label* l : {Label1, Label2}) {
        l->setFont(vb::ArialFont(21.75, true));
        l->SetBorder(true);
        l->SetCentred(true);
    }

    // Each picture is loaded once and shared by all ten discs of its colour.
    const QPixmap green = FramePicture(GreenPicture);
    const QPixmap red = FramePicture(RedPicture);
    // Slots 1 to 10 of the arrays are filled, and slot 0 stays null. There are two discs per row:
    // i = 3 gives row 1, top 1560 + 600 = 2160, and as an odd index it takes the left column (1200
    // green, 4200 red). i = 4 gives the same row in the right column (1800, 4800).
    for (int i = 1; i <= 10; ++i) {
        const int row = (i - 1) / 2;
        const int top = 1560 + row * 600;
        const bool odd = i % 2 == 1;
        ARichtig[i] = new vb::PictureBox(LangProtokoll);
        vb::PlaceTwips(ARichtig[i], odd ? 1200 : 1800, top, 480, 480);
        ARichtig[i]->SetAutoSize(true);
        ARichtig[i]->SetPicture(green);
        ARichtig[i]->Index = i;
        ARichtig[i]->hide();
        AFalsch[i] = new vb::PictureBox(LangProtokoll);
        vb::PlaceTwips(AFalsch[i], odd ? 4200 : 4800, top, 480, 480);
        AFalsch[i]->SetAutoSize(true);
        AFalsch[i]->SetPicture(red);
        AFalsch[i]->Index = i;
        AFalsch[i]->hide();
    }

    Richtig = new vb::Label(LangProtokoll);
    vb::PlaceTwips(Richtig, 1320, 4560, 855, 615);
    Falsch = new vb::Label(LangProtokoll);
    vb::PlaceTwips(Falsch, 4320, 4560, 855, 615);
    for (vb::Label* l : {Richtig, Falsch}) {
        l->setFont(vb::ArialFont(21.75, true));
        l->SetBorder(true);
        l->SetCentred(true);
    }
}

void Protokoll::Form_Load()
{
    CentreOnScreen();
    if (TopmostRule())
        SetTopmost(true);
}

void AppendBlockProtocol(const QStringList& lines)
{
    vb::VbFile file;
    file.Open(G().FamilyFolder + QStringLiteral("/Protokoll.txt"), vb::OpenMode::Append);
    // One write: a full disk leaves the block out whole, not cut after some of its lines.
    file.PrintLines(lines);
    file.Close();
}

void Protokoll::ProtokollInit()
{
    LangProtokoll->show();
    Anzeige->SetCaption(QStringLiteral("von %1 Aufgaben").arg(GesamteA));
    // The form has ten discs of each colour; counts beyond them are never drawn.
    for (int i = 1; i <= 10; ++i) {
        ARichtig[i]->setVisible(i <= RichtigeA);
        AFalsch[i]->setVisible(i <= FalscheA);
    }
    Richtig->SetCaption(QString::number(RichtigeA));
    Falsch->SetCaption(QString::number(FalscheA));
    if (G().FixedMode) {
        // The file entry counts FalscheA + RichtigeA, not GesamteA.
        AppendBlockProtocol({
            QStringLiteral("Programm %1; Protokoll erstellt am %2.")
                .arg(vb::AppTitle(), vb::GeneralDate(QDateTime::currentDateTime())),
            QStringLiteral("Von %1 Aufgaben wurden").arg(FalscheA + RichtigeA),
            QStringLiteral("%1 Aufgabe(n) auf Anhieb richtig und").arg(RichtigeA),
            QStringLiteral("%1 Aufgabe(n) beim ersten Mal falsch gelöst.").arg(FalscheA),
            QString(),
        });
    }
    // With more wrong tasks than ErlaubteFehler allows, only Wiederholen stays visible; for
    // example ErlaubteFehler 2 and FalscheA 3 hide Weiter and Ende.
    if (FalscheA > G().ErlaubteFehler) {
        Weiter->hide();
        Ende->hide();
        Wiederholen->show();
    }
}

// Reads only G(), so it runs without a form: AufgabenZahl 7 and FehlerZahl 2 are written as 5
// right and 2 wrong.
void Protokoll::ProtokollExit()
{
    const auto& g = G();
    AppendBlockProtocol({
        QStringLiteral("Programm %1; Protokoll erstellt am %2.")
            .arg(vb::AppTitle(), vb::GeneralDate(QDateTime::currentDateTime())),
        QStringLiteral("Das Programm wurde vorzeitig abgebrochen."),
        QStringLiteral("Es wurden nur %1 Aufgabe(n) abgearbeitet. Davon wurden").arg(g.AufgabenZahl),
        QStringLiteral("%1 Aufgabe(n) auf Anhieb richtig und").arg(g.AufgabenZahl - g.FehlerZahl),
        QStringLiteral("%1 Aufgabe(n) beim ersten Mal falsch gelöst.").arg(g.FehlerZahl),
        QString(),
        // No empty line follows: a later block comes directly after it.
        QStringLiteral("termination by supervisor"),
    });
}

void Protokoll::Form_QueryUnload(int& cancel, int unloadMode)
{
    // The close box does what the visible button does, so the block's counts stay right.
    if (unloadMode == vb::FormCode)
        return;
    // The close itself is cancelled and one button handler runs instead, chosen in the order
    // Wiederholen, Weiter, Ende; an unload from code passes unchanged.
    cancel = -1;
    if (!Wiederholen->isHidden())
        Wiederholen_Click();
    else if (!Weiter->isHidden())
        Weiter_Click();
    else
        Ende_Click();   // a supervised block shows only the exit
}

void Protokoll::Weiter_Click()
{
    // Clearing the running counts starts the next block at zero; Wiederholen goes the same way, so
    // a repeat also starts from zero.
    G().AufgabenZahl = 0;
    G().FehlerZahl = 0;
    Unload();
}

void Protokoll::Wiederholen_Click()
{
    Weiter_Click();
}

void Protokoll::Ende_Click()
{
    // EndProgram unloads this form before the main form and then ends the program.
    EndProgram(*this);
}

}  // namespace frame
