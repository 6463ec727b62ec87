#pragma once
#include "picture/cosmetic_pen.h"
#include "picture/image.h"

namespace vibrano {

// A circle of `radius` pixels about `centre`, filled with `fill` and outlined
// one pixel wide in `outline`, hard edged and clipped to the image, the same
// pixel for pixel as the window's toolkit draws it: a circle whose bounding
// square lies on whole pixels by the midpoint rule, any other as four cubic
// curves, filled by their flattened outline and then outlined by the pen.
// A wider outline (`outline_width` pixels) grows inwards: the circle filled
// with the outline's colour, then one smaller by the width less one pixel,
// filled and outlined as above, so the ball keeps its size and a sharp edge.
void draw_circle(Image& image, PixelPoint centre, double radius, Pixel outline, Pixel fill,
                 int outline_width = 1);

} // namespace vibrano
