/*
 * Builds and drives the main form of both builds. The constructor sizes the window from the
 * build's layout and creates the controls, wiring their mouse and drop events to the handlers
 * below. Form_Load loads the pictures, applies a fixed operation if there is one, resets both task
 * bags and draws the first task. A task goes from the operation's bag through ShowTask, which
 * parses the row's task string, lays out the scene in view_ and fills the equation. Answers from
 * the buttons or the keyboard reach Judge through CheckAnswer, and drags of persons are handed to
 * view_.
 */
#include "form1.h"

#include "app.h"
#include "busgeometry.h"
#include "drag.h"
#include "printlist.h"
#include "ruvorglobal.h"

namespace rechenzug10 {

using frame::G;

namespace {

// Form places in twips; Rechenzug6's narrower form moves the right-hand column left.
struct Layout {
    int width;
    int buttonLeft;      // the number buttons
    int frameLeft;       // "Neues" and the exit button
    int equationLeft;    // the equation row
    QPoint xtemp;
    int crossedLeft;     // the hidden print holders of crossed-out persons
};

// Every build other than range 6 gets Rechenzug10's wider layout.
Layout layoutOf(const Build& build)
{
    if (build.range == 6)
        return {8265, 7080, 6240, 720, {480, 3840}, 1440};
    return {9450, 8520, 6600, 960, {600, 3720}, 1080};
}

// Both builds take the inner height of Rechenzug20's form: the lowest controls reach 6135
// twips, which a window of the listed outer height would cut.
constexpr int FormHeight = 6360;
// The top of the grey strip and of every standing place, so the strip and the places share one
// row.
constexpr int PlaceTop = 3720;

}  // namespace

frame::ProgramConfig Form1::ConfigOf(const Build& build)
{
    frame::ProgramConfig c;
    c.caption = build.caption;
    c.protocolTitle = build.protocolTitle;
    c.helpId = build.helpId;
    c.heightStep = 270;
    c.fixedLetters = QStringLiteral("AB");
    c.pictureSetLow = QStringLiteral("b1l");
    c.pictureSetHigh = QStringLiteral("b1h");
    // The lambda captures the build by value and lists the scene's pictures for this bus and these
    // seats, then the two marks and the two sign pictures that loadPictures opens.
    c.pictures = [build] {
        return frame::SceneView::Pictures(build.busPicture, build.seats) +
               QStringList{frame::RichtigMarke, frame::FalschMarke, frame::PlusPicture, frame::MinusPicture};
    };
    return c;
}

Form1::Form1(const Build& build) : frame::MathForm(ConfigOf(build)), build_(build)
{
    SetInnerSize(layoutOf(build).width, FormHeight);
    buildControls();
    frame::UsePrintList({build.range, 5, build.range});
}

void Form1::buildControls()
{
    const Layout layout = layoutOf(build_);
    QWidget* c = Client();
    const auto refuse = [this](QWidget* source, int, int) { RefuseDrop(source); };

    Bus = new vb::PictureBox(c);
    // The bus box is 4125 twips wide for the range-6 build and 6030 otherwise.
    vb::PlaceTwips(Bus, 2160, 240, build_.range == 6 ? 4125 : 6030, 3165);
    Bus->SetAutoSize(true);
    Bus->DragDrop = refuse;
    // Both builds place their seats by the large bus's geometry, in pixels inside Bus. Only the
    // seat numbers in build_.seats get a box, so Bild stays nullptr at seats 4, 5, 9 and 10 of
    // Rechenzug6.
    const kq::BusGeometry& bus = kq::LargeBus;
    for (int i : build_.seats) {
        Bild[i] = new vb::PictureBox(Bus);
        vb::PlacePixels(Bild[i], bus.SeatLeftOf(i), bus.SeatTopOf(i), bus.seatWidth, bus.seatHeight);
        Bild[i]->SetAutoSize(true);
        Bild[i]->Index = i;
        Bild[i]->MouseDown = [this, i](int, int, int, int) { Bild_MouseDown(i); };
        Bild[i]->DragDrop = [this, i](QWidget* source, int, int) { Bild_DragDrop(i, source); };
    }

    // The strip first: the places stand on it.
    Label1 = new vb::Label(c);
    vb::PlaceTwips(Label1, 2280, PlaceTop, 3570, 1020);
    Label1->SetBackColor(QColor(0xC0, 0xC0, 0xC0));
    Label1->DragDrop = refuse;
    for (int j = 1; j <= Places; ++j) {
        Männle[j] = new vb::PictureBox(c);
        // Places are 720 twips apart and 690 wide: place 5 starts at 2280 + 4 × 720 = 5160 and
        // ends at 5850, the right edge of the 3570-wide strip.
        vb::PlaceTwips(Männle[j], 2280 + 720 * (j - 1), PlaceTop, 690, 1020);
        Männle[j]->SetAutoSize(true);
        Männle[j]->Index = j;
        Männle[j]->MouseDown = [this, j](int, int, int, int) { Männle_MouseDown(j); };
        Männle[j]->DragDrop = [this, j](QWidget* source, int, int) { Männle_DragDrop(j, source); };
    }

    Bild13 = new vb::PictureBox(c);
    vb::PlaceTwips(Bild13, layout.equationLeft, 5040, 5055, 1095);
    Bild13->SetBackColor(Qt::white);
    Bild13->SetBorder(true);
    Bild13->DragDrop = refuse;
    // Pointers to the members, so that one loop can create the five labels and store each one in
    // its field.
    const std::array<vb::Label**, 5> labels = {&Sum1, &Plusminus, &Sum2, &Bezeichnung4, &Ergebnis};
    for (size_t n = 0; n < labels.size(); ++n) {
        auto* l = new vb::Label(Bild13);
        // Label n starts at 120 + 960n: the answer box, n = 4, spans 3960 to 4815 inside the
        // 5055-wide row.
        vb::PlaceTwips(l, 120 + 960 * static_cast<int>(n), 165, 855, 735);
        l->setFont(vb::ArialFont(33, true));
        l->SetCentred(true);
        l->SetBackColor(Qt::white);
        l->DragDrop = refuse;
        *labels[n] = l;
    }
    Sum1->SetCaption(QStringLiteral("5"));
    Plusminus->SetCaption(QStringLiteral("+"));
    Sum2->SetCaption(QStringLiteral("3"));
    Bezeichnung4->SetCaption(QStringLiteral("="));
    Ergebnis->SetBorder(true);

    for (int v = 0; v <= build_.range; ++v) {
        auto* b = new vb::CommandButton(c, QString::number(v));
        // Buttons are 540 twips apart. For range 10 the last starts at 240 + 5400 = 5640 and ends
        // at 6135, the lowest edge FormHeight must hold. Zahlknopf entries above the range stay
        // nullptr.
        vb::PlaceTwips(b, layout.buttonLeft, 240 + 540 * v, 660, 495);
        b->setFont(vb::ArialFont(18, true));
        b->Click = [this, v] { Zahlknopf_Click(v); };
        b->DragDrop = refuse;
        Zahlknopf[v] = b;
    }

    Chgplus = new vb::OptionButton(c);
    vb::PlaceTwips(Chgplus, 240, 480, 795, 735);
    Chgplus->setToolTip(QStringLiteral("Plusaufgaben"));
    Chgminus = new vb::OptionButton(c);
    vb::PlaceTwips(Chgminus, 1140, 480, 795, 735);
    Chgminus->setToolTip(QStringLiteral("Minusaufgaben"));
    // Addition is checked at the start, matching AddMode's initial value.
    Chgplus->setChecked(true);
    // Choosing the operation that is already chosen keeps the task: a child can't skip tasks
    // uncounted by clicking it again.
    Chgplus->Click = [this] {
        if (AddMode != Addition)
            Chgplus_Click();
    };
    Chgminus->Click = [this] {
        if (AddMode != Subtraction)
            Chgminus_Click();
    };
    Chgplus->DragDrop = refuse;
    Chgminus->DragDrop = refuse;

    // Richtig and Falsch share one spot; Falsch starts hidden, and ClearScene hides both.
    vb::PlaceTwips(Richtig, 240, 1440, 1710, 1710);
    Richtig->SetAutoSize(true);
    Richtig->DragDrop = refuse;
    Falsch = new vb::PictureBox(c);
    vb::PlaceTwips(Falsch, 240, 1440, 1710, 1710);
    Falsch->SetAutoSize(true);
    Falsch->hide();
    Falsch->DragDrop = refuse;

    vb::PlaceTwips(Neues, layout.frameLeft, 5280, 1575, 855);
    Neues->DragDrop = refuse;
    vb::PlaceTwips(EndeKnopf, layout.frameLeft, 4560, 1575, 615);
    EndeKnopf->DragDrop = refuse;
    // Drops on the form's background are refused too, so a person let go anywhere but a seat or a
    // place goes back.
    vb::SetBackgroundDrop(this, refuse);

    xtemp = new vb::PictureBox(c);
    vb::PlaceTwips(xtemp, layout.xtemp.x(), layout.xtemp.y(), 495, 735);
    xtemp->hide();
    for (int j = 1; j <= Places; ++j) {
        MännleA[j] = new vb::PictureBox(c);
        // The print holders sit in a row below the places, at 6240 twips, and are never shown on
        // screen.
        vb::PlaceTwips(MännleA[j], layout.crossedLeft + 720 * (j - 1), 6240, 690, 1020);
        MännleA[j]->hide();
    }

    // This comes last, once every seat box, place and xtemp exists; the entries for missing seats
    // are passed as nullptr.
    view_.Attach(Bild, Männle, xtemp);
}

// ---- start-up ---------------------------------------------------------------------------

void Form1::Form_Load()
{
    // If a start-up step returns false, the load ends without a task.
    if (!StartupBegin())
        return;
    loadPictures();
    // Addition is set before the fixed-mode step. That step switches to subtraction for any letter
    // other than 'A' and hides both switches so the operation can't be changed.
    AddMode = Addition;
    StartupFixedMode([this](QChar letter) {
        if (letter == QLatin1Char('A')) {
            Chgplus->setChecked(true);
            Chgplus_Click();
        } else {
            Chgminus->setChecked(true);
            Chgminus_Click();
        }
        Chgplus->hide();
        Chgminus->hide();
    });
    if (!StartupProtocol())
        return;
    // After the protocol step the scene is cleared and both bags are restarted. The first task is
    // then drawn from a fresh bag in the mode now chosen, replacing any task the fixed-mode switch
    // drew.
    ClearScene();
    frame::ResetTaskBag(SubtractionBag);
    frame::ResetTaskBag(AdditionBag);
    NewTask();
}

void Form1::loadPictures()
{
    // The start-up has checked every picture; the scene's are decoded when first shown.
    Bus->SetPicture(Pic(build_.busPicture));
    const QPixmap carried = PicFile(frame::SceneView::CarriedPicture());
    const QPixmap hand = PicFile(frame::HandPicture);
    Richtig->SetPicture(PicFile(frame::RichtigMarke));
    Falsch->SetPicture(PicFile(frame::FalschMarke));
    Chgplus->SetPicture(PicFile(frame::PlusPicture));
    Chgminus->SetPicture(PicFile(frame::MinusPicture));

    Bus->MouseIcon = hand;
    // Pointer 99 together with the hand as MouseIcon gives the bus the hand cursor;
    // ApplyMousePointer puts it into effect.
    Bus->MousePointer = 99;
    vb::ApplyMousePointer(Bus);
    // Places get only the icon here; their pointer follows whether a person waits there (99) or
    // not (0).
    for (int j = 1; j <= Places; ++j) {
        Männle[j]->MouseIcon = hand;
        Männle[j]->DragIcon = carried;
    }
    for (int i : build_.seats)
        Bild[i]->DragIcon = carried;
}

// ---- task set-up ------------------------------------------------------------------------

void Form1::ClearScene()
{
    view_.Clear();
    BeginAnswer();
    Richtig->hide();
    Falsch->hide();
    Ergebnis->SetCaption(QString());
}

void Form1::NewTask()
{
    // Each operation draws from its own bag.
    frame::TaskBag& bag = AddMode == Addition ? AdditionBag : SubtractionBag;
    // The pool is the build's table length, 40 or 20 rows, and it is set before every draw.
    bag.PoolSize = build_.tasks;
    frame::PickTask(bag);
    ShowTask(bag.TaskNumber);
}

void Form1::ShowTask(int row)
{
    ClearScene();
    // A row outside the table yields an empty string, which ParseTask turns into operands 0 and 0
    // with an empty scene.
    TaskString = AddMode == Addition ? AdditionTask(build_, row) : SubtractionTask(build_, row);
    const TaskCode code = ParseTask(TaskString);
    OperandA = code.operandA;
    OperandB = code.operandB;
    // The lambda holds code by reference, so it is valid only during SetUp; for each seat or place
    // it answers whether a person is there at the start.
    view_.SetUp(AddMode, OperandB, [&code](Spot s) {
        return s.kind == Spot::Seat ? code.seat[s.index] : code.place[s.index];
    });
    Sum1->SetCaption(QString::number(OperandA));
    Sum2->SetCaption(QString::number(OperandB));
    // For example, 7 - 2 is logged as "7 - 2"; any mode other than Subtraction is written with " +
    // ".
    Proto().Aufgabe = QString::number(OperandA) +
                      (AddMode != Subtraction ? QStringLiteral(" + ") : QStringLiteral(" - ")) +
                      QString::number(OperandB);
    Proto().NeueAufgabe = -1;
}

// ---- answers ----------------------------------------------------------------------------

void Form1::Zahlknopf_Click(int value)
{
    // Only a button press sets the flag. Judge then takes "1" as a whole answer, where a typed "1"
    // of a 10 would wait for its "0".
    if (value == 1)
        OneFromButton = 1;
    Ergebnis->SetCaption(QString::number(value));
    CheckAnswer();
}

void Form1::Form_KeyPress(int ascii)
{
    const auto typed = TypedAnswer(build_, Ergebnis->Caption(), ascii, AddMode, OperandA, OperandB);
    // A key outside the build's digits leaves the answer as it is.
    if (!typed)
        return;
    Ergebnis->SetCaption(*typed);
    CheckAnswer();
}

void Form1::CheckAnswer()
{
    // The flag is reset only when ShowJudgement returns true; otherwise it stays set for the next
    // check.
    if (!ShowJudgement(Judge(Ergebnis->Caption(), AddMode, OperandA, OperandB, OneFromButton == 1), Falsch))
        return;
    OneFromButton = 0;
}

void Form1::Chgplus_Click()
{
    AddMode = Addition;
    Plusminus->SetCaption(QStringLiteral("+"));
    // Each call poses a new task from the bag of the operation just set.
    NewTask();
}

void Form1::Chgminus_Click()
{
    AddMode = Subtraction;
    Plusminus->SetCaption(QStringLiteral("-"));
    NewTask();
}

// ---- dragging persons -------------------------------------------------------------------

void Form1::Bild_MouseDown(int index) { view_.PickUp({Spot::Seat, index}); }

// Seat and place events reach view_ as Spots carrying the box's index; view_ decides where the
// carried person ends up.
void Form1::Bild_DragDrop(int index, QWidget* source) { view_.Drop({Spot::Seat, index}, source); }

void Form1::Männle_MouseDown(int index) { view_.PickUp({Spot::Place, index}); }

void Form1::Männle_DragDrop(int index, QWidget* source) { view_.Drop({Spot::Place, index}, source); }

void Form1::RefuseDrop(QWidget* source) { view_.Refuse(source); }

void Form1::ReleaseCursor() { view_.EndCarry(); }

}  // namespace rechenzug10
