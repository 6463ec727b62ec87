#include "picture/cosmetic_pen.h"

#include <cmath>
#include <cstdlib>
#include <utility>

namespace vibrano {
namespace {

int to_26_6(double v) { return int(v * 64.); }

// x / y in 16.16 fixed point, x and y in 26.6.
int fixed_divide(int x, int y) {
    if (std::abs(x) > 0x7fff) return int((std::int64_t(x) * 65536) / y);
    return (x * 65536) / y;
}

int round_half_away(double v) { return int(v + std::copysign(0.5, v)); }

} // namespace

CosmeticPen::CosmeticPen(Image& image, Pixel colour, int width)
    : image_(image), colour_(colour), width_(width), xmin_(-width), xmax_(image.width() + width),
      ymin_(-width), ymax_(image.height() + width) {}

void CosmeticPen::plot(int x, int y) {
    if (width_ == 1) {
        if (image_.rect().contains(x, y)) image_.set_pixel(x, y, colour_);
        return;
    }
    image_.fill(pen_square(x, y, width_).intersected(image_.rect()), colour_);
}

PixelRect pen_square(int x, int y, int width) {
    const int before = (width - 1) / 2;
    return {x - before, y - before, width, width};
}

void CosmeticPen::line(PixelPoint a, PixelPoint b) {
    // The toolkit draws a line between two such points as a point.
    if (nearly_equal(a.x, b.x) && nearly_equal(a.y, b.y)) {
        plot(round_half_away(a.x), round_half_away(a.y));
        return;
    }
    last_.x = INT_MIN;
    stroke(a.x, a.y, b.x, b.y, cap_begin | cap_end);
}

void CosmeticPen::closed_curves(const PixelPoint* curves, int count) {
    last_ = Spot{};
    // The pixel the outline ends on, and its direction there, so that its
    // first segment neither draws that pixel again nor leaves a gap to it.
    const PixelPoint before_end = curves[3 * count - 1];
    remember_last(before_end.x, before_end.y, curves[0].x, curves[0].y);
    for (int k = 0; k < count; ++k) {
        const PixelPoint* c = curves + 3 * k;
        cubic(c[0], c[1], c[2], k + 1 == count ? curves[0] : c[3], 6);
    }
}

// A curve is halved until both control points lie within a quarter of the
// chord's length of it (or six times over), and each piece drawn as a line.
void CosmeticPen::cubic(PixelPoint s, PixelPoint c1, PixelPoint c2, PixelPoint e, int level) {
    if (level) {
        const double dx = s.x - e.x, dy = s.y - e.y;
        const double len = 0.25 * (std::fabs(dx) + std::fabs(dy));
        if (std::fabs(dx * (e.y - c1.y) - dy * (e.x - c1.x)) >= len ||
            std::fabs(dx * (e.y - c2.y) - dy * (e.x - c2.x)) >= len) {
            const auto half = [](double p, double q) { return (p + q) * 0.5; };
            const PixelPoint near_end{half(e.x, c2.x), half(e.y, c2.y)};
            const PixelPoint near_start{half(s.x, c1.x), half(s.y, c1.y)};
            const PixelPoint between{half(c2.x, c1.x), half(c2.y, c1.y)};
            const PixelPoint second_c1{half(near_end.x, between.x), half(near_end.y, between.y)};
            const PixelPoint first_c2{half(near_start.x, between.x), half(near_start.y, between.y)};
            const PixelPoint middle{half(second_c1.x, first_c2.x), half(second_c1.y, first_c2.y)};
            cubic(s, near_start, first_c2, middle, level - 1);
            cubic(middle, second_c1, near_end, e, level - 1);
            return;
        }
    }
    stroke(s.x, s.y, e.x, e.y, no_caps);
}

// Clipping is rough and in floating point, one pixel beyond the image, so that
// the fixed point arithmetic never overflows; the pixels outside are dropped
// one by one.
bool CosmeticPen::clip(double& x1, double& y1, double& x2, double& y2) {
    if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2))
        return true;
    if (x1 < xmin_) {
        if (x2 <= xmin_) return last_.x = INT_MIN, true;
        y1 += (y2 - y1) / (x2 - x1) * (xmin_ - x1);
        x1 = xmin_;
    } else if (x1 > xmax_) {
        if (x2 >= xmax_) return last_.x = INT_MIN, true;
        y1 += (y2 - y1) / (x2 - x1) * (xmax_ - x1);
        x1 = xmax_;
    }
    if (x2 < xmin_) {
        last_.x = INT_MIN;
        y2 += (y2 - y1) / (x2 - x1) * (xmin_ - x2);
        x2 = xmin_;
    } else if (x2 > xmax_) {
        last_.x = INT_MIN;
        y2 += (y2 - y1) / (x2 - x1) * (xmax_ - x2);
        x2 = xmax_;
    }
    if (y1 < ymin_) {
        if (y2 <= ymin_) return last_.x = INT_MIN, true;
        x1 += (x2 - x1) / (y2 - y1) * (ymin_ - y1);
        y1 = ymin_;
    } else if (y1 > ymax_) {
        if (y2 >= ymax_) return last_.x = INT_MIN, true;
        x1 += (x2 - x1) / (y2 - y1) * (ymax_ - y1);
        y1 = ymax_;
    }
    if (y2 < ymin_) {
        last_.x = INT_MIN;
        x2 += (x2 - x1) / (y2 - y1) * (ymin_ - y2);
        y2 = ymin_;
    } else if (y2 > ymax_) {
        last_.x = INT_MIN;
        x2 += (x2 - x1) / (y2 - y1) * (ymax_ - y2);
        y2 = ymax_;
    }
    return false;
}

