/*
 * Draws task numbers at random from 1..pool, marking each in Used until the pool is spent, then
 * starting over.
 */
#include "taskbag.h"

#include "app.h"

#include <algorithm>

namespace frame {

void ResetTaskBag(TaskBag& bag)
{
    bag.RejectCount = 0;
    bag.Used.fill(false);
}

int PickTask(TaskBag& bag)
{
    // PoolSize 0 draws from 1..2; 50 draws from 1..44.
    const int pool = std::clamp(bag.PoolSize, 2, 44);
    const int used = static_cast<int>(std::count(bag.Used.begin() + 1, bag.Used.end(), true));
    if (used >= pool)
        ResetTaskBag(bag);
    const int previous = bag.TaskNumber;
    bag.RejectCount = 0;
    for (;;) {
        bag.TaskNumber = 1 + static_cast<int>(vb::Rnd() * pool);
        if (bag.RejectCount > 66) {
            for (int n = 1; n <= 44; ++n) {
                if (!bag.Used[n]) {
                    bag.TaskNumber = n;
                    break;
                }
            }
        }
        if (bag.Used[bag.TaskNumber]) {
            ++bag.RejectCount;
            continue;
        }
        // Refusing the previous number counts no reject; after a reset it is the one number
        // refused.
        if (bag.TaskNumber == previous)
            continue;
        bag.Used[bag.TaskNumber] = true;
        return bag.TaskNumber;
    }
}

}  // namespace frame
