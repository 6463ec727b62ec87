#pragma once
#include "screen/user_scale.h"

#include <QColor>
#include <QImage>
#include <QRect>

#include <functional>

namespace vibrano {

// A raster drawing surface with persistent drawing: every operation goes into
// an image of the surface's size, in the user coordinates set by set_scale.
// Whatever falls outside the image is clipped. The widget that shows the
// image hands in `on_change`, hears of each change through it, and asks for
// the changed rectangle with take_dirty().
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
class Surface {
public:
    Surface(QSize size, QColor background, std::function<void()> on_change = {});

    void set_scale(double x1, double y1, double x2, double y2);
    void clear();
    void line(double x1, double y1, double x2, double y2, QColor colour);
    // A rectangle with these corners, outlined in `colour` and filled with the fill colour.
    void box(double x1, double y1, double x2, double y2, QColor colour);
    // A circle of radius r (x units), outlined in `colour`, filled with the fill colour.
    void circle(double x, double y, double r, QColor colour);
    void point(double x, double y, QColor colour);
    void set_fill_colour(QColor colour);

    // Keeps the image as it is now as the backdrop.
    void keep_backdrop();
    // Brings back the backdrop. False, with nothing changed, when there is
    // none: none kept yet, or one kept before set_scale changed the units.
    bool restore_backdrop();

    // `drawing` must begin with clear() or a restore_backdrop() that succeeds:
    // it is a redraw from scratch.
    void redraw_later(std::function<void(Surface&)> drawing);

    const QImage& image() const;
    const UserScale& scale() const { return scale_; }
    QRect take_dirty();

private:
    void touched(const QRect& pixels);
    void settle() const;

    QImage image_;
    QColor background_;
    QColor fill_;
    UserScale scale_;
    QRect dirty_;
    QImage backdrop_;
    QRect since_backdrop_; // the pixels drawn on since the backdrop was kept
    std::function<void()> on_change_;
    mutable std::function<void(Surface&)> pending_;
};

} // namespace vibrano
