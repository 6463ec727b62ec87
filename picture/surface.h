#pragma once
#include "picture/surface_pixels.h"
#include "picture/user_scale.h"

#include <functional>
#include <optional>

namespace vibrano {

// A raster drawing surface with persistent drawing: every operation goes into
// an image of the surface's size, in the user coordinates set by set_scale.
// Whatever falls outside the image is clipped. The widget that shows the
// image hands in `on_change`, hears of each change through it, and asks for
// the changed rectangle with take_dirty().
//
// On a screen of more than one device pixel per logical pixel (the device
// pixel ratio), every operation is drawn a second time at the screen's own
// resolution, and that is the image the screen shows: lines one device pixel
// wide and a ball with a smooth edge, not the logical image enlarged. The
// logical image stays exactly what it is at a ratio of 1: SAVE writes it.
//
// A picture that many redraws start from is drawn once and kept as the
// backdrop: restoring it copies back only the pixels drawn on since, and only
// those count as changed.
//
// A redraw from scratch can be handed over with redraw_later(): it runs only
// when anything looks at the surface or draws on it, and a newer one replaces
// it unseen. Nobody can tell the difference, except by the CPU a run saves
// when it hands over a redraw of the strip every 2 ms step and the screen
// shows one every 16 ms.
// A part of the shown image, in its own pixels (not necessarily whole ones).
struct ShownArea {
    double left = 0, top = 0, width = 0, height = 0;
};

class Surface {
public:
    Surface(PixelSize size, Colour background, std::function<void()> on_change = {},
            double device_ratio = 1);

    void set_scale(double x1, double y1, double x2, double y2);
    void clear();
    void line(double x1, double y1, double x2, double y2, Colour colour);
    // A rectangle with these corners, outlined in `colour` and filled with the fill colour.
    void box(double x1, double y1, double x2, double y2, Colour colour);
    // A circle of radius r (x units), outlined in `colour`, filled with the fill colour.
    void circle(double x, double y, double r, Colour colour);
    void point(double x, double y, Colour colour);
    void set_fill_colour(Colour colour);

    // Keeps the image as it is now as the backdrop.
    void keep_backdrop();
    // Brings back the backdrop. False, with nothing changed, when there is
    // none: none kept yet, or one kept before set_scale or
    // set_device_ratio changed the pixels.
    bool restore_backdrop();

    // `drawing` must begin with clear() or a restore_backdrop() that succeeds:
    // it is a redraw from scratch.
    void redraw_later(std::function<void(Surface&)> drawing);

    // The screen's device pixels per logical pixel has changed (the window
    // moved to another screen, or was zoomed), or the width in device pixels
    // of the screen's lines, points and ball outline: what is drawn so far
    // shows enlarged until it is drawn again, sharp; at a ratio of 1 the
    // logical image shows as it is. A picture whose latest drawing was a
    // redraw handed over (the strip of a run) is drawn again at once, sharp.
    // The logical image keeps one-pixel lines and its pixels.
    void set_device_ratio(double ratio, int pen_width = 1);
    double device_ratio() const { return device_ratio_; }
    int pen_width() const { return pen_width_; }

    // The logical image: one pixel a logical pixel, whatever the device ratio.
    const Image& image() const;
    // What the screen shows: the image at the device ratio (the logical image
    // at a ratio of 1 or less), and the part of it that shows these logical pixels.
    const Image& shown_image() const;
    ShownArea shown_pixels(const PixelRect& logical) const;

    const UserScale& scale() const { return logical_.scale(); }
    // The logical pixels changed since the last call.
    PixelRect take_dirty();

private:
    template <class Drawing> void draw(const Drawing& drawing);
    void touched(const PixelRect& logical);
    // Anything but a handed-over redraw that draws or changes how the next
    // drawing draws: that redraw would no longer draw the picture again.
    void forget_latest_redraw();
    void settle() const;

    Colour background_;
    Colour fill_;
    double device_ratio_;
    int pen_width_ = 1;
    SurfacePixels logical_;
    std::optional<SurfacePixels> device_; // only on a screen finer than logical pixels
    PixelRect dirty_;
    std::function<void()> on_change_;
    // The latest redraw handed over, while nothing has been drawn over it,
    // and whether it is still to run.
    std::function<void(Surface&)> latest_redraw_;
    mutable bool pending_ = false;
    mutable bool redrawing_ = false; // a handed-over redraw is drawing
};

} // namespace vibrano
