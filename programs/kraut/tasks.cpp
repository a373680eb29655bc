/*
 * Keeps one on-meadow flag per dandelion, indexed 1 to 11, and the vase count. Lifts and drops
 * move dandelions between them, so that between drags the dandelions off the meadow match the
 * count. A lift from the vase only lowers the count; which dandelion it stands for is chosen at
 * the drop.
 */
#include "tasks.h"

namespace kraut {

namespace {

bool carriable(int carried) { return carried >= FromVase && carried <= Flowers; }

}  // namespace

void Scene::Clear()
{
    // Index 0 is set as well, but nothing reads it.
    meadow_.fill(true);
    vase_ = 0;
}

int Scene::OffMeadow() const
{
    int n = 0;
    for (int k = 1; k <= Flowers; ++k)
        n += !meadow_[k];
    return n;
}

bool Scene::LiftFlower(int flower)
{
    if (!OnMeadow(flower))
        return false;
    meadow_[flower] = false;
    return true;
}

bool Scene::LiftFromVase(bool solved)
{
    if (solved || vase_ < 1)
        return false;
    --vase_;
    return true;
}

bool Scene::DropOnVase(int carried, bool solved)
{
    if (!carriable(carried))
        return false;
    if (carried == FromVase) {
        // It was lifted from this vase, so the count only returns to its old value and never
        // passes VaseFull.
        ++vase_;
        return false;
    }
    if (vase_ >= VaseFull || solved) {
        meadow_[carried] = true;
        return false;
    }
    ++vase_;
    return true;
}

void Scene::DropOnMeadow(int carried)
{
    if (!carriable(carried))
        return;
    if (carried != FromVase) {
        meadow_[carried] = true;
        return;
    }
    // The lowest number off the meadow goes home: with 7 put in before 3, dandelion 3 comes back.
    for (int k = 1; k <= Flowers; ++k) {
        if (!meadow_[k]) {
            meadow_[k] = true;
            return;
        }
    }
}

void Scene::DropElsewhere(int carried)
{
    if (!carriable(carried))
        return;
    if (carried == FromVase)
        ++vase_;
    else
        meadow_[carried] = true;
}

}  // namespace kraut
