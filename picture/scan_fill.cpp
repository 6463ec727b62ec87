#include "picture/scan_fill.h"

#include <algorithm>

namespace vibrano {
namespace {

using Fixed = std::int64_t; // 16.16
constexpr Fixed one = 65536;

// An edge over the rows top..bottom: x at the centre of row `top`, moving by
// `delta` a row; winding +1 going down, -1 going up.
struct Edge {
    Fixed x, delta;
    int top, bottom, winding;
};

class EdgeList {
public:
    EdgeList(int top, int bottom, int width)
        : top_(top), bottom_(bottom), left_(0), right_(Fixed(width) * one) {}

    void add(FixedPoint a, FixedPoint b);
    const std::vector<Edge>& edges() const { return edges_; }

private:
    bool clip(Fixed& x, int& top, int& bottom, Fixed slope, Fixed edge, int winding);

    int top_, bottom_;
    Fixed left_, right_;
    std::vector<Edge> edges_;
};

// The rows whose centres an edge crosses; the edge's x at each row's centre.
void EdgeList::add(FixedPoint a, FixedPoint b) {
    int winding = 1;
    if (a.y > b.y) {
        std::swap(a, b);
        winding = -1;
    }
    int top = std::max(top_, int((a.y + 32) >> 6));
    int bottom = std::min(bottom_, int((b.y - 32) >> 6));
    if (top > bottom) return;
    const Fixed a_x = one / 2 + a.x * 1024;
    if (b.x == a.x) {
        edges_.push_back({std::clamp(a_x, left_, right_), 0, top, bottom, winding});
        return;
    }
    const double slope = double(b.x - a.x) / double(b.y - a.y);
    const Fixed slope_fixed = Fixed(slope * 65536.);
    Fixed x = a_x + ((slope_fixed * (Fixed(top) * one + one / 2 - a.y * 1024)) >> 16);
    if (clip(x, top, bottom, slope_fixed, left_, winding)) return;
    if (clip(x, top, bottom, slope_fixed, right_, winding)) return;
    edges_.push_back({x, slope_fixed, top, bottom, winding});
}

// An edge beyond the left or right side of the image is moved onto it, a
// vertical edge there for the rows it is outside. True when nothing of the
// edge is left inside.
bool EdgeList::clip(Fixed& x, int& top, int& bottom, Fixed slope, Fixed edge, int winding) {
    const bool right = edge == right_;
    if (x == edge) {
        if ((slope > 0) ^ right) return false;
        edges_.push_back({edge, 0, top, bottom, winding});
        return true;
    }
    const Fixed last = x + slope * (bottom - top);
    if (last == edge) {
        if ((slope < 0) ^ right) return false;
        edges_.push_back({edge, 0, top, bottom, winding});
        return true;
    }
    if ((last < edge) ^ (x < edge)) {
        const Fixed rows = Fixed(double(edge - x) / (double(slope) * (1. / 65536.)));
        if ((x < edge) ^ right) {
            // the top part is outside
            const int height = int((rows + 1) >> 16);
            const int middle = top + height;
            edges_.push_back({edge, 0, top, middle, winding});
            if (middle == bottom) return true;
            x += slope * (height + 1);
            top = middle + 1;
        } else {
            // the bottom part is outside
            const int height = int(rows >> 16);
            const int middle = top + height;
            if (middle != bottom) {
                edges_.push_back({edge, 0, middle + 1, bottom, winding});
                bottom = middle;
            }
        }
        return false;
    }
    if ((x < edge) ^ right) {
        edges_.push_back({edge, 0, top, bottom, winding});
        return true;
    }
    return false;
}

} // namespace

void fill_polygon(Image& image, const std::vector<FixedPoint>& polygon, Pixel colour) {
    if (polygon.size() < 3 || image.is_null()) return;
    std::int64_t min_y = polygon[0].y, max_y = polygon[0].y;
    for (const FixedPoint& p : polygon) {
        min_y = std::min(min_y, p.y);
        max_y = std::max(max_y, p.y);
    }
    const int top = std::max(0, int((min_y + 32) >> 6));
    const int bottom = std::min(image.height() - 1, int((max_y - 32) >> 6));
    if (top > bottom) return;

    EdgeList list(top, bottom, image.width());
    for (std::size_t i = 0; i + 1 < polygon.size(); ++i) list.add(polygon[i], polygon[i + 1]);

    struct Crossing {
        int x, winding;
    };
    std::vector<Crossing> row;
    for (int y = top; y <= bottom; ++y) {
        row.clear();
        for (const Edge& e : list.edges())
            if (e.top <= y && y <= e.bottom)
                row.push_back({int((e.x + e.delta * (y - e.top)) >> 16), e.winding});
        std::sort(row.begin(), row.end(),
                  [](const Crossing& a, const Crossing& b) { return a.x < b.x; });
        int x = 0, winding = 0;
        for (const Crossing& c : row) {
            if (winding & 1) image.fill(PixelRect{x, y, c.x - x, 1}, colour);
            x = c.x;
            winding += c.winding;
        }
    }
}

} // namespace vibrano
