/*
 * Form1 of Rechenzug20 builds its window from two buses with ten seats each, a row of places for
 * persons, a box holding the equation, eleven answer buttons and the plus and minus switches. It
 * then runs the tasks: Form_Load loads the pictures, applies a fixed mode if one is set, resets
 * both task bags and calls NewTask. NewTask draws a row from the bag of the current Rechenart, and
 * ShowTask sets up the scene and the equation from that row. Answers from the buttons or the
 * keyboard all go through CheckAnswer. Mouse-downs and drops on seats and places are passed to
 * view_, which is attached to the same boxes at the end of buildControls.
 */
#include "form1.h"

#include "app.h"
#include "drag.h"
#include "printlist.h"
#include "picture.h"
#include "ruvorglobal.h"

namespace rechenzug20 {

using frame::G;

namespace {

// Left edges in twips of the places, indexed from 1 with index 0 unused. Places 1 to 5 and 6 to 10
// step by 600, but 4680 to 5520 steps by 840, so the second five stand apart from the first.
constexpr int PlaceLeft[Places + 1] = {0, 2280, 2880, 3480, 4080, 4680, 5520, 6120, 6720, 7320, 7920};

// Seat number within its bus: Bild(3) and Bild(13) show the same pictures.
int seatNumber(int i) { return (i - 1) % 10 + 1; }

// The scene pictures are named for seat numbers 1 to 10 only, then the judgement marks and the
// switch pictures are added.
QStringList pictures()
{
    constexpr int seats[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    return frame::SceneView::Pictures(QStringLiteral("bus"), seats) +
           QStringList{frame::RichtigMarke, frame::FalschMarke, frame::PlusPicture, frame::MinusPicture};
}

}  // namespace

// fixedLetters "AB" matches Form_Load's fixed-mode callback, where 'A' chooses addition and any
// other letter chooses subtraction.
frame::ProgramConfig Form1::Config()
{
    frame::ProgramConfig c;
    c.caption = QStringLiteral("Der KQ Rechenzug 20 - Addition und Subtraktion ;   <F6> für Lehrermenü");
    c.protocolTitle = QStringLiteral("Rechenzug 20");
    c.helpId = 10;
    c.heightStep = 270;
    c.fixedLetters = QStringLiteral("AB");
    c.pictureSetLow = QStringLiteral("b2l");
    c.pictureSetHigh = QStringLiteral("b2h");
    c.pictures = pictures;
    return c;
}

Form1::Form1() : frame::MathForm(Config())
{
    SetInnerSize(9585, 6360);
    buildControls();
    frame::UsePrintList({20, 10, 20});
}

void Form1::buildControls()
{
    QWidget* c = Client();
    const auto refuse = [this](QWidget* source, int, int) { CancelDrop(source); };

    Bus = new vb::PictureBox(c);
    vb::PlaceTwips(Bus, 240, 120, 4530, 2550);
    Bus2 = new vb::PictureBox(c);
    vb::PlaceTwips(Bus2, 4755, 120, 4530, 2550);
    for (vb::PictureBox* bus : {Bus, Bus2}) {
        bus->SetAutoSize(true);
        bus->DragDrop = refuse;
    }
    // Seats 1 to 10 are children of Bus and the rest of Bus2, so they are placed in pixels inside
    // their bus. For example, Bild(13) gives k = 3, which puts it in column (3-1)%5 = 2 of the top
    // row of Bus2; k from 6 to 10 goes to the bottom row.
    for (int i = 1; i <= Seats; ++i) {
        const int k = seatNumber(i);
        Bild[i] = new vb::PictureBox(i <= 10 ? Bus : Bus2);
        vb::PlacePixels(Bild[i], SeatLeft[(k - 1) % 5], k <= 5 ? SeatTopRow : SeatBottomRow,
                       kq::SmallBus.seatWidth, kq::SmallBus.seatHeight);
        Bild[i]->SetAutoSize(true);
        Bild[i]->Index = i;
        Bild[i]->MouseDown = [this, i](int, int, int, int) { Bild_MouseDown(i); };
        Bild[i]->DragDrop = [this, i](QWidget* source, int, int) { Bild_DragDrop(i, source); };
    }

    Label1 = new vb::Label(c);
    vb::PlaceTwips(Label1, 2280, 3000, 6180, 765);
    Label1->SetBackColor(QColor(0xC0, 0xC0, 0xC0));
    Label1->DragDrop = refuse;
    for (int j = 1; j <= Places; ++j) {
        Männle[j] = new vb::PictureBox(c);
        vb::PlaceTwips(Männle[j], PlaceLeft[j], 3000, 540, 765);
        Männle[j]->SetAutoSize(true);
        Männle[j]->Index = j;
        Männle[j]->MouseDown = [this, j](int, int, int, int) { Männle_MouseDown(j); };
        Männle[j]->DragDrop = [this, j](QWidget* source, int, int) { Männle_DragDrop(j, source); };
    }

    B11 = new vb::PictureBox(c);
    vb::PlaceTwips(B11, 2280, 4200, 5055, 1095);
    B11->SetBackColor(Qt::white);
    B11->SetBorder(true);
    B11->DragDrop = refuse;
    // The five labels sit 960 twips apart from 120: Sum1 at 120, the sign at 1080, Sum2 at 2040,
    // "=" at 3000 and Ergebnis at 3960. At a width of 855, the last one ends at 4815, inside B11's
    // 5055.
    const std::array<vb::Label**, 5> labels = {&Sum1, &Plusminus, &Sum2, &Bezeichnung4, &Ergebnis};
    for (size_t n = 0; n < labels.size(); ++n) {
        auto* l = new vb::Label(B11);
        vb::PlaceTwips(l, 120 + 960 * static_cast<int>(n), 180, 855, 735);
        l->setFont(vb::ArialFont(33, true));
        l->SetCentred(true);
        l->SetBackColor(Qt::white);
        l->DragDrop = refuse;
        *labels[n] = l;
    }
    Plusminus->SetCaption(QStringLiteral("+"));
    Bezeichnung4->SetCaption(QStringLiteral("="));
    Ergebnis->SetBorder(true);

    // Richtig and Falsch occupy the same rectangle, so only one of them may be visible at a time.
    // ClearScene hides both.
    vb::PlaceTwips(Richtig, 240, 3720, 1650, 1650);
    Richtig->SetAutoSize(true);
    Falsch = new vb::PictureBox(c);
    vb::PlaceTwips(Falsch, 240, 3720, 1650, 1650);
    Falsch->SetAutoSize(true);
    Falsch->hide();
    Richtig->DragDrop = refuse;
    Falsch->DragDrop = refuse;

    // Buttons 0 to 10 stand 675 twips apart. Their captions depend on Rechenart, so captionButtons
    // has to run again after every change of operation.
    for (int i = 0; i <= 10; ++i) {
        Befehl[i] = new vb::CommandButton(c);
        vb::PlaceTwips(Befehl[i], 240 + 675 * i, 5640, 660, 495);
        Befehl[i]->setFont(vb::ArialFont(15, true));
        Befehl[i]->Index = i;
        Befehl[i]->Click = [this, i] { Befehl_Click(i); };
        Befehl[i]->DragDrop = refuse;
    }

    Chgplus = new vb::OptionButton(c);
    vb::PlaceTwips(Chgplus, 240, 2880, 795, 735);
    Chgplus->setToolTip(QStringLiteral("Plusaufgaben"));
    Chgminus = new vb::OptionButton(c);
    vb::PlaceTwips(Chgminus, 1140, 2880, 795, 735);
    Chgminus->setToolTip(QStringLiteral("Minusaufgaben"));
    Chgplus->setChecked(true);
    // Choosing the operation that is already chosen keeps the task: a child can't skip tasks
    // uncounted by clicking it again.
    Chgplus->Click = [this] {
        if (Rechenart != Addition)
            Chgplus_Click();
    };
    Chgminus->Click = [this] {
        if (Rechenart != Subtraction)
            Chgminus_Click();
    };
    Chgplus->DragDrop = refuse;
    Chgminus->DragDrop = refuse;

    Neues->DragDrop = refuse;
    EndeKnopf->DragDrop = refuse;
    vb::SetBackgroundDrop(this, refuse);

    xtemp = new vb::PictureBox(c);
    xtemp->hide();
    for (int k = 1; k <= 30; ++k) {
        MännleTmp[k] = new vb::PictureBox(c);
        vb::PlaceTwips(MännleTmp[k], 180 * (k - 1), 6240, 180, 765);
        MännleTmp[k]->Index = k;
        MännleTmp[k]->hide();
    }
    // Attach needs every seat and place box to exist, so it comes last.
    view_.Attach(Bild, Männle, xtemp);
}

// ---- start-up ---------------------------------------------------------------------------

void Form1::Form_Load()
{
    if (!StartupBegin())
        return;
    loadPictures();
    Rechenart = Addition;
    G().AufgabenZahl = 0;
    G().FehlerZahl = 0;
    // In fixed mode, both switches are hidden after the mode is set, so the child cannot change
    // the operation.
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
    // Both bags are reset and the captions set before the first NewTask, so the first task comes
    // from a fresh bag with the right buttons.
    ClearScene();
    frame::ResetTaskBag(SubtractionBag);
    frame::ResetTaskBag(AdditionBag);
    captionButtons();
    NewTask();
}

void Form1::loadPictures()
{
    // The start-up has checked every picture; the scene's are decoded when first shown.
    const QPixmap& bus = Pic(QStringLiteral("bus"));
    // Both buses show the same picture; the seats on top of them tell them apart.
    Bus->SetPicture(bus);
    Bus2->SetPicture(bus);

    // The carried-person picture is the drag icon for every box a person can be taken from. The
    // hand is only the mouse icon of the places.
    const QPixmap person = vb::LoadNamedPicture(frame::SceneView::CarriedPicture());
    // The designed pictures of the form lie in the program folder.
    const QString app = frame::ApplicationPath();
    handIcon_ = vb::LoadNamedPicture(frame::HandPicture, app);
    Richtig->SetPicture(vb::LoadNamedPicture(frame::RichtigMarke, app));
    Falsch->SetPicture(vb::LoadNamedPicture(frame::FalschMarke, app));
    Chgplus->SetPicture(vb::LoadNamedPicture(frame::PlusPicture, app));
    Chgminus->SetPicture(vb::LoadNamedPicture(frame::MinusPicture, app));

    Bus->DragIcon = person;
    for (int j = 1; j <= Places; ++j) {
        Männle[j]->DragIcon = person;
        Männle[j]->MouseIcon = handIcon_;
    }
    for (int i = 1; i <= Seats; ++i)
        Bild[i]->DragIcon = person;
}

void Form1::captionButtons()
{
    for (int i = 0; i <= 10; ++i)
        Befehl[i]->SetCaption(QString::number(ButtonValue(i, Rechenart)));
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
    // PoolSize is set from TaskRows before every pick, whichever bag is in use.
    frame::TaskBag& bag = Rechenart == Addition ? AdditionBag : SubtractionBag;
    bag.PoolSize = TaskRows;
    frame::PickTask(bag);
    ShowTask(bag.TaskNumber);
}

void Form1::ShowTask(int row)
{
    // Clearing first removes the last task's mark and answer before the new scene is built.
    ClearScene();
    AufgabenCode = Rechenart == Addition ? AdditionTask(row) : SubtractionTask(row);
    const SceneCode code = ParseScene(AufgabenCode);
    Zahl1 = code.zahl1;
    Zahl2 = code.zahl2;
    scene_.SetUp(code, Rechenart);
    view_.ShowAll();
    Sum1->SetCaption(QString::number(Zahl1));
    Sum2->SetCaption(QString::number(Zahl2));
    Proto().Aufgabe = QStringLiteral("%1 %2 %3")
                          .arg(Zahl1)
                          .arg(Rechenart != Subtraction ? QStringLiteral("+") : QStringLiteral("-"))
                          .arg(Zahl2);
    Proto().NeueAufgabe = -1;
}

// ---- answers ----------------------------------------------------------------------------

void Form1::Befehl_Click(int index)
{
    // In subtraction, a click on button 1 or 2 is remembered in KnopfEingabe and passed to Judge.
    // It is cleared only when ShowJudgement returns true.
    if ((index == 1 || index == 2) && Rechenart == Subtraction)
        KnopfEingabe = index;
    Ergebnis->SetCaption(QString::number(ButtonValue(index, Rechenart)));
    CheckAnswer();
}

void Form1::Form_KeyPress(int ascii)
{
    // Any key other than a digit is ignored. TypedAnswer gets the expected result along with the
    // caption so far and the new digit.
    if (ascii < '0' || ascii > '9')
        return;
    Ergebnis->SetCaption(TypedAnswer(Ergebnis->Caption(), QChar(ascii), Expected(Rechenart, Zahl1, Zahl2)));
    CheckAnswer();
}

void Form1::CheckAnswer()
{
    if (!ShowJudgement(Judge(Ergebnis->Caption(), Rechenart, Zahl1, Zahl2, KnopfEingabe), Falsch))
        return;
    KnopfEingabe = 0;
}

void Form1::Chgplus_Click()
{
    // Rechenart is set first because captionButtons and NewTask both read it, so the new task
    // comes from the bag of the new operation.
    Rechenart = Addition;
    captionButtons();
    Plusminus->SetCaption(QStringLiteral("+"));
    NewTask();
}

void Form1::Chgminus_Click()
{
    Rechenart = Subtraction;
    captionButtons();
    Plusminus->SetCaption(QStringLiteral("-"));
    NewTask();
}

// ---- dragging persons -------------------------------------------------------------------

void Form1::Männle_MouseDown(int index) { view_.PickUp({Spot::Place, index}); }

// Each mouse-down or drop becomes a view_ call naming the kind of spot and its index. Drops on any
// other control, the buses included, are refused through CancelDrop.
void Form1::Bild_MouseDown(int index) { view_.PickUp({Spot::Seat, index}); }

void Form1::Männle_DragDrop(int index, QWidget* source) { view_.Drop({Spot::Place, index}, source); }

void Form1::Bild_DragDrop(int index, QWidget* source) { view_.Drop({Spot::Seat, index}, source); }

void Form1::CancelDrop(QWidget* source) { view_.Refuse(source); }

void Form1::ReleaseCursor() { view_.EndCarry(); }

}  // namespace rechenzug20
