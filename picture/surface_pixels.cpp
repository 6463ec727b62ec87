/*
 * SurfacePixels holds one density's image, a UserScale mapping user units onto it, a backdrop, and
 * the rectangle drawn on since the backdrop was kept. Each drawing converts user coordinates
 * through scale_ and snaps them to whole pixels before drawing. It then passes the affected
 * rectangle through touched, which clips it to the image and grows since_backdrop_. That way
 * restore_backdrop copies back only that area. set_scale and forget_backdrop discard the backdrop,
 * and has_backdrop then reports none.
 */
#include "picture/surface_pixels.h"

#include "picture/cosmetic_pen.h"
#include "picture/ellipse.h"

#include <algorithm>
#include <cmath>

namespace vibrano {
namespace {

// Far outside any surface, yet safe for the pen's fixed point arithmetic.
constexpr double far_out = 30000;

// Clamping before floor keeps the int conversion in range for huge inputs; 2.7 gives pixel 2 and
// -0.3 gives pixel -1.
int pixel_of(double p) { return int(std::floor(std::clamp(p, -far_out, far_out))); }

// The pixels whose centres lie in [a, b): a box's edges on whole pixels.
int first_pixel(double a) { return int(std::ceil(std::clamp(a, -far_out, far_out) - 0.5)); }

// The extent in this density's pixels, possibly fractional: 301 logical pixels at 1.5 span 451.5.
double extent_of(int logical, double ratio) { return logical * ratio; }

// Whole pixels: the last one may hold only part of a logical pixel.
int pixels_of(int logical, double ratio) { return int(std::ceil(extent_of(logical, ratio))); }

} // namespace

SurfacePixels::SurfacePixels(PixelSize logical_size, double ratio, Colour background,
                             int pen_width)
    : logical_size_(logical_size), ratio_(ratio), pen_width_(pen_width),
      image_(pixels_of(logical_size.width, ratio), pixels_of(logical_size.height, ratio),
             background),
      scale_(extent_of(logical_size.width, ratio), extent_of(logical_size.height, ratio), 0, 0,
             logical_size.width, logical_size.height) {}

SurfacePixels SurfacePixels::at_ratio(double ratio, int pen_width) const {
    // The background colour does not matter: the image is replaced by the enlarged copy right
    // after.
    SurfacePixels other(logical_size_, ratio, colours::black, pen_width);
    other.image_ = image_.scaled(other.image_.width(), other.image_.height());
    other.scale_ = scale_.across(extent_of(logical_size_.width, ratio),
                                 extent_of(logical_size_.height, ratio));
    return other;
}

void SurfacePixels::set_scale(double x1, double y1, double x2, double y2) {
    scale_ = UserScale(extent_of(logical_size_.width, ratio_),
                       extent_of(logical_size_.height, ratio_), x1, y1, x2, y2);
    // A backdrop made under the old mapping would restore pixels that no longer match, so it is
    // dropped.
    backdrop_ = Image();
}

void SurfacePixels::keep_backdrop() {
    backdrop_ = image_;
    // Nothing is drawn on yet, so an immediate restore copies nothing.
    since_backdrop_ = PixelRect();
}

PixelRect SurfacePixels::restore_backdrop() {
    // Only the area drawn on since is copied back; resetting it means a second restore copies and
    // reports nothing.
    image_.copy_from(backdrop_, since_backdrop_);
    const PixelRect restored = since_backdrop_;
    since_backdrop_ = PixelRect();
    return restored;
}

PixelRect SurfacePixels::clear(Colour background) {
    image_.fill(background.pixel());
    return touched(image_.rect());
}

PixelRect SurfacePixels::line(double x1, double y1, double x2, double y2, Colour colour) {
    const PixelPoint a = scale_.to_pixel(x1, y1), b = scale_.to_pixel(x2, y2);
    // Both ends are snapped to whole pixel coordinates before the pen draws between them.
    const int ax = pixel_of(a.x), ay = pixel_of(a.y), bx = pixel_of(b.x), by = pixel_of(b.y);
    CosmeticPen(image_, colour.pixel(), pen_width_)
        .line({double(ax), double(ay)}, {double(bx), double(by)});
    // Both end pixels' pen squares, whichever way the line runs.
    return touched(pen_square(std::min(ax, bx), std::min(ay, by), pen_width_)
                       .united(pen_square(std::max(ax, bx), std::max(ay, by), pen_width_)));
}

PixelRect SurfacePixels::box(double x1, double y1, double x2, double y2, Colour colour,
                             Colour fill) {
    const PixelPoint a = scale_.to_pixel(x1, y1), b = scale_.to_pixel(x2, y2);
    // first_pixel picks pixels whose centres lie in [a, b): from 1.2 to 4.6, left = ceil(0.7) = 1
    // and right = ceil(4.1) = 5, so pixels 1 to 4 are inside.
    const int left = first_pixel(std::min(a.x, b.x)), right = first_pixel(std::max(a.x, b.x));
    const int top = first_pixel(std::min(a.y, b.y)), bottom = first_pixel(std::max(a.y, b.y));
    const PixelRect box =
        PixelRect::spanning(left, top, right - 1, bottom - 1).intersected(image_.rect());
    // A box that covers no pixel centre, or lies off the image, changes nothing.
    if (box.empty()) return {};
    // Outline and fill share the colour wherever this program draws a box, so
    // it is filled row by row.
    image_.fill(box, colour.pixel());
    // The outline is drawn by filling the whole box in its colour; the inside is refilled only
    // when the fill differs and at least one pixel lies inside the border.
    if (fill != colour && box.width > 2 && box.height > 2)
        image_.fill({box.left + 1, box.top + 1, box.width - 2, box.height - 2}, fill.pixel());
    return touched(box);
}

PixelRect SurfacePixels::circle(double x, double y, double r, Colour colour, Colour fill) {
    const PixelPoint c = scale_.to_pixel(x, y);
    // The radius is given in x units; fabs keeps it positive when the x axis runs right to left.
    const double radius = std::fabs(scale_.x_length(r));
    const double left = c.x - radius, top = c.y - radius, right = c.x + radius,
                 bottom = c.y + radius;
    // Nothing of it within a pixel of the image: nothing to draw.
    if (!(right > -1 && left < image_.width() + 1 && bottom > -1 && top < image_.height() + 1))
        return {};
    draw_circle(image_, c, radius, colour.pixel(), fill.pixel(), pen_width_);
    return touched(PixelRect::spanning(int(std::floor(left)) - 1, int(std::floor(top)) - 1,
                                       int(std::ceil(right)), int(std::ceil(bottom))));
}

PixelRect SurfacePixels::point(double x, double y, Colour colour) {
    const PixelPoint a = scale_.to_pixel(x, y);
    const int i = pixel_of(a.x), j = pixel_of(a.y);
    // With a wider pen a point is the pen's square, clipped; otherwise a single pixel, only when
    // it lies on the image.
    if (pen_width_ > 1) {
        const PixelRect square = pen_square(i, j, pen_width_).intersected(image_.rect());
        image_.fill(square, colour.pixel());
        return touched(square);
    }
    if (!image_.rect().contains(i, j)) return {};
    image_.set_pixel(i, j, colour.pixel());
    return touched({i, j, 1, 1});
}

PixelRect SurfacePixels::to_logical(const PixelRect& own) const {
    if (ratio_ == 1 || own.empty()) return own;
    // Floor and ceil count partly covered logical pixels: own pixels 3 to 5 at ratio 2 give
    // logical left 1 and right ceil(6 / 2) = 3, width 2.
    const int left = int(std::floor(own.left / ratio_)), top = int(std::floor(own.top / ratio_));
    const int right = int(std::ceil((own.left + own.width) / ratio_)),
              bottom = int(std::ceil((own.top + own.height) / ratio_));
    return {left, top, right - left, bottom - top};
}

PixelRect SurfacePixels::touched(const PixelRect& pixels) {
    // A rectangle wholly off the image becomes the empty default, which united then ignores.
    const PixelRect on_image = pixels.intersected(image_.rect());
    since_backdrop_ = since_backdrop_.united(on_image);
    return on_image;
}

} // namespace vibrano
