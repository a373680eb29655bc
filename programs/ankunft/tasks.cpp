/*
 * Keeps the Ankunft scene as two 1-based Tag arrays with slot 0 unused. seat_ holds SeatEmpty or
 * SeatTaken, and place_ holds PlaceEmpty or PlaceTaken. Every move first checks its source with
 * CanDrag, and each accepted move sets one spot taken and another empty.
 */
#include "tasks.h"

namespace ankunft {

void Scene::Clear()
{
    seat_.fill(SeatEmpty);
    place_.fill(PlaceEmpty);
}

void Scene::Ausgangslage()
{
    for (int j = 1; j <= Places; ++j)
        place_[j] = PlaceTaken;
}

int Scene::Tag(Spot s) const
{
    // Index 0 or 11 gives -1, which matches neither taken value.
    if (s.index < 1 || s.index > (s.kind == Spot::Seat ? Seats : Places))
        return -1;
    return s.kind == Spot::Seat ? seat_[s.index] : place_[s.index];
}

bool Scene::CanDrag(Spot s) const
{
    return Tag(s) == (s.kind == Spot::Seat ? SeatTaken : PlaceTaken);
}

bool Scene::DropOnSeat(Spot from, int seat)
{
    if (seat < 1 || seat > Seats || seat_[seat] != SeatEmpty || !CanDrag(from))
        return false;
    seat_[seat] = SeatTaken;
    if (from.kind == Spot::Seat)
        seat_[from.index] = SeatEmpty;
    else
        place_[from.index] = PlaceEmpty;
    return true;
}

int Scene::DropOnPlatform(Spot from)
{
    if (from.kind != Spot::Seat || !CanDrag(from))
        return 0;
    // The first empty place gets the figure, whatever place the pointer was over.
    for (int j = 1; j <= Places; ++j) {
        if (place_[j] == PlaceEmpty) {
            place_[j] = PlaceTaken;
            seat_[from.index] = SeatEmpty;
            return j;
        }
    }
    return 0;
}

int Scene::Seated() const
{
    int n = 0;
    for (int i = 1; i <= Seats; ++i)
        n += seat_[i] == SeatTaken;
    return n;
}

int Scene::Waiting() const
{
    int n = 0;
    for (int j = 1; j <= Places; ++j)
        n += place_[j] == PlaceTaken;
    return n;
}

}  // namespace ankunft
