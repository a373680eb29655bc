/*
 * Lets the teacher mark comparisons for the worksheets and pick a fruit kind, and stores both in a
 * PrintChoice that the dialog only references. Each list click rewrites the task codes in
 * DruckAufgaben at once. OK saves the marks to DruckMarken and sets the restore marker, which the
 * next Form_Load uses to mark the items and check the kind button again. StartRun clears the
 * codes, the kind and the marker, so a new run opens empty.
 */
#include "druckauswahl.h"

#include "app.h"
#include "ruvorglobal.h"

namespace nuss2 {

namespace {

const QString kTooMany = QStringLiteral("Es sind zu viele Aufgaben ausgewählt! Entfernen Sie eine Aufgabe!");

}  // namespace

void PrintChoice::StartRun()
{
    // Kind is 11, so this one loop zeroes the ten code slots and the fruit kind together.
    for (int i = 1; i <= Kind; ++i)
        DruckAufgaben[i] = 0;
    // Without the marker Form_Load skips the restore, so old marks left in DruckMarken are
    // ignored.
    DruckMarken[RestoreMarker] = 0;
}

DruckAuswahl::DruckAuswahl(PrintChoice& choice) : vb::Form(QStringLiteral("DruckAuswahl")), d_(choice)
{
    SetCaption(QStringLiteral("Druckliste"));
    SetBorder(vb::Border::FixedDialog);
    SetControlBox(false);
    SetShowInTaskbar(false);
    SetOuterSize(6630, 6150);
    QWidget* c = Client();

    Label1 = new vb::Label(c, QStringLiteral("Bitte wählen Sie maximal 8 Aufgaben aus, die Sie drucken möchten:"));
    vb::PlaceTwips(Label1, 240, 240, 6135, 495);
    Label1->setFont(vb::ArialFont(11.25, true));

    List1 = new vb::ListBox(c);
    vb::PlaceTwips(List1, 240, 1080, 6015, 2760);
    List1->SetCheckStyle(true);
    List1->SetColumns(3);
    for (int i = 0; i < ListItems; ++i)
        List1->addItem(ItemText(i));
    List1->Click = [this] { List1_Click(); };

    Label2 = new vb::Label(c, QStringLiteral("Wählen Sie die Obstsorte, in der die Aufgaben gedruckt werden sollen:"));
    vb::PlaceTwips(Label2, 240, 4080, 6135, 495);
    Label2->setFont(vb::ArialFont(11.25, true));

    Apfel = new vb::OptionButton(c, QStringLiteral("Apfel"));
    vb::PlaceTwips(Apfel, 360, 4800, 1215, 375);
    Erdbeere = new vb::OptionButton(c, QStringLiteral("Erdbeere"));
    vb::PlaceTwips(Erdbeere, 2520, 4800, 1215, 375);
    Zitrusfrüchte = new vb::OptionButton(c, QStringLiteral("Zitrusfrüchte"));
    vb::PlaceTwips(Zitrusfrüchte, 4560, 4800, 1215, 375);
    Apfel->setChecked(true);

    Command1 = new vb::CommandButton(c, QStringLiteral("OK"));
    vb::PlaceTwips(Command1, 2040, 5400, 2295, 495);
    Command1->Click = [this] { Command1_Click(); };
    SetDefaultButton(Command1);
}

std::array<bool, ListItems> DruckAuswahl::marks() const
{
    std::array<bool, ListItems> m{};
    for (int i = 0; i < ListItems; ++i)
        m[i] = List1->Selected(i);
    return m;
}

void DruckAuswahl::Form_Load()
{
    CentreOnScreen();
    if (frame::TopmostRule())
        SetTopmost(true);
    // Marks and kind come back only after an accepted OK; any stored kind other than 2 or 3 falls
    // back to apples.
    if (d_.DruckMarken[PrintChoice::RestoreMarker] == -1) {
        for (int i = 0; i < ListItems; ++i)
            if (d_.DruckMarken[i] == -1)
                List1->SetSelected(i, true);
        switch (d_.DruckAufgaben[PrintChoice::Kind]) {
        case 2: Erdbeere->setChecked(true); break;
        case 3: Zitrusfrüchte->setChecked(true); break;
        default: Apfel->setChecked(true); break;
        }
    }
    // With nothing marked, the codes and kind of an earlier opening are dropped.
    if (List1->SelCount() == 0) {
        for (int i = 1; i <= PrintChoice::Kind; ++i)
            d_.DruckAufgaben[i] = 0;
    }
}

void DruckAuswahl::Form_QueryUnload(int& cancel, int unloadMode)
{
    // No close box: OK is the only way out, where the choice is checked. A logout still
    // closes it.
    if (unloadMode == vb::FormControlMenu)
        cancel = -1;
}

void DruckAuswahl::List1_Click()
{
    // Codes are rewritten on every click, even above MaxChosen, and slots after the last code get
    // 0. Example: items 9 and 35 marked give 24 and 66 in slots 1 and 2, and 0 in slots 3..10.
    const std::vector<int> codes = ChosenCodes(marks());
    for (int p = 1; p <= MaxCodes; ++p)
        d_.DruckAufgaben[p] = p <= static_cast<int>(codes.size()) ? codes[p - 1] : 0;
    if (List1->SelCount() > MaxChosen)
        vb::MsgBox(kTooMany);
}

void DruckAuswahl::Command1_Click()
{
    // With more than MaxChosen marked, the dialog stays open and nothing is saved.
    if (List1->SelCount() > MaxChosen) {
        vb::MsgBox(kTooMany);
        return;
    }
    for (int i = 0; i < ListItems; ++i)
        d_.DruckMarken[i] = List1->Selected(i) ? -1 : 0;
    d_.DruckMarken[PrintChoice::RestoreMarker] = -1;
    // Slot 1 is 0 when List1_Click found no mark. If the program starts ending during the message,
    // the kind is left as it was; otherwise the dialog closes with the empty choice.
    if (d_.DruckAufgaben[1] == 0) {
        vb::MsgBox(QStringLiteral("Sie haben nichts ausgewählt!"));
        if (vb::Ending())
            return;
    }
    // Zitrusfrüchte gives 3 only because neither of the first two buttons is checked.
    d_.DruckAufgaben[PrintChoice::Kind] = Apfel->Value() ? 1 : Erdbeere->Value() ? 2 : 3;
    Unload();
}

}  // namespace nuss2
