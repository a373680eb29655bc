/*
 * Runs the dandelion task on screen. Config names the caption, the picture sets and the picture
 * list the start-up checks, and the constructor sizes the client and builds the controls.
 * Form_Load loads the pictures, fixes the mode, opens the protocol and picks the first task. A
 * press on a dandelion or the vase starts a drag. Each drop handler turns its source into what was
 * carried and passes it to scene_, then showScene redraws the dandelions and the vase picture from
 * scene_. The check button compares the vase count with ZielZahl.
 */
#include "form1.h"

#include "app.h"
#include "drag.h"
#include "krautgeometry.h"
#include "ruvorglobal.h"

namespace kraut {

using frame::G;

namespace {

const QString kVaseTag = QStringLiteral("157");

// One picture stem per vase count, from 0 to VaseFull; a count of 3 gives "Vase3".
QString vasePicture(int count) { return QStringLiteral("Vase%1").arg(count); }

const QString MeadowStem = QStringLiteral("Wiese");
QString flowerPicture(int k) { return QStringLiteral("Kr%1").arg(k); }
// An OptFarbtiefe of 1 takes the low-colour icon; any other value takes the high-colour one.
QString carriedPicture() { return G().OptFarbtiefe == 1 ? QStringLiteral("Kr_low.ico") : QStringLiteral("Kr_high.ico"); }

// The list holds six single pictures, eleven dandelions and seven vases for 0 to 6, so 24 names in
// all.
QStringList pictures()
{
    QStringList names{frame::PictureFile(MeadowStem), carriedPicture(), frame::RichtigMarke,
                      frame::FalschMarke, frame::FertigPicture, frame::HandPicture};
    for (int k = 1; k <= Flowers; ++k)
        names << frame::PictureFile(flowerPicture(k));
    for (int n = 0; n <= VaseFull; ++n)
        names << frame::PictureFile(vasePicture(n));
    return names;
}

}  // namespace

frame::ProgramConfig Form1::Config()
{
    frame::ProgramConfig c;
    c.caption = QStringLiteral("KQ Löwenzahn - Mengen herstellen ;   <F6> für Lehrermenü");
    c.protocolTitle = QStringLiteral("Löwenzahn");
    c.helpId = 1;
    c.heightStep = 270;
    c.fixedLetters = QStringLiteral("A");
    c.pictureSetLow = QStringLiteral("krl");
    c.pictureSetHigh = QStringLiteral("krh");
    // The function itself is handed over, so carriedPicture reads OptFarbtiefe when the frame
    // calls it, not when Config runs.
    c.pictures = pictures;
    return c;
}

Form1::Form1() : frame::MathForm(Config())
{
    // The vase box reaches 6270 twips down: the client area holds it whole.
    SetInnerSize(9345, 6360);
    buildControls();
}

void Form1::buildControls()
{
    QWidget* c = Client();
    // Both drop routes ignore the drop position; only the carried source counts.
    const auto meadow = [this](QWidget* source, int, int) { Wiese_DragDrop(source); };
    const auto elsewhere = [this](QWidget* source, int, int) { Form_DragDrop(source); };

    Wiese = new vb::PictureBox(c);
    vb::PlaceTwips(Wiese, 1560, 240, 6030, 3930);
    Wiese->SetAutoSize(true);
    Wiese->DragDrop = meadow;
    for (int k = 1; k <= Flowers; ++k) {
        // DandelionPlace is 0-based while Bild runs from 1 to Flowers, so Bild[0] stays empty. The
        // places are pixels inside the meadow.
        const kq::FlowerPlace& place = kq::DandelionPlace[k - 1];
        Bild[k] = new vb::PictureBox(Wiese);
        vb::PlacePixels(Bild[k], place.left, place.top, place.width, place.height);
        Bild[k]->SetAutoSize(true);
        Bild[k]->Index = k;
        Bild[k]->MouseDown = [this, k](int, int, int, int) { Bild_MouseDown(k); };
        // A drop on a standing dandelion is a drop on the meadow.
        Bild[k]->DragDrop = meadow;
    }

    Vase = new vb::PictureBox(c);
    vb::PlaceTwips(Vase, 3840, 4440, 1830, 1830);
    Vase->SetBackColor(Qt::white);
    Vase->SetAutoSize(true);
    // carried() accepts a drag from the vase only while its Tag equals kVaseTag.
    Vase->Tag = kVaseTag;
    Vase->MouseDown = [this](int, int, int, int) { Vase_MouseDown(); };
    Vase->DragDrop = [this](QWidget* source, int, int) { Vase_DragDrop(source); };

    Bezeichnung1 = new vb::Label(c);
    vb::PlaceTwips(Bezeichnung1, 2160, 4680, 1320, 1320);
    Bezeichnung1->SetBackColor(Qt::white);
    Bezeichnung1->SetBorder(true);
    Bezeichnung1->SetCentred(true);
    Bezeichnung1->setFont(vb::ArialFont(54, true));
    Bezeichnung1->DragDrop = elsewhere;

    Bild12 = new vb::CommandButton(c);
    vb::PlaceTwips(Bild12, 5880, 4560, 1455, 1575);
    Bild12->setToolTip(QStringLiteral("fertig"));
    Bild12->Click = [this] { Bild12_Click(); };
    Bild12->DragDrop = elsewhere;

    vb::PlaceTwips(Richtig, 120, 4440, 1710, 1710);
    Richtig->SetAutoSize(true);
    Richtig->DragDrop = elsewhere;
    Falsch = new vb::PictureBox(c);
    // Falsch shares Richtig's place; Bild12_Click makes one of them visible and hides the other.
    vb::PlaceTwips(Falsch, 120, 4440, 1710, 1710);
    Falsch->SetAutoSize(true);
    Falsch->hide();
    Falsch->DragDrop = elsewhere;

    vb::PlaceTwips(EndeKnopf, 7560, 4560, 1575, 615);
    EndeKnopf->DragDrop = elsewhere;
    vb::PlaceTwips(Neues, 7560, 5280, 1575, 855);
    Neues->DragDrop = elsewhere;
    // A drop on the bare form counts as a drop elsewhere, so whatever was carried goes back.
    vb::SetBackgroundDrop(this, elsewhere);

    BilTmp = new vb::PictureBox(c);
    vb::PlaceTwips(BilTmp, 7920, 2640, 1215, 495);
    BilTmp->hide();
}

// ---- start-up and end -------------------------------------------------------------------

void Form1::Form_Load()
{
    // When any start-up step fails, no task is picked.
    if (!StartupBegin())
        return;
    loadPictures();
    StartupFixedMode({});
    if (!StartupProtocol())
        return;
    frame::ResetTaskBag(Bag);
    NewTask();
}

void Form1::loadPictures()
{
    // The start-up has checked every picture; the vases' are decoded when first shown.
    Wiese->SetPicture(Pic(MeadowStem));
    for (int k = 1; k <= Flowers; ++k)
        Bild[k]->SetPicture(Pic(flowerPicture(k)));

    // One pixmap serves as the drag icon of every dandelion and of the vase.
    const QPixmap carriedIcon = PicFile(carriedPicture());
    Richtig->SetPicture(PicFile(frame::RichtigMarke));
    Falsch->SetPicture(PicFile(frame::FalschMarke));
    Bild12->SetPicture(PicFile(frame::FertigPicture));
    Wiese->MouseIcon = PicFile(frame::HandPicture);
    Wiese->MousePointer = 99;
    vb::ApplyMousePointer(Wiese);
    for (int k = 1; k <= Flowers; ++k)
        Bild[k]->DragIcon = carriedIcon;
    Vase->DragIcon = carriedIcon;
}

void Form1::Form_Unload()
{
    // The base unload runs first; ending the drag last releases the mouse and the override cursor
    // even when a drag was still running.
    MathForm::Form_Unload();
    // Last of all the mouse is free again.
    vb::EndDrag();
}

// ---- the scene --------------------------------------------------------------------------

void Form1::showScene()
{
    for (int k = 1; k <= Flowers; ++k)
        Bild[k]->setVisible(scene_.OnMeadow(k));
    // The vase count stays within 0 to VaseFull, so a matching vase picture always exists.
    Vase->SetPicture(Pic(vasePicture(scene_.VasenZahl())));
}

void Form1::endDrag()
{
    if (!vb::DragActive())
        return;
    QWidget* source = vb::DragSource();
    // The drag is ended before Form_DragDrop, and only sources inside this form are returned to
    // where they came from.
    vb::EndDrag();
    if (source && isAncestorOf(source))
        Form_DragDrop(source);
}

// ---- task -------------------------------------------------------------------------------

void Form1::NewTask()
{
    // A carried dandelion returns to the old scene before Clear, so a later release lands nowhere.
    endDrag();
    BeginAnswer();
    scene_.Clear();
    Richtig->hide();
    Falsch->hide();
    showScene();
    MaxZahl = Targets;
    Bag.PoolSize = MaxZahl;
    // The bag draws the target from a pool of MaxZahl task numbers.
    ZielZahl = frame::PickTask(Bag);
    Bezeichnung1->SetCaption(QString::number(ZielZahl));
    Proto().Aufgabe = QString::number(ZielZahl);
    Proto().NeueAufgabe = -1;
}

void Form1::Bild12_Click()
{
    // Right only when the vase holds exactly the target; with a target of 3, a vase of 4 is wrong.
    const bool right = scene_.VasenZahl() == ZielZahl;
    Richtig->setVisible(right);
    Falsch->setVisible(!right);
    if (!right) {
        // All the dandelions go back to the meadow: the child starts the same number afresh.
        endDrag();
        scene_.Clear();
        showScene();
    }
    (void)CountAnswer(right);
}

// ---- dragging dandelions ----------------------------------------------------------------

int Form1::carried(QWidget* source) const
{
    // A vase drag yields FromVase (0) and a dandelion yields 1 to 11. Any other widget yields -1,
    // and every drop handler ignores it.
    if (source == Vase)
        return Vase->Tag == kVaseTag ? FromVase : -1;
    for (int k = 1; k <= Flowers; ++k)
        if (Bild[k] == source)
            return k;
    return -1;
}

void Form1::Bild_MouseDown(int index)
{
    if (!scene_.LiftFlower(index))
        return;
    // The callback treats a drag that no control takes as a drop elsewhere. The dandelion is
    // hidden while it is carried.
    vb::BeginDrag(Bild[index], [this](QWidget* source) { Form_DragDrop(source); });
    Bild[index]->hide();
}

void Form1::Vase_MouseDown()
{
    // The count drops as soon as the press is taken, so the vase already shows one fewer while the
    // dandelion is carried.
    if (!scene_.LiftFromVase(solved()))
        return;
    vb::BeginDrag(Vase, [this](QWidget* source) { Form_DragDrop(source); });
    showScene();
}

void Form1::Vase_DragDrop(QWidget* source)
{
    const int what = carried(source);
    if (what < 0)
        return;
    // Only a meadow dandelion that the vase accepts returns true and hides the wrong mark. On a
    // full vase the dandelion goes back home.
    if (scene_.DropOnVase(what, solved()))
        Falsch->hide();
    showScene();
}

void Form1::Wiese_DragDrop(QWidget* source)
{
    const int what = carried(source);
    if (what < 0)
        return;
    scene_.DropOnMeadow(what);
    showScene();
}

void Form1::Form_DragDrop(QWidget* source)
{
    const int what = carried(source);
    if (what < 0)
        return;
    scene_.DropElsewhere(what);
    showScene();
}

}  // namespace kraut
