#pragma once
// The tip of the brush pointers (Bahnsteig's colouring aid), in the 32x32 icon's pixels: the
// generator draws the brush with its bristles' end there, and the program makes it the
// pointer's hot spot.
namespace kq {

inline constexpr int BrushPointerSize = 32;
inline constexpr int BrushTipX = 1;
inline constexpr int BrushTipY = 29;

}  // namespace kq
