/*
 * Builds and drives the Bahnsteig main form. The constructor lays out every control from the Build
 * table, Form_Load loads the pictures and draws the first task, and NewTask takes each next task
 * from DrawTask and shows the figures and the one known part. An answer, from a button or a digit
 * key, goes into the hidden part, and CheckAnswer compares the two parts' sum with the total.
 * Painting is a mode held in MalModus: the colour buttons set it, a click on a figure spends
 * LinksZahl or RechtsZahl through PaintFigure, and clicks on most other controls end it.
 */
#include "form1.h"

#include "app.h"
#include "brushgeometry.h"
#include "druckauswahl.h"
#include "picture.h"
#include "ruvorglobal.h"

#include <QAbstractButton>

namespace bahnsteig {

using frame::G;

namespace {

constexpr int SlotTop = 2160;
constexpr int PartTop = 3360;
constexpr int PartWidth = 1485;
constexpr int PartHeight = 1320;
constexpr int LinksLeft = 2160;
constexpr int RechtsLeft = 5760;

// The designed pictures of the form, in the program folder.
const QString StopPicture = QStringLiteral("Haltestelle.png");
const QString RedPicture = QStringLiteral("FarbeRot.png");
const QString YellowPicture = QStringLiteral("FarbeGelb.png");
const QString RedPointer = QStringLiteral("PinselRot.ico");
const QString YellowPointer = QStringLiteral("PinselGelb.ico");

// Every picture file the program needs: the two marks, the stop sign, the colour buttons, the two
// brush pointers, the figure in grey, red and yellow, and the empty place last.
QStringList pictures()
{
    QStringList names{frame::RichtigMarke, frame::FalschMarke, StopPicture, RedPicture, YellowPicture,
                      RedPointer, YellowPointer};
    for (const int tag : {TagGrey, TagRed, TagYellow})
        names << frame::PictureFile(FigureStem(tag, true));
    return names << frame::PictureFile(FigureStem(TagGrey, false));
}

}  // namespace

// Everything the shared frame needs that differs between the builds comes from `build`; the
// picture list is handed over as the function itself.
frame::ProgramConfig Form1::Config(const Build& build)
{
    frame::ProgramConfig c;
    c.caption = QStringLiteral("%1 - Mengen- und Zahlzerlegung ;   <F6> für Lehrermenü")
                    .arg(QLatin1String(build.title));
    c.protocolTitle = QLatin1String(build.protocolTitle);
    c.helpId = build.helpId;
    c.heightStep = 270;
    c.fixedLetters = QStringLiteral("A");
    c.pictureSetLow = QStringLiteral("bsl");
    c.pictureSetHigh = QStringLiteral("bsh");
    c.pictures = pictures;
    return c;
}

// build_ is a reference; Bahnsteig10 and Bahnsteig6 return static objects, so it stays valid for
// the life of the form.
Form1::Form1(const Build& build) : frame::MathForm(Config(build)), build_(build)
{
    // The outer 8865 x 6450 of the old form; the client is a little taller, so that the
    // lowest buttons fit under our title bar.
    SetInnerSize(8865, 6375);
    buildControls();
    // Each request makes a new modal list that writes straight into DruckAufgaben, so the choices
    // outlive the dialog.
    G().ShowDruckAuswahl = [this] {
        auto* list = new DruckAuswahl(DruckAufgaben, build_.range);
        list->ShowModal();
    };
}

void Form1::buildControls()
{
    QWidget* c = Client();
    // One handler shared by most controls: a click on them leaves painting mode.
    const auto endPainting = [this] { SetPaintMode(NoColour); };

    vb::PlaceTwips(EndeKnopf, 7080, 4800, 1575, 615);
    vb::PlaceTwips(Neues, 7080, 5520, 1575, 735);
    vb::PlaceTwips(Richtig, build_.markLeft, 240, 1710, 1710);
    Richtig->Click = endPainting;
    Falsch = new vb::PictureBox(c);
    // Falsch lies exactly over Richtig; CheckAnswer shows one and hides the other.
    vb::PlaceTwips(Falsch, build_.markLeft, 240, 1710, 1710);
    Falsch->hide();
    Falsch->Click = endPainting;

    Gesamt = new vb::Label(c);
    vb::PlaceTwips(Gesamt, 3960, 240, PartWidth, PartHeight);
    Gesamt->SetBorder(true);
    Gesamt->SetCentred(true);
    Gesamt->setFont(vb::ArialFont(54.75, true));
    Gesamt->MouseDown = [this](int button, int, int, int) { Gesamt_MouseDown(button); };
    // Bahnsteig6 ends painting in Gesamt_MouseDown instead, so only Bahnsteig10 wires the click.
    if (!build_.totalDownEndsPainting)
        Gesamt->Click = endPainting;

    Label1 = new vb::Label(c);
    vb::PlaceTwips(Label1, build_.bandLeft, SlotTop, build_.bandWidth, 990);
    Label1->SetBackColor(QColor(0xC0, 0xC0, 0xC0));
    // Places count from 1, so Bild[0] stays null, while slotLeft is 0-based, hence k - 1.
    for (int k = 1; k <= build_.places; ++k) {
        Bild[k] = new vb::PictureBox(c);
        vb::PlaceTwips(Bild[k], build_.slotLeft[k - 1], SlotTop, 720, 990);
        Bild[k]->SetAutoSize(true);
        Bild[k]->Index = k;
        Bild[k]->Click = [this, k] { Bild_Click(k); };
    }
    Linie1 = new vb::Line(c);
    Linie1->SetPointsTwips(480, 3240, build_.edgeRight, 3240);
    Linie1->SetBorderWidth(3);

    Bild16 = new vb::PictureBox(c);
    vb::PlaceTwips(Bild16, build_.poleLeft, 1455, 135, 1680);
    Bild16->SetBackColor(Qt::black);
    Bild16->Click = endPainting;
    Bild15 = new vb::PictureBox(c);
    vb::PlaceTwips(Bild15, build_.signLeft, 120, 990, 1335);
    Bild15->SetAutoSize(true);
    Bild15->Click = endPainting;

    const auto part = [&](int left) {
        auto* l = new vb::Label(c);
        vb::PlaceTwips(l, left, PartTop, PartWidth, PartHeight);
        l->SetBorder(true);
        l->SetCentred(true);
        l->setFont(vb::ArialFont(54.75, true));
        const QPalette window = palette();
        // Bahnsteig10 uses fixed white and black; Bahnsteig6 follows the window palette.
        l->SetBackColor(build_.whiteParts ? QColor(Qt::white) : window.color(QPalette::Base));
        l->SetForeColor(build_.whiteParts ? QColor(Qt::black) : window.color(QPalette::Text));
        l->Click = endPainting;
        return l;
    };
    Links = part(LinksLeft);
    Rechts = part(RechtsLeft);
    const auto frame = [&](int left, QColor colour) {
        auto* s = new vb::Shape(c);
        vb::PlaceTwips(s, left, PartTop, PartWidth, PartHeight);
        s->SetBorderColor(colour);
        s->SetBorderWidth(3);
        return s;
    };
    Shape1 = frame(LinksLeft, QColor(0xFF, 0x00, 0x00));
    Shape2 = frame(RechtsLeft, QColor(0xFF, 0xFF, 0x00));
    Bezeichnung1 = new vb::Label(c, QStringLiteral("+"));
    vb::PlaceTwips(Bezeichnung1, 4365, PartTop, 1035, PartHeight);
    Bezeichnung1->setFont(vb::ArialFont(60, true));

    // Three buttons a row: button i sits in column i % 3 of row i / 3, so the fifth (i = 4) is
    // column 1 of row 1. Bahnsteig6's six buttons use only two rows, and its third row top is
    // never read.
    for (int i = 0; i < build_.buttons; ++i) {
        auto* b = new vb::CommandButton(c, QString::number(i + 1));
        vb::PlaceTwips(b, build_.buttonLeft[i % 3], build_.buttonRowTop[i / 3], build_.buttonWidth, 495);
        b->setFont(vb::ArialFont(12, true));
        b->Index = i;
        b->Click = [this, i] { Befehl1_Click(i); };
        Befehl1[i] = b;
    }

    Bild11 = new vb::OptionButton(c);
    vb::PlaceTwips(Bild11, 3600, build_.colourTop, 975, 1215);
    Bild11->setToolTip(QStringLiteral("Rot anmalen"));
    Bild11->Click = [this] { Bild11_Click(); };
    Bild12 = new vb::OptionButton(c);
    vb::PlaceTwips(Bild12, 4860, build_.colourTop, 975, 1215);
    Bild12->setToolTip(QStringLiteral("Gelb anmalen"));
    Bild12->Click = [this] { Bild12_Click(); };

    // Keys are the child's digits: no button takes them as a press of its own.
    for (QWidget* w : c->findChildren<QAbstractButton*>())
        w->setFocusPolicy(Qt::NoFocus);

    MMenu = AddMenu(QStringLiteral("MMenu"), QStringLiteral("Menü"));
    // Fixed totals 3..range, the same range DrawTask accepts from the menu; m[0..2] stay null.
    for (int n = 3; n <= build_.range; ++n) {
        m[n] = MMenu->AddItem(QStringLiteral("m%1").arg(n), QString::number(n));
        m[n]->Click = [this, n] { m_Click(n); };
    }
    Hallo = MMenu->AddSeparator(QStringLiteral("Hallo"));
    Zufall = MMenu->AddItem(QStringLiteral("Zufall"), QStringLiteral("Zufall"));
    Zufall->Click = [this] { Zufall_Click(); };
    // Hidden here; it is reached only through PopupMenu on a right button on the total.
    MMenu->SetVisible(false);
}

// ---- start-up ---------------------------------------------------------------------------

void Form1::Form_Load()
{
    // A failed start-up step stops the load before anything is shown.
    if (!StartupBegin())
        return;
    loadPictures();
    MenueZahl = 0;
    // DrawTask flips the side each time, so the first task shows the second part in Rechts.
    task_.ZeigeSeite = LeftShown;
    StartupFixedMode(nullptr);
    if (!StartupProtocol())
        return;
    // Both bags start empty before the first draw.
    frame::ResetTaskBag(PartsBag);
    frame::ResetTaskBag(TotalsBag);
    NewTask();
}

void Form1::loadPictures()
{
    // The start-up has checked every picture; the figures' are decoded when first shown.
    const QString app = frame::ApplicationPath();
    const auto picture = [&app](const QString& name) { return vb::LoadNamedPicture(name, app); };
    Richtig->SetPicture(picture(frame::RichtigMarke));
    Falsch->SetPicture(picture(frame::FalschMarke));
    Bild15->SetPicture(picture(StopPicture));
    Bild11->SetPicture(picture(RedPicture));
    Bild12->SetPicture(picture(YellowPicture));
    // Kept as members because SetPaintMode sets them as the screen pointer again each time a
    // colour is chosen.
    redPointer_ = picture(RedPointer);
    yellowPointer_ = picture(YellowPointer);
    Bild11->MouseIcon = redPointer_;
    Bild12->MouseIcon = yellowPointer_;
}

// ---- tasks ------------------------------------------------------------------------------

void Form1::NewTask()
{
    BeginAnswer();
    Richtig->hide();
    Falsch->hide();
    SetPaintMode(NoColour);
    // task_ is passed in as the previous task: DrawTask alternates the shown side from it and
    // restarts the parts bag only when the total changes.
    task_ = DrawTask(task_, MenueZahl, TotalsBag, PartsBag, build_);
    LinksZahl = task_.LinksZahl;
    RechtsZahl = task_.RechtsZahl;
    // Places up to the total get a grey figure tagged TagGrey; the rest get the empty picture and
    // TagYellow, which PaintFigure never changes. With total 7 on Bahnsteig10, places 8..10 stay
    // empty.
    for (int k = 1; k <= build_.places; ++k) {
        const bool figure = k <= task_.GesamtZahl;
        Bild[k]->Tag = QString::number(figure ? TagGrey : TagYellow);
        Bild[k]->SetPicture(Pic(FigureStem(TagGrey, figure)));
    }
    // Only the shown part carries its number; the other stays blank for the answer.
    Links->SetCaption(task_.ZeigeSeite == LeftShown ? QString::number(task_.LinksZahl) : QString());
    Rechts->SetCaption(task_.ZeigeSeite == RightShown ? QString::number(task_.RechtsZahl) : QString());
    Gesamt->SetCaption(QString::number(task_.GesamtZahl));
    Proto().Aufgabe = TaskText(task_);
    Proto().NeueAufgabe = -1;
}

void Form1::Gesamt_MouseDown(int button)
{
    if (build_.totalDownEndsPainting)
        SetPaintMode(NoColour);
    // Button 2 is the right button; Bahnsteig10 opens the menu without ending painting.
    if (button == 2)
        PopupMenu(MMenu);
}

// A new task at once, outside the next-task button: the abandoned task is not counted.
void Form1::m_Click(int total)
{
    MenueZahl = total;
    NewTask();
}

void Form1::Zufall_Click()
{
    // MenueZahl 0 sends DrawTask back to the totals bag.
    MenueZahl = 0;
    NewTask();
}

// ---- answers ----------------------------------------------------------------------------

void Form1::Befehl1_Click(int index)
{
    // Button index 0 stands for digit 1; a button click also ends painting.
    SetPaintMode(NoColour);
    enter(index + 1);
}

// The accepted keys follow the build's button count: Bahnsteig6 takes '1'..'6', Bahnsteig10
// '1'..'9', and ascii - '0' gives the digit.
void Form1::Form_KeyPress(int ascii)
{
    // A key keeps the colour chosen for painting.
    if (ascii >= '1' && ascii < '1' + build_.buttons)
        enter(ascii - '0');
}

// A later digit overwrites the earlier one, and each entry is judged anew.
void Form1::enter(int digit)
{
    (task_.ZeigeSeite == LeftShown ? Rechts : Links)->SetCaption(QString::number(digit));
    CheckAnswer();
}

void Form1::CheckAnswer()
{
    // Total 7 with 3 shown: the digit 4 makes 7 and shows Richtig, the digit 5 makes 8 and shows
    // Falsch.
    const int sum = Links->Caption().toInt() + Rechts->Caption().toInt();
    const bool right = sum == task_.GesamtZahl;
    Richtig->setVisible(right);
    Falsch->setVisible(!right);
    (void)CountAnswer(right);
}

// ---- colouring aid ----------------------------------------------------------------------

void Form1::SetPaintMode(int mode)
{
    MalModus = mode;
    // No colour: the normal pointer, and both colour buttons are cleared.
    if (mode == NoColour) {
        vb::SetScreenMousePointer(vb::PointerDefault);
        Bild11->SetValue(false);
        Bild12->SetValue(false);
    } else {
        // The hot spot sits at the brush tip, so a click lands where the tip points.
        vb::SetScreenMousePointer(vb::PointerCustom, mode == Red ? redPointer_ : yellowPointer_,
                                 QPoint(kq::BrushTipX, kq::BrushTipY));
    }
    // Over the colour buttons their own brush shows while no colour is chosen.
    for (vb::OptionButton* b : {Bild11, Bild12}) {
        // Their MouseIcon brushes show over the colour buttons only while no colour is chosen.
        b->MousePointer = mode == NoColour ? vb::PointerCustom : vb::PointerDefault;
        vb::ApplyMousePointer(b);
    }
}

void Form1::Bild11_Click() { SetPaintMode(Red); }
void Form1::Bild12_Click() { SetPaintMode(Yellow); }

void Form1::Bild_Click(int k)
{
    // PaintFigure counts the allowance down through LinksZahl and RechtsZahl, which NewTask set
    // from the task.
    const Paint p = PaintFigure(Bild[k]->Tag.toInt(), MalModus, LinksZahl, RechtsZahl);
    // The picture is loaded again only when the tag changed.
    if (p.tag != Bild[k]->Tag.toInt()) {
        Bild[k]->Tag = QString::number(p.tag);
        Bild[k]->SetPicture(Pic(FigureStem(p.tag, true)));
    }
    // A used-up colour ends the mode, even when this click painted nothing.
    if (p.endsMode)
        SetPaintMode(NoColour);
}

void Form1::Form_Click() { SetPaintMode(NoColour); }

void Form1::ReleaseCursor() { vb::SetScreenMousePointer(vb::PointerDefault); }

}  // namespace bahnsteig
