#pragma once
#include "picture/image.h"

#include <cstdint>
#include <vector>

namespace vibrano {

// A point in 26.6 fixed point pixel coordinates (64 to a pixel).
struct FixedPoint {
    std::int64_t x = 0, y = 0;
};

// Fills the inside of a closed polygon (its last point the same as its first)
// by the even-odd rule, clipped to the image: a pixel is filled when its
// centre is inside. The edges are stepped row by row in 16.16 fixed point
// as the window's toolkit steps them, so that a filled shape is the same
// pixel for pixel.
void fill_polygon(Image& image, const std::vector<FixedPoint>& polygon, Pixel colour);

} // namespace vibrano
