/*
 * Sets up and runs a counting task: a picture of nuts is shown and the child answers with one of
 * six number buttons or the keys 1 to 6. Form_Load asks for the display mode, and KurzModus then
 * decides whether each task is shown at once or goes through SpeedControl's flash display. NewTask
 * clears the marks and the result, draws a number from Bag and shows that task, which sets
 * ObstZahl. Befehl_Click compares the answer with ObstZahl, has it judged, and in flash mode tells
 * SpeedControl the outcome.
 */
#include "form1.h"

#include "app.h"
#include "ruvorglobal.h"
#include "ruvorstart.h"

namespace nuss1 {

using frame::G;

// Static, because the result is passed to the MathForm base constructor before any member exists.
// The pictures list holds both marks, then one file per task from 1 to TaskCount, then the flash
// display's pictures.
frame::ProgramConfig Form1::Config()
{
    frame::ProgramConfig c;
    c.caption = QStringLiteral("KQ Nüsse 1 - Anzahlen bestimmen ;   <F6> für Lehrermenü");
    c.protocolTitle = QStringLiteral("Nüsse 1");
    c.helpId = 2;
    c.heightStep = 270;
    c.fixedLetters = QStringLiteral("A");
    // The picture-set extension comes with its dot: "Apfel1" + ".nzh".
    c.pictureSetLow = QStringLiteral(".nzl");
    c.pictureSetHigh = QStringLiteral(".nzh");
    c.pictures = [] {
        QStringList names{frame::RichtigMarke, frame::FalschMarke};
        for (int t = 1; t <= TaskCount; ++t)
            names << frame::PictureFile(QLatin1String(TaskAt(t).stem));
        return names + frame::FlashDisplayPictures();
    };
    return c;
}

Form1::Form1() : frame::MathForm(Config())
{
    // The arrow ends at 5895 twips: the client area holds it.
    SetInnerSize(7680, 6015);
    buildControls();
    // The menu's caption as this program always had it.
    dasmenu->SetCaption(QStringLiteral("Lehremenü"));
}

void Form1::buildControls()
{
    QWidget* c = Client();
    Bezeichnung1 = new vb::Label(c, QStringLiteral("Klicke auf den Pfeil!"));
    vb::PlaceTwips(Bezeichnung1, 120, 240, 7095, 495);
    Bezeichnung1->setFont(vb::ArialFont(18, true));
    Bezeichnung1->SetCentred(true);

    // 302 x 202 pixels: the picture is stretched to fill it.
    Anzeige1 = new vb::PictureBox(c);
    vb::PlaceTwips(Anzeige1, 360, 960, 4530, 3030);
    Anzeige1->SetStretch(true);
    Anzeige1->SetBorder(true);

    // Richtig and Falsch share one square, so a shown mark sits in the other's place; both start
    // hidden and NewTask hides them again.
    vb::PlaceTwips(Richtig, 5400, 960, 1710, 1710);
    Falsch = new vb::PictureBox(c);
    vb::PlaceTwips(Falsch, 5400, 960, 1710, 1710);
    for (vb::PictureBox* mark : {Richtig, Falsch}) {
        mark->SetAutoSize(true);
        mark->hide();
    }

    SpeedControl = new frame::SpeedControl(c, 5160, 3000, {{2200, 1500, 800}, 2200});
    SpeedControl->ShowPicture = [this](bool on) { Anzeige1->setVisible(on); };

    // Two rows of three: n = 5 gives (5 - 1) % 3 = 1, so x = 240 + 1080 = 1320, and n > 3 puts it
    // on the lower row at 5160.
    for (int n = 1; n <= 6; ++n) {
        auto* b = new vb::CommandButton(c, QString::number(n));
        vb::PlaceTwips(b, 240 + 1080 * ((n - 1) % 3), n <= 3 ? 4440 : 5160, 990, 660);
        b->setFont(vb::ArialFont(24, true));
        QPalette face = b->palette();
        face.setColor(QPalette::Button, QColor(0xC0, 0xC0, 0xC0));
        b->setPalette(face);
        b->Index = n;
        b->Click = [this, n] { Befehl_Click(n); };
        Befehl[n] = b;
    }

    Ergebnis = new vb::Label(c, QStringLiteral(" "));
    vb::PlaceTwips(Ergebnis, 3600, 4440, 1485, 1320);
    Ergebnis->SetBackColor(Qt::white);
    Ergebnis->SetBorder(true);
    Ergebnis->SetCentred(true);
    Ergebnis->setFont(vb::ArialFont(54, true));

    // Bild1 points to the same button as EndeKnopf, so placing one places the other.
    Bild1 = EndeKnopf;
    vb::PlaceTwips(Bild1, 5520, 4320, 1575, 615);
    vb::PlaceTwips(Neues, 5520, 5040, 1575, 855);

    biltmp = new vb::PictureBox(c);
    vb::PlaceTwips(biltmp, 6840, 120, 375, 495);
    biltmp->hide();
}

// ---- start-up ---------------------------------------------------------------------------

void Form1::Form_Load()
{
    if (!StartupBegin())
        return;
    frame::ResetTaskBag(Bag);
    Bag.PoolSize = TaskCount;
    // The start-up has checked every picture; the tasks' are decoded when first shown.
    Richtig->SetPicture(PicFile(frame::RichtigMarke));
    Falsch->SetPicture(PicFile(frame::FalschMarke));
    SpeedControl->LoadPictures();
    StartupFixedMode(nullptr);
    if (!StartupProtocol())
        return;

    const int choice = frame::AskDisplayMode();
    // If the program is closing after the dialog, neither mode is set up.
    if (vb::Ending())
        return;
    if (choice == 1) {
        NewTask();
        KurzModus = false;
        SpeedControl->hide();
    } else {
        // No task yet: the first comes with the arrow.
        KurzModus = true;
        Anzeige1->hide();
    }
}

// ---- task set-up ------------------------------------------------------------------------

void Form1::NewTask()
{
    BeginAnswer();
    Richtig->hide();
    Falsch->hide();
    Ergebnis->SetCaption(QString());
    // In flash mode SpeedControl may hold the task back; then nothing is drawn and the cleared
    // marks and empty result stay.
    if (KurzModus && !SpeedControl->BeforeTask(*this))
        return;
    ShowTask(frame::PickTask(Bag));
    if (KurzModus)
        SpeedControl->ShowTask();
}

void Form1::ShowTask(int number)
{
    Bezeichnung1->SetCaption(QStringLiteral("Wie viele Nüsse sind das?"));
    const Task& t = TaskAt(number);
    ObstZahl = t.count;
    BildName = QLatin1String(t.stem);
    Anzeige1->SetPicture(Pic(BildName));
    Proto().Aufgabe = TaskText(BildName);
    Proto().NeueAufgabe = -1;
}

bool Form1::BeforeFirstTask() const
{
    // Ergebnis carries the single space from buildControls only until NewTask empties it or an
    // answer writes a digit there.
    return Ergebnis->Caption() == QLatin1String(" ");
}

// ---- answers ----------------------------------------------------------------------------

void Form1::Form_KeyPress(int ascii)
{
    // The key's code minus '0' gives the button number: '4' gives 4.
    if (ascii >= '1' && ascii <= '6')
        Befehl_Click(ascii - '0');
}

void Form1::Befehl_Click(int n)
{
    // Before the first task of the flash display there is nothing to answer.
    if (BeforeFirstTask())
        return;
    Ergebnis->SetCaption(QString::number(n));
    const bool right = n == ObstZahl;
    // If the judgement returns false, SpeedControl is not told about this answer.
    if (!ShowJudgement(right ? frame::Judgement::Right : frame::Judgement::Wrong, Falsch))
        return;
    if (KurzModus && right)
        SpeedControl->AfterRight(*this);
    else if (KurzModus)
        SpeedControl->AfterWrong(*this, Falsch);
}

}  // namespace nuss1
