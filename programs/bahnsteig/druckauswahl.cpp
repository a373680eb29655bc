#include "druckauswahl.h"

#include "app.h"
#include "ruvorglobal.h"

#include <QPointer>

namespace bahnsteig {

namespace {

constexpr int RowTop[DruckAuswahl::Rows + 1] = {0, 1200, 2160, 3120, 4080};

// A summand box's entry: 0 "leer", k the digit k.
int summandIndex(const QString& summand) { return summand.isEmpty() ? 0 : summand.toInt(); }
QString summandOf(const vb::ComboBox* box) { return box->ListIndex() <= 0 ? QString() : box->Text(); }

}  // namespace

DruckAuswahl::DruckAuswahl(DruckAufgabenTable& table, int range)
    : vb::Form(QStringLiteral("DruckAuswahl")), slots_(table)
{
    SetCaption(QStringLiteral("Druckliste"));
    SetBorder(vb::Border::FixedDialog);
    SetControlBox(false);
    SetShowInTaskbar(false);
    SetOuterSize(6885, 6105);
    QWidget* c = Client();

    Label1 = new vb::Label(c, QStringLiteral("Bitte wählen Sie maximal 4 Aufgaben aus, die Sie drucken möchten:"));
    vb::PlaceTwips(Label1, 240, 240, 6375, 495);
    Label1->setFont(vb::ArialFont(11.25, true));

    const QFont big = vb::ArialFont(21.75);
    QStringList sums, summands{QStringLiteral("leer")};
    for (int n = 2; n <= range; ++n)
        sums << QString::number(n);
    for (int n = 1; n < range; ++n)
        summands << QString::number(n);
    const auto list = [&](int left, int y, const QStringList& entries) {
        auto* box = new vb::ComboBox(c);
        vb::PlaceTwips(box, left, y, 1215, 615);
        box->setFont(big);
        box->addItems(entries);
        box->setCurrentIndex(-1);   // no entry chosen at design
        return box;
    };
    const auto sign = [&](int left, int y, const QString& text) {
        auto* l = new vb::Label(c, text);
        vb::PlaceTwips(l, left, y + 120, 255, 495);
        l->setFont(big);
    };
    for (int row = 1; row <= Rows; ++row) {
        const int y = RowTop[row];
        Check[row] = new frame::ToggleButton(c, QStringLiteral("%1.").arg(row));
        vb::PlaceTwips(Check[row], 360, y, 735, 615);
        Check[row]->setFont(big);
        Check[row]->setToolTip(QStringLiteral("Aufgabe anwählen"));
        Check[row]->Click = [this, row] { Check_Click(row); };
        Links[row] = list(1440, y, sums);
        Links[row]->Click = [this, row] { Links_Click(row); };
        sign(2880, y, QStringLiteral("="));
        Mitte[row] = list(3360, y, summands);
        Mitte[row]->setEnabled(false);
        Mitte[row]->Click = [this, row] { Mitte_Click(row); };
        sign(4800, y, QStringLiteral("+"));
        Rechts[row] = list(5280, y, summands);
        Rechts[row]->setEnabled(false);
        Rechts[row]->Click = [this, row] { Rechts_Click(row); };
    }

    Command1 = new vb::CommandButton(c, QStringLiteral("OK"));
    vb::PlaceTwips(Command1, 2400, 5280, 2295, 495);
    Command1->Click = [this] { Command1_Click(); };
    SetDefaultButton(Command1);
}

void DruckAuswahl::Form_Load()
{
    if (frame::TopmostRule())
        SetTopmost(true);
    CentreOnScreen();
    // Rows kept at the last OK come back through the boxes' own behaviour: sum, second
    // summand, first summand. A row OK kept with a warning shows it once more here.
    QPointer<DruckAuswahl> self(this);
    for (int row = 1; row <= Rows; ++row) {
        const ZerlegungsAufgabe s = slot(row);
        if (s.Summe <= 0)
            continue;
        Links[row]->SetListIndex(s.Summe - 2);
        if (!self || vb::Ending())
            return;
        Rechts[row]->SetListIndex(summandIndex(s.Summand2));
        if (!self || vb::Ending())
            return;
        Mitte[row]->SetListIndex(summandIndex(s.Summand1));
        if (!self || vb::Ending())
            return;
        Check[row]->SetValue(1);
    }
}

void DruckAuswahl::Form_QueryUnload(int& cancel, int unloadMode)
{
    // No close box: OK is the way out, where the rows are checked and the slots written.
    if (unloadMode == vb::FormControlMenu)
        cancel = -1;
}

bool DruckAuswahl::checkRow(int row)
{
    QPointer<DruckAuswahl> self(this);
    for (const QString& warning : CheckRow(slot(row))) {
        vb::MsgBox(warning);
        if (!self || vb::Ending())
            return false;
    }
    return true;
}

void DruckAuswahl::Check_Click(int row)
{
    Check[row]->setToolTip(Check[row]->Value() == 1 ? QStringLiteral("Aufgabe abwählen")
                                                    : QStringLiteral("Aufgabe anwählen"));
}

// The boxes of a row open one after the other: sum, first summand, second summand. Once the
// second is open, every choice in the row is checked.
void DruckAuswahl::Links_Click(int row)
{
    Check[row]->SetValue(1);
    slot(row).Summe = Links[row]->ListIndex() + 2;
    if (Rechts[row]->isEnabled() && !checkRow(row))
        return;
    Mitte[row]->setEnabled(true);
}

void DruckAuswahl::Mitte_Click(int row)
{
    Check[row]->SetValue(1);
    slot(row).Summand1 = summandOf(Mitte[row]);
    if (Rechts[row]->isEnabled() && !checkRow(row))
        return;
    Rechts[row]->setEnabled(true);
}

void DruckAuswahl::Rechts_Click(int row)
{
    Check[row]->SetValue(1);
    slot(row).Summand2 = summandOf(Rechts[row]);
    checkRow(row);
}

void DruckAuswahl::Command1_Click()
{
    bool any = false;
    for (int row = 1; row <= Rows; ++row) {
        if (Check[row]->Value() == 0)
            slot(row) = {};
        else
            any = true;
    }
    if (!any) {
        vb::MsgBox(QStringLiteral("Sie haben nichts ausgewählt!"));
        if (vb::Ending())
            return;
    }
    // The warnings only report: the list closes and keeps what the teacher chose.
    for (int row = 1; row <= Rows; ++row) {
        if (Check[row]->Value() == 1 && !checkRow(row))
            return;
    }
    Unload();
}

}  // namespace bahnsteig
