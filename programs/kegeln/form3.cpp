/*
 * The start menu's window: the constructor lays out its controls in twips and Form_Load loads
 * their pictures, while each click writes its choice straight into the main form's Game
 * (SpielModus, SpielZeit). Choosing two players shows the start button at once. Choosing the
 * computer opponent hides the start button, shows the two side buttons and sets KeineWahl until a
 * side is picked. The start button unloads the menu and then calls Form1::spielstart, and the end
 * button ends the program. The close box cannot close the menu, because Form_QueryUnload lets only
 * unloads made by code through.
 */
#include "form3.h"

#include "app.h"
#include "form1.h"
#include "picture.h"
#include "protokoll.h"
#include "ruvorglobal.h"

namespace kegeln {

namespace {

// Picture files for the mode, side and start buttons, opened by bare name from the program folder
// in Form_Load.
const QString TwoPlayersPicture = QStringLiteral("Kegeln2Spieler.png");
const QString ComputerPicture = QStringLiteral("KegelnComputer.png");
const QString RedSidePicture = QStringLiteral("KegelnPlus.png");
const QString YellowSidePicture = QStringLiteral("KegelnMinus.png");
const QString StartPicture = QStringLiteral("KegelnStart.png");

}  // namespace

// Every picture Form_Load opens, including frame::EndePicture, which the end button shows.
QStringList Form3::Pictures()
{
    return {TwoPlayersPicture, ComputerPicture, RedSidePicture, YellowSidePicture, StartPicture, frame::EndePicture};
}

Form3::Form3(Form1& main) : vb::Form(QStringLiteral("Form3")), main_(main)
{
    SetCaption(QStringLiteral("Ruvor-Kegeln Startmenü"));
    SetBorder(vb::Border::FixedDialog);
    SetControlBox(false);
    SetMinButton(false);
    SetShowInTaskbar(false);
    SetInnerSize(9525, 1905);
    QWidget* c = Client();

    Picture1 = new vb::PictureBox(c);
    vb::PlaceTwips(Picture1, 4440, 0, 375, 255);

    // Frame1 holds the two mode buttons as their own option group, apart from the side buttons
    // that sit directly on the client area.
    Frame1 = new vb::Frame(c);
    vb::PlaceTwips(Frame1, 120, 217, 3615, 975);
    Frame1->setFlat(true);
    Frame1->setStyleSheet(QStringLiteral("QGroupBox { border: none; margin: 0; padding: 0; }"));
    Bild4 = new vb::OptionButton(Frame1);
    vb::PlaceTwips(Bild4, 120, 120, 1575, 735);
    Bild4->setToolTip(QStringLiteral("2 Spieler"));
    Bild4->Click = [this] { Bild4_Click(); };
    Bild6 = new vb::OptionButton(Frame1);
    vb::PlaceTwips(Bild6, 1920, 120, 1575, 735);
    Bild6->setToolTip(QStringLiteral("Computergegner"));
    Bild6->Click = [this] { Bild6_Click(); };

    Chgplus = new vb::OptionButton(c);
    vb::PlaceTwips(Chgplus, 3840, 337, 735, 735);
    Chgplus->setToolTip(QStringLiteral("Additionsaufgaben"));
    Chgplus->Click = [this] { Chgplus_Click(); };
    Chgminus = new vb::OptionButton(c);
    vb::PlaceTwips(Chgminus, 4680, 337, 735, 735);
    Chgminus->setToolTip(QStringLiteral("Subtraktionsaufgaben"));
    Chgminus->Click = [this] { Chgminus_Click(); };
    // The side buttons stay hidden until the computer opponent is chosen.
    Chgplus->hide();
    Chgminus->hide();

    Bild7 = new vb::CommandButton(c, QStringLiteral("Spiel starten"));
    vb::PlaceTwips(Bild7, 5760, 337, 1575, 1215);
    Bild7->setFont(vb::ArialFont(12, true));
    Bild7->Click = [this] { Bild7_Click(); };
    // The start button stays hidden until a mode, and in a computer game also a side, has been
    // chosen.
    Bild7->hide();

    Bild5 = new vb::CommandButton(c);
    vb::PlaceTwips(Bild5, 7680, 337, 1575, 735);
    Bild5->setToolTip(QStringLiteral("Ende"));
    Bild5->Click = [this] { Bild5_Click(); };

    Label1 = new vb::Label(c, QStringLiteral("Spielzeit:"));
    Label1->move(vb::Px(1680), vb::Px(1462));
    Label1->adjustSize();
    Befehl2 = new vb::CommandButton(c, QStringLiteral("5 Minuten"));
    vb::PlaceTwips(Befehl2, 2640, 1417, 1095, 270);
    Befehl2->Click = [this] { Befehl2_Click(); };
    Befehl3 = new vb::CommandButton(c, QStringLiteral("10 Minuten"));
    vb::PlaceTwips(Befehl3, 3840, 1417, 1215, 270);
    Befehl3->Click = [this] { Befehl3_Click(); };
    // Ten minutes is marked from the start, to match the SpielZeit of 600 that Form_Load sets.
    boldTime(Befehl3, Befehl2);
}

void Form3::Form_Load()
{
    CentreOnScreen();
    // Each load resets the time to ten minutes, so a five-minute choice in an earlier menu does
    // not carry over to the next game.
    main_.TheGame().SpielZeit = 600;
    const QString app = frame::ApplicationPath();
    Bild4->SetPicture(vb::LoadNamedPicture(TwoPlayersPicture, app));
    Bild6->SetPicture(vb::LoadNamedPicture(ComputerPicture, app));
    Chgplus->SetPicture(vb::LoadNamedPicture(RedSidePicture, app));
    Chgminus->SetPicture(vb::LoadNamedPicture(YellowSidePicture, app));
    Bild7->SetPicture(vb::LoadNamedPicture(StartPicture, app));
    Bild5->SetPicture(vb::LoadNamedPicture(frame::EndePicture, app));
}

void Form3::Form_QueryUnload(int& cancel, int unloadMode)
{
    // No close box: the menu is left by its start or end button only, else the program
    // would go on without a window.
    if (unloadMode != vb::FormCode)
        cancel = -1;
}

// The bold font is the only sign of which time is chosen: the chosen button turns bold and the
// other turns plain.
void Form3::boldTime(vb::CommandButton* on, vb::CommandButton* off)
{
    on->setFont(vb::ArialFont(8.25, true));
    off->setFont(vb::ArialFont(8.25, false));
}

void Form3::Befehl2_Click()
{
    boldTime(Befehl2, Befehl3);
    main_.TheGame().SpielZeit = 300;
}

void Form3::Befehl3_Click()
{
    boldTime(Befehl3, Befehl2);
    main_.TheGame().SpielZeit = 600;
}

void Form3::Bild4_Click()
{
    Chgplus->hide();
    Chgminus->hide();
    main_.TheGame().SpielModus = ZweiSpieler;
    Bild7->show();
}

// Both side buttons are cleared and the mode falls back to KeineWahl, so a side picked before must
// be picked again before the start button comes back.
void Form3::Bild6_Click()
{
    Chgplus->show();
    Chgminus->show();
    Chgplus->SetValue(false);
    Chgminus->SetValue(false);
    main_.TheGame().SpielModus = KeineWahl;
    Bild7->hide();
}

// The child takes "+", the red side, so the computer plays yellow: ComputerGelb.
void Form3::Chgplus_Click()
{
    main_.TheGame().SpielModus = ComputerGelb;
    Bild7->show();
}

// The child takes "-", the yellow side, so the computer plays red and makes the first move.
void Form3::Chgminus_Click()
{
    main_.TheGame().SpielModus = ComputerRot;
    Bild7->show();
}

// KeineWahl (11) is the only mode above 10, so a computer game without a chosen side never starts,
// even if this handler is reached. The menu is unloaded before spielstart, so the new game begins
// with the menu already gone.
void Form3::Bild7_Click()
{
    if (main_.TheGame().SpielModus > 10)
        return;
    Unload();
    main_.spielstart();
}

void Form3::Bild5_Click()
{
    frame::EndProgram(*this);
}

}  // namespace kegeln
