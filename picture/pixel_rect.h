#pragma once

namespace vibrano {

// A point in pixel coordinates: pixel (i, j) covers [i, i+1) x [j, j+1).
struct PixelPoint {
    double x = 0, y = 0;
};

// Two coordinates the same but for the last bits of a double (relatively
// 1e-12, or both within 1e-12 of 0): the toolkit's rule for points that are
// the same, which decides how it draws a line or a circle.
bool nearly_equal(double a, double b);

// A picture's size in whole pixels.
struct PixelSize {
    int width = 0, height = 0;
    friend bool operator==(const PixelSize&, const PixelSize&) = default;
};

// A rectangle of whole pixels: `width` x `height` pixels from (left, top).
// Empty when either is 0 or less; the union of an empty one and another is
// the other.
struct PixelRect {
    int left = 0, top = 0, width = 0, height = 0;

    // The rectangle from pixel (x1, y1) to pixel (x2, y2), both included.
    static PixelRect spanning(int x1, int y1, int x2, int y2);

    int right() const { return left + width - 1; }   // the last column inside
    int bottom() const { return top + height - 1; }  // the last row inside
    bool empty() const { return width <= 0 || height <= 0; }
    bool contains(int x, int y) const;

    PixelRect united(const PixelRect& other) const;
    PixelRect intersected(const PixelRect& other) const;

    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

} // namespace vibrano
