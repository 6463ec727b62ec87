#include "picture/ellipse.h"

#include "picture/scan_fill.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace vibrano {
namespace {

// The control points' distance from the ends, a fraction of the radius, for a
// quarter circle drawn as one cubic curve.
constexpr double kappa = 0.5522847498;

// The bounding box of the circle: left, top, width, height.
struct Box {
    double x, y, w, h;
};

// One row of the midpoint circle: the outline spans and the fill between
// them, mirrored above and below the centre. (x, y) is relative to the
// centre, `length` pixels of outline going right from it.
void mirrored_row(Image& image, int x, int y, int length, int left, int top, int width, int height,
                  Pixel outline, Pixel fill) {
    if (length == 0) return;
    const int mid_x = left + (width + 1) / 2, mid_y = top + (height + 1) / 2;
    x += mid_x;
    y = mid_y - y;
    const int left_x = mid_x + (mid_x - x) - (length - 1) - (width & 1);
    const int left_length = std::min(length, x - left_x);
    const int lower_y = mid_y + (mid_y - y) - (height & 1);
    const bool one_row = y >= lower_y;
    if (left_x + left_length < x) {
        const int fill_x = left_x + left_length - 1;
        const int fill_length = std::max(0, x - fill_x);
        image.fill(PixelRect{fill_x, y, fill_length, 1}, fill);
        if (!one_row) image.fill(PixelRect{fill_x, lower_y, fill_length, 1}, fill);
    }
    image.fill(PixelRect{left_x, y, left_length, 1}, outline);
    image.fill(PixelRect{x, y, length, 1}, outline);
    if (!one_row) {
        image.fill(PixelRect{left_x, lower_y, left_length, 1}, outline);
        image.fill(PixelRect{x, lower_y, length, 1}, outline);
    }
}

// The midpoint circle (an ellipse in general) in the box of whole pixels.
void midpoint_circle(Image& image, int left, int top, int width, int height, Pixel outline,
                     Pixel fill) {
    const double a = double(width) / 2, b = double(height) / 2;
    double d = b * b - (a * a * b) + 0.25 * a * a;
    int x = 0, y = (height + 1) / 2, start_x = x;
    const auto row = [&](int rx, int ry, int length) {
        mirrored_row(image, rx, ry, length, left, top, width, height, outline, fill);
    };
    while (a * a * (2 * y - 1) > 2 * b * b * (x + 1)) {
        if (d < 0) {
            d += b * b * (2 * x + 3);
            ++x;
        } else {
            d += b * b * (2 * x + 3) + a * a * (-2 * y + 2);
            row(start_x, y, x - start_x + 1);
            start_x = ++x;
            --y;
        }
    }
    row(start_x, y, x - start_x + 1);
    d = b * b * (x + 0.5) * (x + 0.5) + a * a * ((y - 1) * (y - 1) - b * b);
    const int min_y = height & 1;
    while (y > min_y) {
        if (d < 0) {
            d += b * b * (2 * x + 2) + a * a * (-2 * y + 3);
            ++x;
        } else {
            d += a * a * (-2 * y + 3);
        }
        --y;
        row(x, y, 1);
    }
}

// The four quarters as cubic curves, clockwise on the screen from the right
// end of the horizontal diameter: 12 points, each curve starting where the
// one before ended (the first at the last curve's end, the point before [0]).
std::array<PixelPoint, 12> quarter_curves(const Box& r) {
    const double x = r.x, y = r.y, w = r.w, h = r.h;
    const double w2 = w / 2, w2k = w2 * kappa, h2 = h / 2, h2k = h2 * kappa;
    return {{{x + w, y + h2},
             {x + w, y + h2 + h2k}, {x + w2 + w2k, y + h}, {x + w2, y + h},
             {x + w2 - w2k, y + h}, {x, y + h2 + h2k}, {x, y + h2},
             {x, y + h2 - h2k}, {x + w2 - w2k, y}, {x + w2, y},
             {x + w2 + w2k, y}, {x + w, y + h2 - h2k}}};
}

// A cubic curve as the line segments of its halvings, until each piece's
// control points lie close enough to its chord; the end points are appended.
void flatten(PixelPoint p1, PixelPoint p2, PixelPoint p3, PixelPoint p4, int level,
             std::vector<PixelPoint>& points) {
    const double y4y1 = p4.y - p1.y, x4x1 = p4.x - p1.x;
    double l = std::fabs(x4x1) + std::fabs(y4y1), d;
    if (l > 1.) {
        d = std::fabs(x4x1 * (p1.y - p2.y) - y4y1 * (p1.x - p2.x)) +
            std::fabs(x4x1 * (p1.y - p3.y) - y4y1 * (p1.x - p3.x));
    } else {
        d = std::fabs(p1.x - p2.x) + std::fabs(p1.y - p2.y) + std::fabs(p1.x - p3.x) +
            std::fabs(p1.y - p3.y);
        l = 1.;
    }
    if (d < 0.25 * l || level == 0) {
        points.push_back(p4);
        return;
    }
    const auto half = [](PixelPoint a, PixelPoint b) {
        return PixelPoint{(a.x + b.x) * .5, (a.y + b.y) * .5};
    };
    const PixelPoint c = half(p2, p3);
    const PixelPoint first2 = half(p1, p2), second3 = half(p3, p4);
    const PixelPoint first3 = half(first2, c), second2 = half(second3, c);
    const PixelPoint middle = half(first3, second2);
    flatten(p1, first2, first3, middle, level - 1, points);
    flatten(middle, second2, second3, p4, level - 1, points);
}

std::int64_t to_26_6(double v) {
    return std::int64_t(int(v * 64 + std::copysign(0.5, v * 64)));
}

void curved_circle(Image& image, const Box& box, Pixel outline, Pixel fill) {
    const std::array<PixelPoint, 12> curves = quarter_curves(box);
    std::vector<PixelPoint> flat{curves[0]};
    for (int k = 0; k < 4; ++k) {
        const PixelPoint end = k == 3 ? curves[0] : curves[3 * k + 3];
        flatten(flat.back(), curves[3 * k + 1], curves[3 * k + 2], end, 9, flat);
    }
    std::vector<FixedPoint> polygon;
    polygon.reserve(flat.size());
    for (const PixelPoint& p : flat) polygon.push_back({to_26_6(p.x), to_26_6(p.y)});
    fill_polygon(image, polygon, fill);
    CosmeticPen(image, outline).closed_curves(curves.data(), 4);
}

} // namespace

void draw_circle(Image& image, PixelPoint centre, double radius, Pixel outline, Pixel fill,
                 int outline_width) {
    if (outline_width > 1 && radius > outline_width) {
        draw_circle(image, centre, radius, outline, outline);
        draw_circle(image, centre, radius - (outline_width - 1), outline, fill);
        return;
    }
    const Box box{centre.x - radius, centre.y - radius, 2 * radius, 2 * radius};
    if (!(box.w > 0) || !(box.w < (1 << 24))) return;
    const int left = int(box.x), top = int(box.y);
    const int width = int(box.x + box.w) - left, height = int(box.y + box.h) - top;
    if (nearly_equal(box.x, left) && nearly_equal(box.y, top) && nearly_equal(box.w, width) &&
        nearly_equal(box.h, height))
        midpoint_circle(image, left, top, width, height, outline, fill);
    else
        curved_circle(image, box, outline, fill);
}

} // namespace vibrano
