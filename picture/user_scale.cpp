#include "picture/user_scale.h"

namespace vibrano {

UserScale::UserScale(QSizeF pixels, double x1, double y1, double x2, double y2)
    : size_(pixels), x1_(x1), y1_(y1), x2_(x2), y2_(y2) {}

UserScale UserScale::across(QSizeF pixels) const { return {pixels, x1_, y1_, x2_, y2_}; }

QPointF UserScale::to_pixel(double x, double y) const {
    return {(x - x1_) * size_.width() / (x2_ - x1_), (y - y1_) * size_.height() / (y2_ - y1_)};
}

double UserScale::x_length(double units) const { return units * size_.width() / (x2_ - x1_); }

} // namespace vibrano
