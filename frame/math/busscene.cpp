/*
 * Keeps the bus scene's tags in two fixed arrays indexed from 1, with slot 0 unused, and checks
 * every hand move against the task's operation. SetUp fills the tags from the caller's predicate
 * and stores the operation and the second number. Accepts judges a move, and Move applies it and
 * counts down how many persons may still get off.
 */
#include "busscene.h"

#include <algorithm>

namespace frame {

BusScene::BusScene(SceneRules rules) : rules_(rules)
{
    // Clamping keeps every loop bound inside the arrays of MaxSeats+1 and MaxPlaces+1 entries;
    // seats 25 becomes 20.
    rules_.seats = std::clamp(rules_.seats, 0, SceneRules::MaxSeats);
    rules_.places = std::clamp(rules_.places, 0, SceneRules::MaxPlaces);
    Clear();
}

void BusScene::Clear()
{
    seat_.fill(SeatEmpty);
    place_.fill(PlaceEmpty);
    zahl2_ = 0;   // no framed places until the next task
    left_ = 0;
}

void BusScene::SetUp(int rechenart, int zahl2, const std::function<bool(Spot)>& taken)
{
    Clear();
    for (int i = 1; i <= rules_.seats; ++i)
        seat_[i] = taken({Spot::Seat, i}) ? SeatTaken : SeatEmpty;
    for (int j = 1; j <= rules_.places; ++j)
        place_[j] = taken({Spot::Place, j}) ? PlaceTaken : PlaceEmpty;
    rechenart_ = rechenart;
    zahl2_ = zahl2;
    left_ = zahl2;
}

int BusScene::Persons() const
{
    int n = 0;
    for (int i = 1; i <= rules_.seats; ++i)
        n += seat_[i] == SeatTaken;
    for (int j = 1; j <= rules_.places; ++j)
        n += place_[j] == PlaceTaken;
    return n;
}

bool BusScene::valid(Spot s) const
{
    // Index 0 never passes, so CanDrag's short-circuit keeps Tag's at() within the configured
    // range.
    return s.index >= 1 && s.index <= (s.kind == Spot::Seat ? rules_.seats : rules_.places);
}

bool BusScene::CanDrag(Spot from) const
{
    return valid(from) && Tag(from) == (from.kind == Spot::Seat ? SeatTaken : PlaceTaken);
}

bool BusScene::Accepts(Spot from, Spot to) const
{
    if (!CanDrag(from) || !valid(to))
        return false;
    const bool standing = from.kind == Spot::Place;
    if (to.kind == Spot::Seat)
        return seat_[to.index] == SeatEmpty && (!standing || rechenart_ == Addition);
    if (place_[to.index] != PlaceEmpty)
        return false;
    // Framed is true only in subtraction, so with framedPlacesOnly a subtraction allows places
    // 1..zahl2 alone.
    const bool placeAllowed = !rules_.framedPlacesOnly || rechenart_ == Addition || Framed(to.index);
    if (standing)
        return placeAllowed;
    // With zahl2 3, after three persons get off left_ is 0 and further seat-to-place moves are
    // refused.
    return rechenart_ == Subtraction && left_ > 0 && placeAllowed;
}

bool BusScene::Move(Spot from, Spot to)
{
    if (!Accepts(from, to))
        return false;
    if (from.kind == Spot::Seat) {
        seat_[from.index] = SeatEmpty;
        // Only a seat-to-place move uses up left_; moving along the platform does not.
        if (to.kind == Spot::Place)
            --left_;
    } else {
        place_[from.index] = PlaceEmpty;
    }
    if (to.kind == Spot::Seat)
        seat_[to.index] = SeatTaken;
    else
        place_[to.index] = PlaceTaken;
    return true;
}

}  // namespace frame
