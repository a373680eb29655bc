/*
 * The result form of a game: the constructor lays out the score labels, two stretched side images
 * and three hidden, autosized boxes for the players' large pictures. Form_Load loads those
 * pictures, fills in the score from the Game, copies the matching picture into each side image
 * through showSide and writes ResultText as the title. Red is always on the left and yellow on the
 * right, and the computer's picture takes the side it played. F1 opens the build's help topic, and
 * OK is both the default and the cancel button.
 */
#include "gewonnen.h"

#include "app.h"
#include "form1.h"
#include "game.h"
#include "picture.h"
#include "ruvorglobal.h"

namespace kegeln {

namespace {

// A label placed in twips, with its text bold and centred, in Arial at the given size.
vb::Label* bigLabel(QWidget* parent, int left, int top, int width, int height, double points)
{
    auto* l = new vb::Label(parent);
    vb::PlaceTwips(l, left, top, width, height);
    l->setFont(vb::ArialFont(points, true));
    l->SetCentred(true);
    return l;
}

// Both side images share this height, and showSide derives their widths from it.
constexpr int SideHeight = 1020;   // twips, both side images

}  // namespace

Gewonnen::Gewonnen(const Game& game, const Build& build)
    : vb::Form(QStringLiteral("gewonnen")), game_(game), helpId_(build.helpId)
{
    SetCaption(QStringLiteral("Spielstand bei Spielende:"));
    SetBorder(vb::Border::FixedDialog);
    SetMinButton(false);
    SetInnerSize(7005, 4800);
    // KeyPreview lets the form see F1 first, even while the OK button has the focus.
    KeyPreview = true;
    QWidget* c = Client();

    Bezeichnung1 = bigLabel(c, 120, 240, 6735, 765, 33);
    Bezeichnung1->SetCaption(QStringLiteral("Spielende..."));
    QPalette red = Bezeichnung1->palette();
    red.setColor(QPalette::WindowText, QColor(255, 0, 0));
    Bezeichnung1->setPalette(red);
    Rotepunkte = bigLabel(c, 1680, 1320, 1320, 1320, 57);
    Rotepunkte->SetBackColor(QColor(255, 0, 0));
    Rotepunkte->SetBorder(true);
    Bezeichnung2 = bigLabel(c, 3120, 1200, 735, 1320, 57);
    Bezeichnung2->SetCaption(QStringLiteral(":"));
    Gelbepunkte = bigLabel(c, 3960, 1320, 1320, 1320, 57);
    Gelbepunkte->SetBackColor(QColor(255, 255, 0));
    Gelbepunkte->SetBorder(true);

    links = new vb::PictureBox(c);
    vb::PlaceTwips(links, 120, 1440, 1320, SideHeight);
    rechts = new vb::PictureBox(c);
    vb::PlaceTwips(rechts, 5520, 1440, 1320, SideHeight);
    for (vb::PictureBox* b : {links, rechts}) {
        b->SetStretch(true);
        b->SetBorder(true);
    }

    titel = bigLabel(c, 120, 2880, 6735, 825, 33);
    titel->SetBackColor(Qt::white);
    titel->SetBorder(true);

    Befehl1 = new vb::CommandButton(c, QStringLiteral("OK"));
    vb::PlaceTwips(Befehl1, 1920, 3960, 3135, 615);
    Befehl1->setFont(vb::ArialFont(24, true));
    Befehl1->Click = [this] { Befehl1_Click(); };
    // OK is both the default and the cancel button, so Enter and Escape close the form too.
    SetDefaultButton(Befehl1);
    SetCancelButton(Befehl1);

    rot = new vb::PictureBox(c);
    vb::PlaceTwips(rot, 240, 0, 330, 495);
    gelb = new vb::PictureBox(c);
    vb::PlaceTwips(gelb, 120, 240, 330, 495);
    Pc = new vb::PictureBox(c);
    vb::PlaceTwips(Pc, 0, 360, 645, 495);
    Pc->SetBackColor(QColor(0xc0, 0xc0, 0xc0));
    // rot, gelb and Pc stay hidden: they only hold the pictures at their own size, for showSide to
    // copy into the side images.
    for (vb::PictureBox* b : {rot, gelb, Pc}) {
        b->SetAutoSize(true);
        b->hide();
    }
}

void Gewonnen::Form_Load()
{
    if (frame::TopmostRuleBareQ())
        SetTopmost(true);
    CentreOnScreen();

    const QString app = frame::ApplicationPath();
    rot->SetPicture(vb::LoadNamedPicture(RotGrossBild, app));
    gelb->SetPicture(vb::LoadNamedPicture(GelbGrossBild, app));
    // The computer in the colour of the side it played.
    Pc->SetPicture(vb::LoadNamedPicture(game_.SpielModus == ComputerRot ? PcRotGrossBild : PcGelbGrossBild, app));

    Rotepunkte->SetCaption(QString::number(game_.RoteTore));
    Gelbepunkte->SetCaption(QString::number(game_.GelbeTore));
    // In ComputerRot the computer takes the left side and otherwise the red child does;
    // ComputerGelb puts the computer on the right in the same way.
    showSide(links, game_.SpielModus == ComputerRot ? Pc : rot, game_.SpielModus == ComputerRot);
    showSide(rechts, game_.SpielModus == ComputerGelb ? Pc : gelb, game_.SpielModus == ComputerGelb);
    titel->SetCaption(ResultText(game_.SpielModus, game_.RoteTore, game_.GelbeTore));
}

// Example: a child's side is 1020 / 3 * 2 = 680 twips wide and the computer's is 1020 * 1.30303 =
// 1329 twips. The image keeps its position and is resized in place.
void Gewonnen::showSide(vb::PictureBox* image, vb::PictureBox* picture, bool computer)
{
    image->SetPicture(picture->Picture());
    // The players' pictures are 2:3, the computer's 1.30303:1.
    const int width = computer ? static_cast<int>(SideHeight * 1.30303) : SideHeight / 3 * 2;
    vb::PlaceTwips(image, vb::Twips(image->x()), vb::Twips(image->y()), width, SideHeight);
}

// Only F1 is handled, and the shift state is ignored.
void Gewonnen::Form_KeyDown(int keyCode, int)
{
    if (keyCode == vb::KeyF1)
        vb::ShowHelp(frame::G().HelpFile, helpId_);
}

void Gewonnen::Befehl1_Click()
{
    Unload();
}

}  // namespace kegeln