void CosmeticPen::stroke(double rx1, double ry1, double rx2, double ry2, int caps) {
    if (clip(rx1, ry1, rx2, ry2)) return;
    const int x1 = to_26_6(rx1), y1 = to_26_6(ry1), x2 = to_26_6(rx2), y2 = to_26_6(ry2);
    if (std::abs(x2 - x1) < std::abs(y2 - y1))
        run_down(x1, y1, x2, y2, caps);
    else if (x2 != x1)
        run_across(y1, x1, y2, x2, caps);
}

namespace {

int swap_caps(int caps) { return ((caps & 1) << 1) | ((caps & 2) >> 1); }

} // namespace

// One pixel a row, from row (y1 + 32) >> 6 up to the one before (y2 + 32) >> 6;
// the column moves by the slope in 16.16 fixed point. A square cap reaches
// half a pixel beyond the end.
void CosmeticPen::run_down(int x1, int y1, int x2, int y2, int caps) {
    int dir = top_to_bottom;
    bool swapped = false;
    if (y1 > y2) {
        swapped = true;
        std::swap(y1, y2);
        std::swap(x1, x2);
        caps = swap_caps(caps);
        dir = bottom_to_top;
    }
    const int xinc = fixed_divide(x2 - x1, y2 - y1);
    int x = x1 * 1024;
    if ((last_direction_ ^ vertical) == dir) caps |= swapped ? cap_end : cap_begin;
    if (caps & cap_begin) {
        y1 -= 32;
        x -= xinc >> 1;
    }
    if (caps & cap_end) y2 += 32;

    int y = (y1 + 32) >> 6, ys = (y2 + 32) >> 6;
    if (y == ys) return;
    const int round = xinc > 0 ? 32 : 0;
    x += ((y * 64) + round - y1) * xinc >> 6;

    Spot first{x >> 16, y};
    Spot last{(x + (ys - y - 1) * xinc) >> 16, ys - 1};
    if (swapped) std::swap(first, last);
    const bool axis_aligned = std::abs(xinc) < (1 << 14);
    if (last_.x > INT_MIN) {
        if (first.x == last_.x && first.y == last_.y) {
            // The previous segment drew this pixel.
            if (swapped) {
                --ys;
            } else {
                ++y;
                x += xinc;
            }
        } else if (last_direction_ != dir &&
                   ((axis_aligned && last_axis_aligned_ && last_.x != first.x &&
                     last_.y != first.y) ||
                    std::abs(last_.x - first.x) > 1 || std::abs(last_.y - first.y) > 1)) {
            // A gap at a turn: one more pixel closes it.
            if (swapped) {
                ++ys;
            } else {
                --y;
                x -= xinc;
            }
        }
    }
    last_direction_ = dir;
    last_axis_aligned_ = axis_aligned;
    do {
        plot(x >> 16, y);
        x += xinc;
    } while (++y < ys);
    last_ = last;
}

