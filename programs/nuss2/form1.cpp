/*
 * Builds Nuss2's main form, poses a comparison and judges the child's button presses. ShowTask
 * stores the wanted counts and sign and resets the answer area; Befehl_Click then writes each
 * press into its label and judges it. Progress is kept only in which controls are visible: first
 * the left panel, then the right panel, then the three sign buttons. AnswerState reads it back
 * from there. The print list is reached through a callback set on the shared G().
 */
#include "form1.h"

#include "picture.h"
#include "ruvorglobal.h"

namespace nuss2 {

using frame::G;

frame::ProgramConfig Form1::Config()
{
    frame::ProgramConfig c;
    c.caption = QStringLiteral("KQ Nüsse 2 - Zahlen vergleichen ;   <F6> für Lehrermenü");
    c.protocolTitle = QStringLiteral("Nüsse 2");
    c.helpId = 3;
    c.heightStep = 270;
    c.fixedLetters = QStringLiteral("A");
    // The picture-set extension comes with its dot: "Apfel1" + ".nzh".
    c.pictureSetLow = QStringLiteral(".nzl");
    c.pictureSetHigh = QStringLiteral(".nzh");
    // Names both marks and one picture file for each stem from AllStems.
    c.pictures = [] {
        QStringList names{frame::RichtigMarke, frame::FalschMarke};
        for (const QString& stem : AllStems())
            names << frame::PictureFile(stem);
        return names;
    };
    return c;
}

Form1::Form1() : frame::MathForm(Config())
{
    // Room for every control as laid out; the designed outer height leaves none for a title bar.
    SetInnerSize(9585, 6360);
    buildControls();
    // The dialog gets Druck by reference, so the choice outlives each opening of the modal list.
    G().ShowDruckAuswahl = [this] {
        auto* list = new DruckAuswahl(Druck);
        list->ShowModal();
    };
}

void Form1::buildControls()
{
    QWidget* c = Client();
    Anzeige1 = new vb::PictureBox(c);
    vb::PlaceTwips(Anzeige1, 120, 120, 4530, 3030);
    Anzeige2 = new vb::PictureBox(c);
    vb::PlaceTwips(Anzeige2, 4920, 120, 4530, 3030);
    for (vb::PictureBox* a : {Anzeige1, Anzeige2}) {
        a->SetStretch(true);
        a->SetBorder(true);
    }

    // Pointers to the three label members, so that one loop can build each label and assign it.
    const std::array<std::pair<vb::Label**, int>, 3> labels = {{{&Links, 1800}, {&Zeichen, 4125}, {&Rechts, 6420}}};
    for (const auto& [label, left] : labels) {
        auto* l = new vb::Label(c);
        vb::PlaceTwips(l, left, 3360, 1320, 1155);
        l->SetBackColor(Qt::white);
        l->SetBorder(true);
        l->SetCentred(true);
        l->setFont(vb::ArialFont(48, true));
        *label = l;
    }

    RLinks = new vb::PictureBox(c);
    vb::PlaceTwips(RLinks, 120, 3360, 1455, 1935);
    RRechts = new vb::PictureBox(c);
    vb::PlaceTwips(RRechts, 7920, 3360, 1575, 1815);
    RRechts->hide();
    for (const AnswerKey& k : AnswerKeys) {
        // Count buttons are children of their panel, so hiding RLinks or RRechts hides all six at
        // once. Sign buttons sit on the client and are switched by showSigns.
        QWidget* parent = k.group == Group::Left ? RLinks : k.group == Group::Right ? RRechts : c;
        auto* b = new vb::CommandButton(parent, QString::fromLatin1(k.value));
        b->Index = k.befehl;
        QPalette face = b->palette();
        face.setColor(QPalette::Button, QColor(0xC0, 0xC0, 0xC0));
        b->setPalette(face);
        if (k.group == Group::Sign) {
            vb::PlaceTwips(b, k.left, k.top, 1155, 510);
            b->setFont(vb::ArialFont(21.75, true));
        } else {
            vb::PlaceTwips(b, k.left, k.top, 660, 495);
            b->setFont(vb::ArialFont(18, true));
        }
        // The reference points into the global AnswerKeys array, so it stays valid for every
        // click.
        b->Click = [this, &k] { Befehl_Click(k); };
        (k.befehl == 0 ? Gleich : Befehl[k.befehl]) = b;
    }

    vb::PlaceTwips(Richtig, 1800, 4650, 1710, 1710);
    Falsch = new vb::PictureBox(c);
    vb::PlaceTwips(Falsch, 1800, 4650, 1710, 1710);
    for (vb::PictureBox* mark : {Richtig, Falsch}) {
        mark->SetAutoSize(true);
        mark->hide();
    }

    vb::PlaceTwips(Neues, 6000, 5400, 1575, 855);
    // Bild1 is the frame's exit button itself, only moved here.
    Bild1 = EndeKnopf;
    vb::PlaceTwips(Bild1, 7800, 5520, 1575, 735);

    biltmp1 = new vb::PictureBox(c);
    vb::PlaceTwips(biltmp1, 240, 5640, 1215, 495);
    Biltmp2 = new vb::PictureBox(c);
    vb::PlaceTwips(Biltmp2, 360, 5880, 1215, 495);
    biltmp1->hide();
    Biltmp2->hide();
}

vb::CommandButton* Form1::button(const AnswerKey& key) const
{
    return key.befehl == 0 ? Gleich : Befehl[key.befehl];
}

vb::CommandButton* Form1::Key(Group group, const QString& value) const
{
    // Searches the fifteen keys in turn by group and caption and returns nullptr when none
    // matches, for example for Sign with "4".
    for (const AnswerKey& k : AnswerKeys)
        if (k.group == group && value == QLatin1String(k.value))
            return button(k);
    return nullptr;
}

vb::Label* Form1::labelOf(Group group) const
{
    return group == Group::Left ? Links : group == Group::Right ? Rechts : Zeichen;
}

Form1::State Form1::AnswerState() const
{
    // The checks run in this order: left panel, right panel, solved mark. After "L4" on task 44,
    // RLinks is hidden and RRechts is shown, which gives Right.
    if (!RLinks->isHidden())
        return State::Left;
    if (!RRechts->isHidden())
        return State::Right;
    return Richtig->isHidden() ? State::Sign : State::Solved;
}

// ---- start-up ---------------------------------------------------------------------------

void Form1::Form_Load()
{
    // Each start-up stage that returns false stops the load before a task is posed.
    if (!StartupBegin())
        return;
    // The start-up has checked every picture; the tasks' are decoded when first shown.
    const QString app = frame::ApplicationPath();
    Richtig->SetPicture(vb::LoadNamedPicture(frame::RichtigMarke, app));
    Falsch->SetPicture(vb::LoadNamedPicture(frame::FalschMarke, app));
    StartupFixedMode(nullptr);
    if (!StartupProtocol())
        return;
    frame::ResetTaskBag(Bag);
    NewTask();
}

// ---- task set-up ------------------------------------------------------------------------

void Form1::showSigns(bool on)
{
    for (vb::CommandButton* b : {Befehl[15], Befehl[16], Gleich})
        b->setVisible(on);
}

void Form1::NewTask()
{
    // The pool is all 44 tasks, including the repeats 37..44.
    Bag.PoolSize = TaskCount;
    frame::PickTask(Bag);
    ShowTask(Bag.TaskNumber);
}

void Form1::ShowTask(int number)
{
    BeginAnswer();
    RLinks->show();
    RRechts->hide();
    Richtig->hide();
    Falsch->hide();
    Zeichen->SetCaption(QString());
    Links->SetCaption(QString());
    Rechts->SetCaption(QString());
    showSigns(false);

    // TaskAt does not check its range, so number must be 1..44. Example: task 44 with BildEndung
    // ".nzh" shows "Erdb4.nzh" and "Erdb6.nzh".
    const Task& t = TaskAt(number);
    SollLinks = t.links;
    SollRechts = t.rechts;
    SollZeichen = SignOf(t.links, t.rechts);
    Proto().Aufgabe = TaskText(t);
    Proto().NeueAufgabe = -1;
    Anzeige1->SetPicture(PicFile(LeftStem(t) + G().BildEndung));
    Anzeige2->SetPicture(PicFile(RightStem(t) + G().BildEndung));
}

// ---- answers ----------------------------------------------------------------------------

void Form1::Befehl_Click(const AnswerKey& key)
{
    // The label takes the caption first, so a wrong value stays visible and the entry that is
    // judged includes this press.
    labelOf(key.group)->SetCaption(QString::fromLatin1(key.value));
    const Entry e{Links->Caption(), Rechts->Caption(), Zeichen->Caption()};
    if (EntryWrong(e, SollLinks, SollRechts, SollZeichen)) {
        // The wrong value stays beside the cross until another button of its group is pressed.
        (void)ShowJudgement(frame::Judgement::Wrong, Falsch);
        return;
    }
    if (!CheckAnswer())
        return;
    // Only left and right presses move the answer on. A sign press leaves the sign buttons
    // showing, so the sign can still be changed after the solved mark.
    if (key.group == Group::Left) {
        RLinks->hide();
        RRechts->show();
    } else if (key.group == Group::Right) {
        RLinks->hide();
        RRechts->hide();
        showSigns(true);
    }
}

bool Form1::CheckAnswer()
{
    using frame::Judgement;
    const Entry e{Links->Caption(), Rechts->Caption(), Zeichen->Caption()};
    // Any empty label gives Empty, which is the judgement for the left and right presses.
    if (e.links.isEmpty() || e.rechts.isEmpty() || e.zeichen.isEmpty())
        return ShowJudgement(Judgement::Empty, Falsch);
    // From Befehl_Click this line is reached only after EntryWrong returned false, so a full entry
    // there is always judged Right.
    return ShowJudgement(EntrySolved(e, SollLinks, SollRechts, SollZeichen) ? Judgement::Right : Judgement::Wrong, Falsch);
}

}  // namespace nuss2
