#pragma once
// How the worksheets turn a screen picture's pixels into centimetres on paper.
namespace kq {

// Centimetres on paper for one pixel of a screen picture (about 96 pixels an inch), as the
// worksheets place seats and flowers.
inline constexpr double CmPerScreenPixel = 0.02645836734694;

}  // namespace kq
