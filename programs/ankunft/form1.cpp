/*
 * Builds and runs Ankunft's window: a bus picture whose ten seat boxes are its children, a grey
 * platform label with ten place boxes on it, the target number, the check button and the right and
 * wrong marks. The state lives in scene_, and showSeat and showPlace copy one spot's Tag into its
 * picture, Tag string and pointer, so every change goes to scene_ first and then to the matching
 * show call. A press stores the lifted picture in the hidden xtemp box and shows the spot empty. A
 * drop either lets scene_ move the figure and redraws both ends, or RefuseDrop copies xtemp's
 * picture back onto the source.
 */
#include "form1.h"

#include "app.h"
#include "busgeometry.h"
#include "drag.h"
#include "picture.h"
#include "ruvorglobal.h"
#include "sceneview.h"

namespace ankunft {

using frame::G;

namespace {

// Left edges of the platform places, twips; the grey strip shows between the two groups.
constexpr int PlaceLeft[Places + 1] = {0, 465, 1185, 1905, 2625, 3345, 4545, 5265, 5985, 6705, 7425};
// Every place has the same top, 15 twips below the strip's top at 3360, so the 1020-twip places
// end inside the 1050-twip strip.
constexpr int PlaceTop = 3375;

// Seat 3 taken gives "M3", seat 3 empty gives "B3": each seat has its own pair of pictures.
QString seatPicture(int seat, bool taken)
{
    return (taken ? QStringLiteral("M%1") : QStringLiteral("B%1")).arg(seat);
}

}  // namespace

frame::ProgramConfig Form1::Config()
{
    frame::ProgramConfig c;
    c.caption = QStringLiteral("KQ Ankunft - Mengen herstellen ;  <F6> für Lehrermenü");
    c.protocolTitle = QStringLiteral("Ankunft");
    c.helpId = 15;
    c.heightStep = 270;
    c.fixedLetters = QStringLiteral("A");
    c.pictureSetLow = QStringLiteral("b1l");
    c.pictureSetHigh = QStringLiteral("b1h");
    c.pictures = [] {
        constexpr std::array<int, Seats> seats = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
        return frame::SceneView::Pictures(QStringLiteral("bus"), seats) +
               QStringList{frame::RichtigMarke, frame::FalschMarke, frame::FertigPicture};
    };
    return c;
}

Form1::Form1() : frame::MathForm(Config())
{
    SetInnerSize(8475, 6360);
    buildControls();
}

void Form1::buildControls()
{
    QWidget* c = Client();
    // Both lambdas ignore the drop coordinates; only the source control matters.
    const auto refuse = [this](QWidget* source, int, int) { RefuseDrop(source); };
    const auto platform = [this](QWidget* source, int, int) { Platform_DragDrop(source); };

    Bus = new vb::PictureBox(c);
    vb::PlaceTwips(Bus, 1290, 120, 6030, 3165);
    Bus->SetAutoSize(true);
    Bus->DragDrop = refuse;
    const kq::BusGeometry& bus = kq::LargeBus;
    for (int i = 1; i <= Seats; ++i) {
        Bild[i] = new vb::PictureBox(Bus);
        // The seat boxes are children of Bus, so these pixel positions from the large-bus geometry
        // are relative to the bus picture.
        vb::PlacePixels(Bild[i], bus.SeatLeftOf(i), bus.SeatTopOf(i), bus.seatWidth, bus.seatHeight);
        Bild[i]->SetAutoSize(true);
        Bild[i]->Index = i;
        Bild[i]->MouseDown = [this, i](int, int, int, int) { Bild_MouseDown(i); };
        Bild[i]->DragDrop = [this, i](QWidget* source, int, int) { Bild_DragDrop(i, source); };
    }

    // The strip first: the places lie on it.
    Label1 = new vb::Label(c);
    vb::PlaceTwips(Label1, 450, 3360, 7680, 1050);
    Label1->SetBackColor(QColor(0xC0, 0xC0, 0xC0));
    Label1->SetBorder(true);
    Label1->DragDrop = platform;
    // A drop on any place goes to Platform_DragDrop, the same handler as the strip, so j plays no
    // part in where the figure lands.
    for (int j = 1; j <= Places; ++j) {
        Männle[j] = new vb::PictureBox(c);
        vb::PlaceTwips(Männle[j], PlaceLeft[j], PlaceTop, 690, 1020);
        Männle[j]->SetAutoSize(true);
        Männle[j]->Index = j;
        Männle[j]->MouseDown = [this, j](int, int, int, int) { Männle_MouseDown(j); };
        Männle[j]->DragDrop = platform;
    }

    Ergebnis = new vb::Label(c);
    vb::PlaceTwips(Ergebnis, 2610, 4740, 1575, 1335);
    Ergebnis->SetBackColor(Qt::white);
    Ergebnis->SetBorder(true);
    Ergebnis->SetCentred(true);
    Ergebnis->setFont(vb::ArialFont(54.75, true));
    Ergebnis->DragDrop = refuse;

    Bild12 = new vb::CommandButton(c);
    vb::PlaceTwips(Bild12, 4890, 4560, 1575, 1695);
    Bild12->setToolTip(QStringLiteral("fertig"));
    Bild12->Click = [this] { Bild12_Click(); };
    Bild12->DragDrop = refuse;

    // Richtig and Falsch share one rectangle; Bild12_Click shows exactly one of them.
    vb::PlaceTwips(Richtig, 330, 4560, 1710, 1710);
    Richtig->SetAutoSize(true);
    Richtig->DragDrop = refuse;
    Falsch = new vb::PictureBox(c);
    vb::PlaceTwips(Falsch, 330, 4560, 1710, 1710);
    Falsch->SetAutoSize(true);
    Falsch->hide();
    Falsch->DragDrop = refuse;

    vb::PlaceTwips(Neues, 6690, 5400, 1575, 855);
    Neues->DragDrop = refuse;
    vb::PlaceTwips(EndeKnopf, 6690, 4560, 1575, 735);
    EndeKnopf->DragDrop = refuse;
    // A drop on the bare form is refused too, so a figure released anywhere else goes back.
    vb::SetBackgroundDrop(this, refuse);

    xtemp = new vb::PictureBox(c);
    vb::PlaceTwips(xtemp, 7530, 2040, 495, 735);
    xtemp->hide();
}

// ---- start-up ---------------------------------------------------------------------------

void Form1::Form_Load()
{
    // A false StartupBegin or StartupProtocol ends the load before the scene or the task bag is
    // touched.
    if (!StartupBegin())
        return;
    loadPictures();
    StartupFixedMode({});
    if (!StartupProtocol())
        return;
    ClearScene();
    frame::ResetTaskBag(Bag);
    NewTask();
}

void Form1::loadPictures()
{
    // The start-up has checked every picture; the scene's are decoded when first shown.
    Bus->SetPicture(Pic(QStringLiteral("bus")));
    // The hand becomes visible wherever MousePointer is 99: always on Bus, and on a place only
    // while showPlace finds a figure there.
    const QPixmap carried = PicFile(frame::SceneView::CarriedPicture());
    const QPixmap hand = PicFile(frame::HandPicture);
    Richtig->SetPicture(PicFile(frame::RichtigMarke));
    Falsch->SetPicture(PicFile(frame::FalschMarke));
    Bild12->SetPicture(PicFile(frame::FertigPicture));

    Bus->MouseIcon = hand;
    Bus->MousePointer = 99;
    vb::ApplyMousePointer(Bus);
    for (int j = 1; j <= Places; ++j) {
        Männle[j]->MouseIcon = hand;
        Männle[j]->DragIcon = carried;
    }
    for (int i = 1; i <= Seats; ++i)
        Bild[i]->DragIcon = carried;
}

// ---- the scene --------------------------------------------------------------------------

void Form1::showSeat(int i)
{
    // Seats always get pointer 0, taken or not; only places switch to the hand.
    const int tag = scene_.SeatTag(i);
    Bild[i]->SetPicture(Pic(seatPicture(i, tag == SeatTaken)));
    Bild[i]->Tag = QString::number(tag);
    Bild[i]->MousePointer = 0;
    vb::ApplyMousePointer(Bild[i]);
}

void Form1::showPlace(int j)
{
    const int tag = scene_.PlaceTag(j);
    Männle[j]->SetPicture(Pic(tag == PlaceTaken ? QStringLiteral("Mrot") : QStringLiteral("Mleer")));
    Männle[j]->Tag = QString::number(tag);
    Männle[j]->MousePointer = tag == PlaceTaken ? 99 : 0;
    vb::ApplyMousePointer(Männle[j]);
}

void Form1::ClearScene()
{
    // A figure still carried belongs to the old scene: its drop must not land in the new one.
    ReleaseCursor();
    scene_.Clear();
    for (int i = 1; i <= Seats; ++i)
        showSeat(i);
    for (int j = 1; j <= Places; ++j)
        showPlace(j);
}

void Form1::Ausgangslage()
{
    // Scene::Ausgangslage fills only the places and leaves the seats alone, so callers run
    // ClearScene first, or the figures would number more than ten.
    scene_.Ausgangslage();
    for (int j = 1; j <= Places; ++j)
        showPlace(j);
}

// Both loops read scene_ only, so any picture borrowed from a seat or place is replaced by the one
// its Tag calls for.
void Form1::RestoreScenePictures()
{
    for (int j = 1; j <= Places; ++j)
        showPlace(j);
    for (int i = 1; i <= Seats; ++i)
        showSeat(i);
}

// ---- task -------------------------------------------------------------------------------

void Form1::NewTask()
{
    ClearScene();
    BeginAnswer();
    Richtig->hide();
    Falsch->hide();
    // The pool is set before each pick, so PickTask draws a target from 1 to 10.
    Bag.PoolSize = Targets;
    SollZahl = frame::PickTask(Bag);
    Ausgangslage();
    Ergebnis->SetCaption(QString::number(SollZahl));
    Proto().Aufgabe = QString::number(SollZahl);
    Proto().NeueAufgabe = -1;
}

void Form1::Bild12_Click()
{
    // The check counts seated figures: with SollZahl 4 and seats 2, 5, 7 and 9 taken, the answer
    // is right whichever seats are used.
    const bool right = IsRight(scene_, SollZahl);
    Richtig->setVisible(right);
    Falsch->setVisible(!right);
    if (!right) {
        // Everybody gets off again: the child starts the same number afresh.
        ClearScene();
        Ausgangslage();
    }
    (void)CountAnswer(right);
}

// ---- dragging figures -------------------------------------------------------------------

Spot Form1::spotOf(QWidget* source) const
{
    // An unknown source yields the default Spot, a place with index 0; Tag gives -1 for it, so
    // CanDrag fails and the scene refuses the drop.
    for (int i = 1; i <= Seats; ++i)
        if (Bild[i] == source)
            return {Spot::Seat, i};
    for (int j = 1; j <= Places; ++j)
        if (Männle[j] == source)
            return {Spot::Place, j};
    return {};
}

void Form1::Bild_MouseDown(int index)
{
    if (!scene_.CanDrag({Spot::Seat, index}))
        return;
    // xtemp takes the picture before the seat is switched to its empty picture, so a refusal can
    // copy the figure back.
    DragFrom = index;
    vb::BeginDrag(Bild[index], [this](QWidget* source) { RefuseDrop(source); });
    xtemp->SetPicture(Bild[index]->Picture());
    // The seat looks empty while its figure is carried; its Tag still says taken.
    Bild[index]->SetPicture(Pic(seatPicture(index, false)));
}

void Form1::Männle_MouseDown(int index)
{
    if (!scene_.CanDrag({Spot::Place, index}))
        return;
    vb::BeginDrag(Männle[index], [this](QWidget* source) { RefuseDrop(source); });
    xtemp->SetPicture(Männle[index]->Picture());
    Männle[index]->SetPicture(Pic(QStringLiteral("Mleer")));
    DragFrom = 0;
}

// A seat dropped onto itself is still taken in scene_, so DropOnSeat refuses it and RefuseDrop
// shows the figure again.
void Form1::Bild_DragDrop(int index, QWidget* source)
{
    const Spot from = spotOf(source);
    if (!scene_.DropOnSeat(from, index)) {
        RefuseDrop(source);
        return;
    }
    showSeat(index);
    if (from.kind == Spot::Seat)
        showSeat(from.index);
    else
        showPlace(from.index);
    // Only Falsch is hidden after an accepted move.
    Falsch->hide();
}

void Form1::Platform_DragDrop(QWidget* source)
{
    const Spot from = spotOf(source);
    // A figure from a place is refused here. With ten figures and ten places, a figure lifted from
    // a seat always finds an empty place: if places 2 and 5 are empty, it lands on 2.
    const int place = scene_.DropOnPlatform(from);
    if (place == 0) {
        RefuseDrop(source);
        return;
    }
    showPlace(place);
    // DropOnPlatform accepts only seat sources, so from.index is a seat here.
    showSeat(from.index);
    Falsch->hide();
}

void Form1::RefuseDrop(QWidget* source)
{
    // Only the look is restored: the lift never changed scene_, so the Tag still matches the
    // figure shown.
    if (auto* box = qobject_cast<vb::PictureBox*>(source))
        box->SetPicture(xtemp->Picture());
}

void Form1::ReleaseCursor()
{
    if (!vb::DragActive())
        return;
    QWidget* source = vb::DragSource();
    vb::EndDrag();
    // The picture is put back only when the carried control belongs to this form.
    if (source && isAncestorOf(source))
        RefuseDrop(source);
}

}  // namespace ankunft
