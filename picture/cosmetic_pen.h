#pragma once
#include "picture/image.h"

#include <climits>

namespace vibrano {

// The square a pen of `width` pixels puts on pixel (x, y): width x width
// pixels, (width - 1) / 2 of them before it each way and the rest after.
PixelRect pen_square(int x, int y, int width);

// The pen of the drawings: one pixel wide, hard edged, in one colour. It steps
// along a line in 26.6 and 16.16 fixed point, one pixel a row or a column, the
// way the window's toolkit draws a thin pen, so that what it draws is the same
// pixel for pixel (the pictures drawn before this pen were drawn by the
// toolkit, and Graph.bmp must not change). Whatever falls outside the image
// is clipped. A wider pen (a zoomed picture's) puts a square of `width`
// pixels on each of those pixels, so its lines keep their ends and their
// steps, thicker.
class CosmeticPen {
public:
    CosmeticPen(Image& image, Pixel colour, int width = 1);

    // A line with both end pixels drawn; a line of no length is the one
    // pixel nearest to its point.
    void line(PixelPoint a, PixelPoint b);

    // A closed outline of cubic curves: curves[3k+1..3k+3] are the control
    // points and the end of the k-th curve, which starts at curves[3k]; the
    // last curve ends at curves[0]. The pixels where two curves meet are
    // drawn once, and no gap opens where the outline turns.
    void closed_curves(const PixelPoint* curves, int count);

private:
    enum Caps { no_caps = 0, cap_begin = 1, cap_end = 2 };
    enum Direction { none = 0, top_to_bottom = 1, bottom_to_top = 2, left_to_right = 4,
                     right_to_left = 8, vertical = 3, horizontal = 12 };
    struct Spot {
        int x = INT_MIN, y = INT_MIN;
    };

    bool clip(double& x1, double& y1, double& x2, double& y2);
    void stroke(double x1, double y1, double x2, double y2, int caps);
    void run_down(int x1, int y1, int x2, int y2, int caps); // more rows than columns
    void run_across(int x1, int y1, int x2, int y2, int caps);
    void remember_last(double x1, double y1, double x2, double y2);
    void cubic(PixelPoint s, PixelPoint c1, PixelPoint c2, PixelPoint e, int level);
    void plot(int x, int y);

    Image& image_;
    Pixel colour_;
    int width_;
    double xmin_, xmax_, ymin_, ymax_; // the clip in pixel coordinates, the pen's width beyond
    Spot last_;                        // the last pixel of the previous segment
    int last_direction_ = none;
    bool last_axis_aligned_ = false;
};

} // namespace vibrano
