/*
 * Shows a BusScene in the picture boxes of a MathForm and carries persons between them with the
 * mouse. Attach hands over the boxes by number; SetUp and Clear first end any carry, then change
 * the scene and repaint every box from its tag through show. PickUp starts a drag, keeps the
 * lifted picture in xtemp_ and paints the spot empty. Drop asks the scene to Move and repaints
 * both spots; Refuse puts the kept picture back on the source box.
 */
#include "sceneview.h"

#include "drag.h"
#include "mathform.h"
#include "ruvorglobal.h"

namespace frame {

SceneView::SceneView(MathForm& form, BusScene& scene) : form_(form), scene_(scene) {}

void SceneView::Attach(std::span<vb::PictureBox* const> seats, std::span<vb::PictureBox* const> places,
                       vb::PictureBox* xtemp)
{
    seats_.assign(seats.begin(), seats.end());
    places_.assign(places.begin(), places.end());
    xtemp_ = xtemp;
}

// Example: seat 20 gives (19 % 10) + 1 = 10, so "B10" or "M10"; seat 1 gives "B1".
QString SceneView::SeatStem(int i, bool taken)
{
    // Seat 13 is seat 3 of the second bus: the same pictures.
    return (taken ? QStringLiteral("M%1") : QStringLiteral("B%1")).arg((i - 1) % 10 + 1);
}

QString SceneView::PlaceStem(bool taken)
{
    return taken ? QStringLiteral("Mrot") : QStringLiteral("Mleer");
}

QStringList SceneView::Pictures(const QString& busStem, std::span<const int> seats)
{
    QStringList names{PictureFile(busStem), PictureFile(PlaceStem(false)), PictureFile(PlaceStem(true)),
                      CarriedPicture(), HandPicture};
    for (int i : seats)
        names << PictureFile(SeatStem(i, false)) << PictureFile(SeatStem(i, true));
    return names;
}

QString SceneView::CarriedPicture()
{
    return G().OptFarbtiefe == 1 ? QStringLiteral("MoveMan_Low.ico") : QStringLiteral("MoveMan_High.ico");
}

// Index 0, an index past the vector and a seat the build leaves out all give nullptr, which show
// and PickUp take as nothing to do.
vb::PictureBox* SceneView::box(Spot s) const
{
    const auto& boxes = s.kind == Spot::Seat ? seats_ : places_;
    return s.index >= 1 && s.index < static_cast<int>(boxes.size()) ? boxes[s.index] : nullptr;
}

// A widget that is none of the boxes, or null, yields {Place, 0}; index 0 is the mark Refuse reads
// as "not a spot".
Spot SceneView::spotOf(QWidget* w) const
{
    for (int i = 1; i < static_cast<int>(seats_.size()); ++i)
        if (w && seats_[i] == w)
            return {Spot::Seat, i};
    for (int j = 1; j < static_cast<int>(places_.size()); ++j)
        if (w && places_[j] == w)
            return {Spot::Place, j};
    return {Spot::Place, 0};
}

void SceneView::show(Spot s)
{
    vb::PictureBox* b = box(s);
    if (!b)
        return;
    const int tag = scene_.Tag(s);
    if (s.kind == Spot::Seat) {
        b->SetPicture(form_.Pic(SeatStem(s.index, tag == SeatTaken)));
        b->MousePointer = 0;
    } else {
        b->SetBorder(scene_.Framed(s.index));
        b->SetPicture(form_.Pic(PlaceStem(tag == PlaceTaken)));
        b->MousePointer = tag == PlaceTaken ? 99 : 0;
    }
    // The Tag keeps the scene's tag as a number, so RestorePictures can rebuild the picture
    // without asking the scene.
    b->Tag = QString::number(tag);
    vb::ApplyMousePointer(b);
}

void SceneView::ShowAll()
{
    for (int j = 1; j < static_cast<int>(places_.size()); ++j)
        show({Spot::Place, j});
    for (int i = 1; i < static_cast<int>(seats_.size()); ++i)
        show({Spot::Seat, i});
}

void SceneView::Clear()
{
    // A person still carried belongs to the old scene: its drop can't land in the new one.
    EndCarry();
    scene_.Clear();
    ShowAll();
}

void SceneView::SetUp(int rechenart, int zahl2, const std::function<bool(Spot)>& taken)
{
    EndCarry();
    scene_.SetUp(rechenart, zahl2, taken);
    ShowAll();
}

void SceneView::PickUp(Spot s)
{
    vb::PictureBox* b = box(s);
    if (!b || !scene_.CanDrag(s))
        return;
    dragSource_ = s.kind == Spot::Seat ? s.index : 0;
    vb::BeginDrag(b, [this](QWidget* source) { Refuse(source); });
    // The picture is kept before the box is repainted below; in the other order xtemp_ would hold
    // the empty picture and Refuse would bring back an empty spot.
    xtemp_->SetPicture(b->Picture());
    // The spot looks empty while its person is carried; its Tag still says taken.
    b->SetPicture(form_.Pic(s.kind == Spot::Seat ? SeatStem(s.index, false) : PlaceStem(false)));
}

void SceneView::Drop(Spot to, QWidget* source)
{
    vb::EndDrag();
    const Spot from = spotOf(source);
    // A refused move leaves the scene as it was, so only the source box needs its picture back.
    if (!scene_.Move(from, to)) {
        Refuse(source);
        return;
    }
    // Both spots are repainted from the scene; `from` still shows the empty picture PickUp gave
    // it.
    show(to);
    show(from);
}

void SceneView::Refuse(QWidget* source)
{
    vb::EndDrag();
    if (auto* b = qobject_cast<vb::PictureBox*>(source); b && spotOf(b).index != 0)
        b->SetPicture(xtemp_->Picture());
}

void SceneView::EndCarry()
{
    if (!vb::DragActive())
        return;
    // The source is read while the drag still runs; without a source there is no box to restore.
    QWidget* source = vb::DragSource();
    vb::EndDrag();
    if (source)
        Refuse(source);
}

void SceneView::RestorePictures()
{
    for (int j = 1; j < static_cast<int>(places_.size()); ++j)
        if (vb::PictureBox* b = places_[j])
            b->SetPicture(form_.Pic(PlaceStem(b->Tag.toInt() == PlaceTaken)));
    for (int i = 1; i < static_cast<int>(seats_.size()); ++i)
        if (vb::PictureBox* b = seats_[i])
            b->SetPicture(form_.Pic(SeatStem(i, b->Tag.toInt() == SeatTaken)));
}

}  // namespace frame
