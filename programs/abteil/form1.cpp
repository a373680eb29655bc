/*
 * Runs the main form of an Abteil build. The constructor places the controls from the build table
 * and registers the print list in the program-wide state. Form_Load loads the pictures, makes the
 * task draw and asks for the display mode, and each NewTask clears the seats and shows the next
 * draw's persons. Answers from buttons or digit keys go into the Ergebnis label, and CheckAnswer
 * judges its number against PersonenZahl. The label's initial " " marks the time before the first
 * task, and seat Tags record the shown picture: "0" empty, "6" taken.
 */
#include "form1.h"

#include "app.h"
#include "druckauswahl.h"
#include "picture.h"
#include "ruvorglobal.h"
#include "ruvorstart.h"
#include "sceneview.h"

#include <utility>

namespace abteil {

using frame::G;

namespace {

// The build's form with the pictures it shows: its bus, its seats empty and taken, the marks
// and the flash display.
frame::ProgramConfig configOf(const AbteilBuild& build)
{
    frame::ProgramConfig c = build.program;
    // The lambda copies the picture stem and the seat list, so the names can be built after this
    // function returns. It lists the bus, the two marks, each build seat empty and taken, and then
    // the flash display's pictures.
    c.pictures = [bus = build.busPicture, seats = build.seats] {
        QStringList names{frame::PictureFile(bus), frame::RichtigMarke, frame::FalschMarke};
        for (const int k : seats)
            names << frame::PictureFile(frame::SceneView::SeatStem(k, false))
                  << frame::PictureFile(frame::SceneView::SeatStem(k, true));
        return names + frame::FlashDisplayPictures();
    };
    return c;
}

}  // namespace

Form1::Form1(const AbteilBuild& build) : frame::MathForm(configOf(build)), build_(build)
{
    SetInnerSize(build_.formSize.width(), build_.formSize.height());
    buildControls();
    // The print-quality dialog reaches the print list through this global hook, and the list gets
    // this form's build.
    G().ShowDruckAuswahl = [this] {
        auto* list = new DruckAuswahl(build_);
        list->ShowModal();
    };
}

Form1::~Form1()
{
    // The hook captures this form, so it is cleared when the main form goes; destroying any other
    // form leaves the hook in place.
    if (G().MainForm == this)
        G().ShowDruckAuswahl = nullptr;
}

void Form1::buildControls()
{
    QWidget* c = Client();
    const auto place = [](QWidget* w, const QRect& r) { vb::PlaceTwips(w, r.x(), r.y(), r.width(), r.height()); };

    StartText = new vb::Label(c, QStringLiteral("Klicke auf den Pfeil!"));
    place(StartText, build_.startText);
    StartText->setFont(vb::ArialFont(18, true));
    StartText->SetCentred(true);

    // Only the build's buses get a box, so BusBox[1] and Bus2 stay null in one-bus builds and the
    // loops over BusBox skip null entries.
    for (int b = 0; b < build_.buses; ++b) {
        BusBox[b] = new vb::PictureBox(c);
        place(BusBox[b], build_.busPlace[b]);
        BusBox[b]->SetAutoSize(true);
    }
    Bus = BusBox[0];
    Bus2 = BusBox[1];
    for (const int k : build_.seats) {
        // Each seat is a child of its bus box and is placed in pixels within the bus picture: seat
        // 14 goes into the second bus at the place of seat 4.
        Bild[k] = new vb::PictureBox(BusBox[build_.bus(k)]);
        vb::PlacePixels(Bild[k], build_.seatX(k), build_.seatY(k), build_.geometry.seatWidth,
                        build_.geometry.seatHeight);
        Bild[k]->SetAutoSize(true);
        Bild[k]->Index = k;
    }

    for (const AnswerButton& a : build_.answers) {
        auto* b = new vb::CommandButton(c, QString::number(a.value));
        place(b, a.place);
        b->setFont(vb::ArialFont(build_.answerFont, true));
        // Knopf is indexed by the button's number, so entries for numbers without a button stay
        // null.
        b->Index = a.value;
        b->Click = [this, v = a.value] { Knopf_Click(v); };
        Knopf[a.value] = b;
    }

    Ergebnis = new vb::Label(c, QStringLiteral(" "));
    place(Ergebnis, build_.ergebnis);
    Ergebnis->setFont(vb::ArialFont(54.75, true));
    Ergebnis->SetCentred(true);
    Ergebnis->SetBorder(true);

    vb::PlaceTwips(Richtig, build_.marks.x(), build_.marks.y(), 1650, 1650);
    Richtig->SetAutoSize(true);
    // Falsch shares Richtig's place and starts hidden.
    Falsch = new vb::PictureBox(c);
    vb::PlaceTwips(Falsch, build_.marks.x(), build_.marks.y(), 1650, 1650);
    Falsch->SetAutoSize(true);
    Falsch->hide();

    place(Neues, build_.neues);
    place(EndeKnopf, build_.endeKnopf);

    SpeedControl = new frame::SpeedControl(c, build_.speedControl.x(), build_.speedControl.y(), build_.times);
    // The speed control shows and hides the buses through this hook.
    SpeedControl->ShowPicture = [this](bool on) { showBuses(on); };
}

QString Form1::seatStem(int k, bool taken) const
{
    // Seats 11..20 reuse the pictures of seats 1..10 by place: seat 13 taken gives "M3", and empty
    // gives "B3".
    return (taken ? QStringLiteral("M%1") : QStringLiteral("B%1")).arg(build_.place(k));
}

// ---- start-up ---------------------------------------------------------------------------

void Form1::Form_Load()
{
    if (!StartupBegin())
        return;
    loadPictures();
    // The draw and its history file come into being here; without a file it says so once
    // and draws in memory.
    auto tasks = build_.makeTasks();
    // Without a file its box waits, and a logout may come.
    if (vb::Ending())
        return;
    // The draw is kept only if the start-up is still running; otherwise the local pointer frees it
    // on return.
    tasks_ = std::move(tasks);
    G().AufgabenZahl = 0;
    G().FehlerZahl = 0;
    StartupFixedMode(nullptr);
    if (!StartupProtocol())
        return;
    ClearScene();

    const int choice = frame::AskDisplayMode();
    if (vb::Ending())
        return;
    if (choice == 1) {
        // KurzModus is still 0 from its initializer here, so NewTask draws at once without the
        // speed control.
        NewTask();
        KurzModus = 0;
        SpeedControl->hide();
    } else {
        // No task yet: the first comes with the arrow.
        KurzModus = -1;
        showBuses(false);
    }
}

void Form1::loadPictures()
{
    // The start-up has checked every picture; the seats' are decoded when first shown.
    for (vb::PictureBox* bus : BusBox) {
        if (bus)
            bus->SetPicture(Pic(build_.busPicture));
    }
    Richtig->SetPicture(PicFile(frame::RichtigMarke));
    Falsch->SetPicture(PicFile(frame::FalschMarke));
    SpeedControl->LoadPictures();
}

// ---- task set-up ------------------------------------------------------------------------

void Form1::ClearScene()
{
    for (const int k : build_.seats) {
        Bild[k]->SetPicture(Pic(seatStem(k, false)));
        // RestoreSeats reads this Tag to show the empty picture again; NewTask sets "6" for a
        // taken seat.
        Bild[k]->Tag = QStringLiteral("0");
    }
    BeginAnswer();
    Richtig->hide();
    Falsch->hide();
}

void Form1::NewTask()
{
    ClearScene();
    // An empty caption replaces the initial " ", so answers are accepted from the first NewTask
    // on.
    Ergebnis->SetCaption(QString());
    // In the flash display the speed control can stop here before any seat is filled, and the
    // scene then stays empty.
    if (KurzModus && !SpeedControl->BeforeTask(*this))
        return;
    // The task covers seats 1..20, but only the build's seats are read.
    const SeatTask task = tasks_->Next();
    for (const int k : build_.seats) {
        if (task.seat[k]) {
            Bild[k]->SetPicture(Pic(seatStem(k, true)));
            Bild[k]->Tag = QStringLiteral("6");
        }
    }
    PersonenZahl = task.persons;
    if (KurzModus)
        SpeedControl->ShowTask();
    StartText->SetCaption(QStringLiteral("Wie viele sind im Bus?"));
    // The protocol records the right count as the task, and NeueAufgabe marks the task as new.
    Proto().Aufgabe = QString::number(PersonenZahl);
    Proto().NeueAufgabe = -1;
}

void Form1::showBuses(bool on)
{
    for (vb::PictureBox* bus : BusBox) {
        if (bus)
            bus->setVisible(on);
    }
}

bool Form1::BeforeFirstTask() const { return Ergebnis->Caption() == QLatin1String(" "); }

// ---- answers ----------------------------------------------------------------------------

void Form1::Knopf_Click(int index)
{
    // Before the first task of the flash display there is nothing to answer.
    if (BeforeFirstTask())
        return;
    // A "1" from its button is final, while a typed "1" can still become 10.
    if (index == 1)
        KnopfEins = 1;
    Ergebnis->SetCaption(QString::number(index));
    CheckAnswer();
}

void Form1::Form_KeyPress(int ascii)
{
    if (BeforeFirstTask())
        return;
    // Digits 1..highestKey answer at once. A "0" counts only right after a "1" when the answer is
    // 10 and the keys reach 9, giving "10"; any other "0" is ignored.
    if (ascii >= '1' && ascii <= '0' + build_.highestKey) {
        Ergebnis->SetCaption(QString(QChar(ascii)));
        CheckAnswer();
    } else if (ascii == '0' && build_.highestKey == 9 && Ergebnis->Caption() == QLatin1String("1") &&
               PersonenZahl == 10) {
        Ergebnis->SetCaption(QStringLiteral("10"));
        CheckAnswer();
    }
}

void Form1::CheckAnswer()
{
    const int v = Ergebnis->Caption().toInt();
    // With 10 persons, key "1" gives v = 1 with KnopfEins 0, so the answer is held; key "0" then
    // makes "10", which is judged right. Button 1 sets KnopfEins, so a "1" from it is judged wrong
    // at once.
    if (v == PersonenZahl) {
        // If ShowJudgement returns false or the speed control refuses to go on, this returns at
        // once and KnopfEins keeps its value.
        if (!ShowJudgement(frame::Judgement::Right, Falsch) ||
            (KurzModus && !SpeedControl->AfterRight(*this)))
            return;
    } else if (v == 1 && KnopfEins != 1 && PersonenZahl == 10) {
        // A typed "1" that the "0" may still make 10: nothing is counted, so nothing waits.
        (void)ShowJudgement(frame::Judgement::Hold, Falsch);
    } else {
        if (!ShowJudgement(frame::Judgement::Wrong, Falsch) ||
            (KurzModus && !SpeedControl->AfterWrong(*this, Falsch)))
            return;
    }
    // Cleared after each completed judgement, so the next typed "1" can again be extended by "0".
    KnopfEins = 0;
}

// ---- end --------------------------------------------------------------------------------

void Form1::Form_Unload()
{
    // The history file goes even when the return to a launcher fails.
    try {
        MathForm::Form_Unload();
    } catch (...) {
        tasks_.reset();
        throw;
    }
    tasks_.reset();
}

}  // namespace abteil
