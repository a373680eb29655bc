#pragma once
// Random choice of task numbers without repetition: no number comes again before all of the
// table have been shown, and never the same number twice in a row, not even across the point
// where the table starts over.
#include <array>

namespace frame {

struct TaskBag {
    int PoolSize = 0;                 // 2..44; numbers drawn are 1..PoolSize
    int RejectCount = 0;
    std::array<bool, 45> Used{};      // 1..44
    int TaskNumber = 0;               // last number drawn; survives a reset
};

void ResetTaskBag(TaskBag& bag);
// Draws the next number into bag.TaskNumber (and returns it).
int PickTask(TaskBag& bag);

}  // namespace frame
