#include "ruvorstart.h"

#include "app.h"
#include "picture.h"
#include "ruvorglobal.h"

namespace frame {

RuvorStart::RuvorStart(const QString& langPicture, const QString& kurzPicture)
    : vb::Form(QStringLiteral("RuvorStart")), pictures_{QString(), langPicture, kurzPicture}
{
    SetCaption(vb::AppTitle());
    SetBorder(vb::Border::FixedDialog);
    SetControlBox(false);
    SetMinButton(false);
    SetShowInTaskbar(false);
    SetOuterSize(7755, 2580);
    QWidget* c = Client();

    Label1 = new vb::Label(c, QStringLiteral("Wie möchtest du die Bilder sehen?"));
    vb::PlaceTwips(Label1, 120, 120, 7515, 555);
    Label1->setFont(vb::ArialFont(21.75, true));
    Label1->SetCentred(true);

    const std::array<QString, 3> captions = {QString(), QStringLiteral("lang"), QStringLiteral("kurz")};
    for (int i = 1; i <= 2; ++i) {
        Knopf[i] = new vb::CommandButton(c, captions[i]);
        vb::PlaceTwips(Knopf[i], i == 1 ? 1140 : 4440, 720, 2175, 1455);
        Knopf[i]->setFont(vb::ArialFont(18, true));
        Knopf[i]->Index = i;
        Knopf[i]->Click = [this, i] { Knopf_Click(i); };
    }
}

void RuvorStart::Form_Load()
{
    CentreOnScreen();
    SetTopmost(true);
    // Loaded here, not in the constructor: a missing picture is a run-time error of the
    // program, which ends it with the file's name.
    for (int i = 1; i <= 2; ++i)
        Knopf[i]->SetPicture(vb::LoadNamedPicture(pictures_[i], ApplicationPath()));
}

void RuvorStart::Form_QueryUnload(int& cancel, int unloadMode)
{
    // No close box: the child chooses with a button. The program's own end still goes through.
    if (unloadMode == vb::FormControlMenu)
        cancel = -1;
}

void RuvorStart::Knopf_Click(int index)
{
    StartZahl = index;
    Hide();
}

int AskDisplayMode(const QString& langPicture, const QString& kurzPicture)
{
    auto* start = new RuvorStart(langPicture, kurzPicture);
    QPointer<RuvorStart> form(start);
    start->ShowModal();
    if (vb::Ending() || !form)
        return 0;
    const int choice = form->StartZahl;
    form->Unload(vb::FormCode, true);
    return choice;
}

}  // namespace frame
