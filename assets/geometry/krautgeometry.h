#pragma once
// Kraut's meadow, the eleven dandelions standing on it and the vase, in screen pixels. The
// generator draws each dandelion at its size, the form sets it at its place in the meadow and
// the worksheet prints it there: all three read the numbers from here.
#include "paperscale.h"

namespace kq {

struct FlowerPlace {
    int left;      // in the meadow
    int top;
    int width;     // the dandelion picture
    int height;
};

inline constexpr int MeadowWidth = 402;
inline constexpr int MeadowHeight = 262;
inline constexpr int Dandelions = 11;
// Flower n (1..11) at index n - 1.
inline constexpr FlowerPlace DandelionPlace[Dandelions] = {
    {352, 120, 33, 33}, {328, 16, 33, 41}, {8, 80, 41, 41},   {96, 64, 33, 57},
    {104, 160, 33, 33}, {144, 32, 33, 41}, {176, 168, 33, 41}, {312, 208, 33, 33},
    {256, 144, 33, 33}, {352, 64, 33, 33}, {160, 72, 33, 41}};
// The vase holding 0 to 6 dandelions: it fills its box on the form.
inline constexpr int VaseWidth = 122;
inline constexpr int VaseHeight = 122;

constexpr bool FlowersStayInTheMeadow()
{
    for (const FlowerPlace& f : DandelionPlace)
        if (f.left < 0 || f.top < 0 || f.left + f.width > MeadowWidth || f.top + f.height > MeadowHeight)
            return false;
    return true;
}
static_assert(FlowersStayInTheMeadow());

}  // namespace kq
