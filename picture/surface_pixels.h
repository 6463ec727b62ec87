#pragma once
#include "picture/user_scale.h"

#include <QColor>
#include <QImage>
#include <QRect>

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
class SurfacePixels {
public:
    SurfacePixels(QSize logical_size, qreal ratio, QColor background);

    // The same drawing at another density, its pixels enlarged (coarse until
    // drawn again), without a backdrop.
    SurfacePixels at_ratio(qreal ratio) const;

    void set_scale(double x1, double y1, double x2, double y2);
    QRect clear(QColor background);
    QRect line(double x1, double y1, double x2, double y2, QColor colour);
    QRect box(double x1, double y1, double x2, double y2, QColor colour, QColor fill);
    QRect circle(double x, double y, double r, QColor colour, QColor fill);
    QRect point(double x, double y, QColor colour);

    void keep_backdrop();
    bool has_backdrop() const { return !backdrop_.isNull(); }
    void forget_backdrop() { backdrop_ = QImage(); }
    // Copies back the pixels drawn on since the backdrop was kept.
    QRect restore_backdrop();

    // The logical pixels that hold these of its own.
    QRect to_logical(const QRect& own) const;

    const QImage& image() const { return image_; }
    const UserScale& scale() const { return scale_; }
    qreal ratio() const { return ratio_; }

private:
    QRect touched(const QRect& pixels);

    QSize logical_size_;
    qreal ratio_;
    QImage image_;
    UserScale scale_;
    QImage backdrop_;
    QRect since_backdrop_; // the pixels drawn on since the backdrop was kept
};

} // namespace vibrano
