#pragma once
// The bus scene in the picture boxes of a main form: every seat and standing place shows the
// picture, Tag, pointer and frame of its state ("M3"/"B3" for seat 3 taken or empty, "Mrot"/
// "Mleer" for a place), a person is carried with the mouse from one to another, and a drop the
// rules refuse, or one that no control takes, sends it back where it was picked up.
#include "busscene.h"
#include "controls.h"

#include <span>
#include <vector>

namespace frame {

class MathForm;

class SceneView {
public:
    // The boxes are indexed by seat and place number (index 0 unused); a seat the build does
    // not have is nullptr. `xtemp` keeps the picture of the person being carried.
    SceneView(MathForm& form, BusScene& scene);
    void Attach(std::span<vb::PictureBox* const> seats, std::span<vb::PictureBox* const> places,
                vb::PictureBox* xtemp);

    BusScene& Scene() { return scene_; }

    // Picture stems of seat i (its number within its bus) and of a standing place.
    static QString SeatStem(int i, bool taken);
    static QString PlaceStem(bool taken);
    // The picture files of the scene in the chosen picture set: the bus, each of `seats` empty
    // and taken, a standing place empty and taken, a carried person and the hand.
    static QStringList Pictures(const QString& busStem, std::span<const int> seats);
    // The cursor of a carried person, in the low- or high-colour set.
    static QString CarriedPicture();

    // An empty scene; a person still carried goes home first.
    void Clear();
    // The scene of a new task (BusScene::SetUp), shown.
    void SetUp(int rechenart, int zahl2, const std::function<bool(Spot)>& taken);
    void ShowAll();

    // MouseDown on a spot: a person there is lifted and carried.
    void PickUp(Spot s);
    // DragDrop on a spot: the person moves there, or goes home when the rules refuse.
    void Drop(Spot to, QWidget* source);
    // DragDrop on anything else: the person goes back where it was picked up.
    void Refuse(QWidget* source);
    // Ends a drag still running; the carried person goes home.
    void EndCarry();
    // Where the person being carried (or carried last) came from: 0 a place, n seat n.
    int DragSource() const { return dragSource_; }

    // Every seat and place shows the screen picture of its Tag again (after a print borrowed
    // the boxes for its own pictures).
    void RestorePictures();

private:
    vb::PictureBox* box(Spot s) const;
    Spot spotOf(QWidget* w) const;
    void show(Spot s);

    MathForm& form_;
    BusScene& scene_;
    std::vector<vb::PictureBox*> seats_;
    std::vector<vb::PictureBox*> places_;
    vb::PictureBox* xtemp_ = nullptr;
    int dragSource_ = 0;
};

}  // namespace frame
