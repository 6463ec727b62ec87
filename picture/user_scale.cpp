/*
 * Maps user coordinates linearly to pixel positions; the user edges stay fixed while across swaps
 * in another pixel extent.
 */
#include "picture/user_scale.h"

namespace vibrano {

UserScale::UserScale(double width, double height, double x1, double y1, double x2, double y2)
    : width_(width), height_(height), x1_(x1), y1_(y1), x2_(x2), y2_(y2) {}

UserScale UserScale::across(double width, double height) const {
    return {width, height, x1_, y1_, x2_, y2_};
}

PixelPoint UserScale::to_pixel(double x, double y) const {
    // With x1 = 0, x2 = 10 and width 200, x = 5 gives pixel 100; a y2 below y1 makes the divisor
    // negative, so larger y moves up.
    return {(x - x1_) * width_ / (x2_ - x1_), (y - y1_) * height_ / (y2_ - y1_)};
}

double UserScale::x_length(double units) const { return units * width_ / (x2_ - x1_); }

} // namespace vibrano
