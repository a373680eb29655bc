#include "leitstand2.h"

#include "launcherstate.h"

namespace launcher {

Leitstand2::Leitstand2() : vb::Form(QStringLiteral("leitstand2"))
{
    SetBorder(vb::Border::FixedDialog);
    SetControlBox(false);
    SetShowInTaskbar(false);
    setFont(vb::ArialFont(8.25, true));
    // Two pixels more than 2895, so "Zurück" (down to 2655 twips) is seen whole.
    SetOuterSize(495, 2925);
    QWidget* c = Client();
    BildKnopf** buttons[3] = {&B1, &B2, &B3};
    for (int i = 0; i < 3; ++i) {
        BildKnopf* b = new BildKnopf(c);
        *buttons[i] = b;
        vb::PlaceTwips(b, 240 + 2160 * i, 240, 2055, 1455);
        b->Click = [this, i] { B_Click(i + 1); };
    }
    Command1 = new BildKnopf(c, QStringLiteral("Zurück"));
    vb::PlaceTwips(Command1, 4560, 1800, 2055, 855);
    Command1->Click = [this] { Command1_Click(); };
}

void Leitstand2::Form_Load()
{
    // Loaded here, where a broken picture is named and ends the program.
    B1->SetBild(LauncherPicture(QStringLiteral("Bereich6.png")));
    B2->SetBild(LauncherPicture(QStringLiteral("Bereich10.png")));
    B3->SetBild(LauncherPicture(QStringLiteral("Bereich20.png")));
    Command1->SetBild(LauncherPicture(QStringLiteral("Zurueck.png")));
}

void Leitstand2::B_Click(int choice)
{
    L().RangeChoice = choice;
    Unload(vb::FormCode);
}

void Leitstand2::Command1_Click() { Unload(vb::FormCode); }

}  // namespace launcher
