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
// A drawing that starts with clear() can be handed over with redraw_later(): it
// runs only when anything looks at the surface or draws on it, and a newer
// one replaces it unseen. Nobody can tell the difference, except by the CPU
// a run saves when it redraws the strip every 2 ms and the screen shows it
// every 16.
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

    // `drawing` must begin with clear(): it is a redraw from scratch.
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
    std::function<void()> on_change_;
    mutable std::function<void(Surface&)> pending_;
};

} // namespace vibrano
