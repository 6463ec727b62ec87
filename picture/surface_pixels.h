#pragma once
#include "picture/colour.h"
#include "picture/image.h"
#include "picture/user_scale.h"

namespace vibrano {

// A Surface's drawing at one pixel density: an image `ratio` of its own
// pixels to a logical pixel each way, the surface's user units mapped across
// it, and the backdrop kept from it. Every density follows the same pixel
// rules in its own pixels: a line is one pixel wide, a box's edges and a
// point fall on whole pixels. So the logical image is the same whatever
// other densities are drawn beside it, and a finer one is sharp, not a
// coarse one enlarged.
//
// Each drawing returns the pixels it changed, in its own pixels, clipped to
// the image.
//
// A zoomed picture's lines, points and ball outline are drawn `pen_width`
// pixels wide, so that they keep their weight on a larger panel.
class SurfacePixels {
public:
    SurfacePixels(PixelSize logical_size, double ratio, Colour background, int pen_width = 1);

    // The same drawing at another density and pen, its pixels enlarged
    // (coarse until drawn again), without a backdrop.
    SurfacePixels at_ratio(double ratio, int pen_width) const;

    void set_scale(double x1, double y1, double x2, double y2);
    PixelRect clear(Colour background);
    PixelRect line(double x1, double y1, double x2, double y2, Colour colour);
    PixelRect box(double x1, double y1, double x2, double y2, Colour colour, Colour fill);
    PixelRect circle(double x, double y, double r, Colour colour, Colour fill);
    PixelRect point(double x, double y, Colour colour);

    void keep_backdrop();
    bool has_backdrop() const { return !backdrop_.is_null(); }
    void forget_backdrop() { backdrop_ = Image(); }
    // Copies back the pixels drawn on since the backdrop was kept.
    PixelRect restore_backdrop();

    // The logical pixels that hold these of its own.
    PixelRect to_logical(const PixelRect& own) const;

    const Image& image() const { return image_; }
    const UserScale& scale() const { return scale_; }
    double ratio() const { return ratio_; }
    int pen_width() const { return pen_width_; }

private:
    PixelRect touched(const PixelRect& pixels);

    PixelSize logical_size_;
    double ratio_;
    int pen_width_;
    Image image_;
    UserScale scale_;
    Image backdrop_;
    PixelRect since_backdrop_; // the pixels drawn on since the backdrop was kept
};

} // namespace vibrano
