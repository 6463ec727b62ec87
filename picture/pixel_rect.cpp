/*
 * Implements pixel rectangle arithmetic and the near-equality test for coordinates. Rectangles are
 * built through spanning from inclusive corners, and united and intersected let an empty rectangle
 * contribute nothing.
 */
#include "picture/pixel_rect.h"

#include <algorithm>
#include <cmath>

namespace vibrano {

bool nearly_equal(double a, double b) {
    if (a == 0 || b == 0) return std::fabs(a - b) <= 1e-12;
    // A relative test away from zero: a = 1, b = 1 + 1e-13 gives 1e-13 * 1e12 = 0.1, which is at
    // most 1, so they count as equal.
    return std::fabs(a - b) * 1e12 <= std::min(std::fabs(a), std::fabs(b));
}


PixelRect PixelRect::spanning(int x1, int y1, int x2, int y2) {
    // Inclusive corners: (2, 3) to (2, 3) is one pixel, and x2 < x1 gives a width of 0 or less, an
    // empty rectangle.
    return {x1, y1, x2 - x1 + 1, y2 - y1 + 1};
}

bool PixelRect::contains(int x, int y) const {
    return !empty() && x >= left && x <= right() && y >= top && y <= bottom();
}

PixelRect PixelRect::united(const PixelRect& other) const {
    if (other.empty()) return *this;
    if (empty()) return other;
    return spanning(std::min(left, other.left), std::min(top, other.top),
                    std::max(right(), other.right()), std::max(bottom(), other.bottom()));
}

PixelRect PixelRect::intersected(const PixelRect& other) const {
    const PixelRect common =
        spanning(std::max(left, other.left), std::max(top, other.top),
                 std::min(right(), other.right()), std::min(bottom(), other.bottom()));
    // Disjoint rectangles yield a non-positive width or height; returning the default rectangle
    // makes every empty result compare equal.
    return common.empty() ? PixelRect{} : common;
}

} // namespace vibrano