// As run_down with the axes exchanged: the arguments are (y1, x1, y2, x2).
void CosmeticPen::run_across(int y1, int x1, int y2, int x2, int caps) {
    int dir = left_to_right;
    bool swapped = false;
    if (x1 > x2) {
        swapped = true;
        std::swap(x1, x2);
        std::swap(y1, y2);
        caps = swap_caps(caps);
        dir = right_to_left;
    }
    const int yinc = fixed_divide(y2 - y1, x2 - x1);
    int y = y1 * 1024;
    if ((last_direction_ ^ horizontal) == dir) caps |= swapped ? cap_end : cap_begin;
    if (caps & cap_begin) {
        x1 -= 32;
        y -= yinc >> 1;
    }
    if (caps & cap_end) x2 += 32;

    int x = (x1 + 32) >> 6, xs = (x2 + 32) >> 6;
    if (x == xs) return;
    const int round = yinc > 0 ? 32 : 0;
    y += ((x * 64) + round - x1) * yinc >> 6;

    Spot first{x, y >> 16};
    Spot last{xs - 1, (y + (xs - x - 1) * yinc) >> 16};
    if (swapped) std::swap(first, last);
    const bool axis_aligned = std::abs(yinc) < (1 << 14);
    if (last_.x > INT_MIN) {
        if (first.x == last_.x && first.y == last_.y) {
            if (swapped) {
                --xs;
            } else {
                ++x;
                y += yinc;
            }
        } else if (last_direction_ != dir &&
                   ((axis_aligned && last_axis_aligned_ && last_.x != first.x &&
                     last_.y != first.y) ||
                    std::abs(last_.x - first.x) > 1 || std::abs(last_.y - first.y) > 1)) {
            if (swapped) {
                ++xs;
            } else {
                --x;
                y -= yinc;
            }
        }
    }
    last_direction_ = dir;
    last_axis_aligned_ = axis_aligned;
    do {
        plot(x, y >> 16);
        y += yinc;
    } while (++x < xs);
    last_ = last;
}

// Where the segment from (x1, y1) to (x2, y2) would end and in which
// direction, without drawing it.
void CosmeticPen::remember_last(double rx1, double ry1, double rx2, double ry2) {
    last_ = Spot{};
    if (clip(rx1, ry1, rx2, ry2)) return;
    int x1 = to_26_6(rx1), y1 = to_26_6(ry1), x2 = to_26_6(rx2), y2 = to_26_6(ry2);
    if (std::abs(x2 - x1) < std::abs(y2 - y1)) {
        const bool swapped = y1 > y2;
        if (swapped) {
            std::swap(y1, y2);
            std::swap(x1, x2);
        }
        const int xinc = fixed_divide(x2 - x1, y2 - y1);
        int x = x1 * 1024;
        const int y = (y1 + 32) >> 6, ys = (y2 + 32) >> 6;
        if (y == ys) return;
        x += ((y * 64) + (xinc > 0 ? 32 : 0) - y1) * xinc >> 6;
        last_ = swapped ? Spot{x >> 16, y} : Spot{(x + (ys - y - 1) * xinc) >> 16, ys - 1};
        last_direction_ = swapped ? bottom_to_top : top_to_bottom;
        last_axis_aligned_ = std::abs(xinc) < (1 << 14);
    } else {
        if (x1 == x2) return;
        const bool swapped = x1 > x2;
        if (swapped) {
            std::swap(x1, x2);
            std::swap(y1, y2);
        }
        const int yinc = fixed_divide(y2 - y1, x2 - x1);
        int y = y1 * 1024;
        const int x = (x1 + 32) >> 6, xs = (x2 + 32) >> 6;
        if (x == xs) return;
        y += ((x * 64) + (yinc > 0 ? 32 : 0) - x1) * yinc >> 6;
        last_ = swapped ? Spot{x, y >> 16} : Spot{xs - 1, (y + (xs - x - 1) * yinc) >> 16};
        last_direction_ = swapped ? right_to_left : left_to_right;
        last_axis_aligned_ = std::abs(yinc) < (1 << 14);
    }
}

} // namespace vibrano
