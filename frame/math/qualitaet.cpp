/*
 * Builds and runs the print-quality dialog that comes before a print. The option buttons write
 * their choice straight into G(): DruckQualitaet -1 to -4, DruckFarbe 2 or 1, and DruckAlle 0 or
 * -1. Form_Load first copies the printer's current quality and colour into G() and marks the
 * matching options. OK writes them back to the printer and sets DruckOK, while any other close
 * leaves DruckOK at 0. AskPrintQuality loads the dialog, lets the caller adjust it and shows it
 * modally, checking after each step that neither the program nor the calling form has gone.
 */
#include "qualitaet.h"

#include "app.h"
#include "printer.h"
#include "ruvorglobal.h"
#include "vberror.h"

#include <QPointer>

#include <array>

namespace frame {

Qualitaet::Qualitaet() : vb::Form(QStringLiteral("Qualität"))
{
    SetCaption(QStringLiteral("Drucken"));
    SetBorder(vb::Border::FixedDialog);
    SetShowInTaskbar(false);
    SetInnerSize(5010, 4080);
    QWidget* c = Client();
    auto& g = G();

    Frame1 = new vb::Frame(c, QStringLiteral("Druckqualität:"));
    vb::PlaceTwips(Frame1, 240, 240, 2055, 2055);
    Option2 = new vb::OptionButton(Frame1, QStringLiteral("Entwurfsqualität"));
    vb::PlaceTwips(Option2, 240, 360, 1695, 375);
    Option1 = new vb::OptionButton(Frame1, QStringLiteral("Niedrig"));
    vb::PlaceTwips(Option1, 240, 720, 1695, 375);
    Option3 = new vb::OptionButton(Frame1, QStringLiteral("Mittel"));
    vb::PlaceTwips(Option3, 240, 1080, 1695, 375);
    Option4 = new vb::OptionButton(Frame1, QStringLiteral("Hoch"));
    vb::PlaceTwips(Option4, 240, 1440, 1695, 375);
    // The lambdas capture the G() object by reference; it is a function-local static, so it
    // outlives the dialog.
    Option2->Click = [&g] { g.DruckQualitaet = -1; };
    Option1->Click = [&g] { g.DruckQualitaet = -2; };
    Option3->Click = [&g] { g.DruckQualitaet = -3; };
    Option4->Click = [&g] { g.DruckQualitaet = -4; };

    Frame2 = new vb::Frame(c, QStringLiteral("Farbe?"));
    vb::PlaceTwips(Frame2, 2640, 240, 2055, 2055);
    Option5 = new vb::OptionButton(Frame2, QStringLiteral("Farbe"));
    vb::PlaceTwips(Option5, 240, 360, 1215, 375);
    Option6 = new vb::OptionButton(Frame2, QStringLiteral("Schwarz/Weiß"));
    vb::PlaceTwips(Option6, 240, 720, 1575, 375);
    Option5->Click = [&g] { g.DruckFarbe = 2; };
    Option6->Click = [&g] { g.DruckFarbe = 1; };
    Label1 = new vb::Label(Frame2, QStringLiteral("Einstellung wird von s/w-Druckern ignoriert."));
    vb::PlaceTwips(Label1, 240, 1320, 1695, 495);

    Frame3 = new vb::Frame(c);
    vb::PlaceTwips(Frame3, 240, 2400, 4455, 855);
    aktuelle = new vb::OptionButton(Frame3, QStringLiteral("Aktuelle Aufgabe"));
    vb::PlaceTwips(aktuelle, 240, 240, 1815, 495);
    alle = new vb::OptionButton(Frame3, QStringLiteral("Alle Bilder dieser Obstart"));
    vb::PlaceTwips(alle, 2400, 240, 1935, 495);
    aktuelle->Click = [this] { aktuelle_Click(); };
    alle->Click = [this] { alle_Click(); };

    Command1 = new vb::CommandButton(c, QStringLiteral("OK"));
    vb::PlaceTwips(Command1, 240, 3480, 1575, 375);
    Command1->Click = [this] { Command1_Click(); };
    SetDefaultButton(Command1);
    Command2 = new vb::CommandButton(c, QStringLiteral("Abbrechen"));
    vb::PlaceTwips(Command2, 2040, 3480, 1575, 375);
    Command2->Click = [this] { Command2_Click(); };
    SetCancelButton(Command2);
    Auswahl = new vb::CommandButton(c, QStringLiteral("Auswahl"));
    vb::PlaceTwips(Auswahl, 3840, 3480, 855, 375);
    Auswahl->Click = [this] { Auswahl_Click(); };
    // Form_Load shows it only for DruckArt 11, and alle_Click enables it.
    Auswahl->hide();
    Auswahl->setEnabled(false);

    // Tab order as designed: the controls were made in their places' order, not in this one.
    const std::array<QWidget*, 11> tabs = {Option1, Option2, Option3, Option4, Command1, Option5,
                                           Option6, Command2, aktuelle, alle, Auswahl};
    // setTabOrder is applied pairwise along the array, so the tab chain runs in the array's order.
    for (QWidget* w : tabs)
        w->setFocusPolicy(Qt::StrongFocus);
    for (size_t i = 1; i < tabs.size(); ++i)
        QWidget::setTabOrder(tabs[i - 1], tabs[i]);
}

void Qualitaet::Form_Load()
{
    auto& g = G();
    CentreOnScreen();
    if (TopmostRule())
        SetTopmost(true);
    // OK without touching an option writes the printer's own values back. A quality outside -1 to
    // -4 marks no option but stays in DruckQualitaet.
    g.DruckQualitaet = vb::Printer().PrintQuality();
    switch (g.DruckQualitaet) {
    case -1: Option2->SetValue(true); break;
    case -2: Option1->SetValue(true); break;
    case -3: Option3->SetValue(true); break;
    case -4: Option4->SetValue(true); break;
    default: break;  // a resolution: no option, the value stays
    }
    g.DruckFarbe = vb::Printer().ColorMode();
    // Any colour value other than 2 marks black and white in the dialog, while DruckFarbe keeps
    // the printer's value until an option is clicked.
    if (g.DruckFarbe == 2)
        Option5->SetValue(true);
    else
        Option6->SetValue(true);
    aktuelle->SetValue(true);
    g.DruckAlle = 0;
    Auswahl->setVisible(g.DruckArt == 11);
}

void Qualitaet::aktuelle_Click()
{
    G().DruckAlle = 0;
    Auswahl->setEnabled(false);
}

void Qualitaet::alle_Click()
{
    G().DruckAlle = -1;
    if (G().DruckArt == 11 && G().ShowDruckAuswahl) {
        // The print list may unload this dialog or end the program; the guard stops before Auswahl
        // is touched then.
        QPointer<Qualitaet> self(this);
        G().ShowDruckAuswahl();
        if (!self || vb::Ending())
            return;
    }
    Auswahl->setEnabled(true);
}

void Qualitaet::Auswahl_Click()
{
    if (G().DruckArt == 11 && G().ShowDruckAuswahl)
        G().ShowDruckAuswahl();
}

void Qualitaet::Command1_Click()
{
    auto& g = G();
    // A printer that rejects the values leaves the dialog open with DruckOK unchanged, so another
    // quality can be picked.
    try {
        vb::Printer().SetPrintQuality(g.DruckQualitaet);
        vb::Printer().SetColorMode(g.DruckFarbe);
    } catch (const vb::VbError&) {
        vb::MsgBox(QStringLiteral("Fehler! Andere Qualität auswählen!"));
        return;
    }
    g.DruckOK = -1;
    Unload();
}

void Qualitaet::Command2_Click()
{
    G().DruckOK = 0;
    Unload();
}

void Qualitaet::Form_QueryUnload(int&, int unloadMode)
{
    // The close box is a cancel: it never prints with an earlier result.
    if (unloadMode != vb::FormCode)
        G().DruckOK = 0;
}

bool AskPrintQuality(vb::Form& form, const std::function<void(Qualitaet&)>& prepare)
{
    QPointer<vb::Form> self(&form);
    QPointer<Qualitaet> dialog = new Qualitaet;
    dialog->Load();
    // Load can end the program or close the calling form, so both are checked again after prepare.
    if (vb::Ending() || !self || !dialog)
        return false;
    if (prepare)
        prepare(*dialog);
    if (vb::Ending() || !self || !dialog)
        return false;
    dialog->ShowModal();
    // Only Command1_Click sets DruckOK to a nonzero value.
    return !vb::Ending() && self && G().DruckOK != 0;
}

bool AskPrintWithList(vb::Form& form)
{
    // Set before the dialog loads, so Form_Load already shows Auswahl.
    G().DruckArt = 11;
    return AskPrintQuality(form, [](Qualitaet& dialog) {
        dialog.alle->show();
        dialog.aktuelle->show();
        dialog.aktuelle->SetValue(true);
        dialog.alle->setText(QStringLiteral("Ausgewählte Aufgaben"));
    });
}

bool AskPrintAllOnly(vb::Form& form, const QString& caption)
{
    // DruckArt is left as it is; the current-task choice is hidden and alle is chosen.
    return AskPrintQuality(form, [&caption](Qualitaet& dialog) {
        dialog.alle->show();
        dialog.aktuelle->hide();
        dialog.alle->SetValue(true);
        dialog.alle->setText(caption);
    });
}

}  // namespace frame
