#pragma once
#include "picture/pixel_rect.h"

namespace vibrano {

// A drawing surface's user coordinates: the left edge is x1, the right x2,
// the top y1 and the bottom y2, linear in between (y2 < y1 points y upward).
// Maps user units to pixel positions across an image `width` x `height`
// pixels (not necessarily whole ones); pixel (i, j) covers [i, i+1) x [j, j+1).
class UserScale {
public:
    UserScale(double width, double height, double x1, double y1, double x2, double y2);

    // The same user coordinates across another extent: the surface drawn at
    // another pixel density.
    UserScale across(double width, double height) const;

    PixelPoint to_pixel(double x, double y) const;
    double x_length(double units) const; // a length along x, in pixels

private:
    double width_, height_;
    double x1_, y1_, x2_, y2_;
};

} // namespace vibrano
