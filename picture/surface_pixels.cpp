#include "picture/surface_pixels.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace vibrano {
namespace {

// Far outside any surface, yet safe for the rasteriser's integer arithmetic.
constexpr double far_out = 30000;

int pixel_of(double p) { return int(std::floor(std::clamp(p, -far_out, far_out))); }

// The pixels whose centres lie in [a, b): a box's edges on whole pixels.
int first_pixel(double a) { return int(std::ceil(std::clamp(a, -far_out, far_out) - 0.5)); }

void fill_rows(QImage& image, const QRect& box, QRgb colour) {
    for (int y = box.top(); y <= box.bottom(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        std::fill(row + box.left(), row + box.right() + 1, colour);
    }
}

void copy_rows(const QImage& from, QImage& to, const QRect& box) {
    for (int y = box.top(); y <= box.bottom(); ++y) {
        const auto* source = reinterpret_cast<const QRgb*>(from.constScanLine(y));
        std::copy(source + box.left(), source + box.right() + 1,
                  reinterpret_cast<QRgb*>(to.scanLine(y)) + box.left());
    }
}

QSizeF extent_of(QSize logical_size, qreal ratio) { return QSizeF(logical_size) * ratio; }

// Whole pixels: the last one may hold only part of a logical pixel.
QSize pixels_of(QSize logical_size, qreal ratio) {
    const QSizeF extent = extent_of(logical_size, ratio);
    return {int(std::ceil(extent.width())), int(std::ceil(extent.height()))};
}

} // namespace

SurfacePixels::SurfacePixels(QSize logical_size, qreal ratio, QColor background)
    : logical_size_(logical_size), ratio_(ratio),
      image_(pixels_of(logical_size, ratio), QImage::Format_RGB32),
      scale_(extent_of(logical_size, ratio), 0, 0, logical_size.width(), logical_size.height()) {
    image_.fill(background);
}

SurfacePixels SurfacePixels::at_ratio(qreal ratio) const {
    SurfacePixels other(logical_size_, ratio, Qt::black);
    other.image_ =
        image_.scaled(other.image_.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
    other.scale_ = scale_.across(extent_of(logical_size_, ratio));
    return other;
}

void SurfacePixels::set_scale(double x1, double y1, double x2, double y2) {
    scale_ = UserScale(extent_of(logical_size_, ratio_), x1, y1, x2, y2);
    backdrop_ = QImage();
}

void SurfacePixels::keep_backdrop() {
    backdrop_ = image_.copy();
    since_backdrop_ = QRect();
}

QRect SurfacePixels::restore_backdrop() {
    copy_rows(backdrop_, image_, since_backdrop_);
    const QRect restored = since_backdrop_;
    since_backdrop_ = QRect();
    return restored;
}

QRect SurfacePixels::clear(QColor background) {
    image_.fill(background);
    return touched(image_.rect());
}

QRect SurfacePixels::line(double x1, double y1, double x2, double y2, QColor colour) {
    const QPointF a = scale_.to_pixel(x1, y1), b = scale_.to_pixel(x2, y2);
    const QPoint pa(pixel_of(a.x()), pixel_of(a.y())), pb(pixel_of(b.x()), pixel_of(b.y()));
    QPainter p(&image_);
    p.setPen(QPen(colour, 0));
    p.drawLine(pa, pb);
    // Both end pixels, whichever way the line runs (QRect::normalized would
    // leave out the first row or column of a line drawn up or to the left).
    return touched(QRect(pa, QSize(1, 1)) | QRect(pb, QSize(1, 1)));
}

QRect SurfacePixels::box(double x1, double y1, double x2, double y2, QColor colour, QColor fill) {
    const QPointF a = scale_.to_pixel(x1, y1), b = scale_.to_pixel(x2, y2);
    const int left = first_pixel(std::min(a.x(), b.x())),
              right = first_pixel(std::max(a.x(), b.x()));
    const int top = first_pixel(std::min(a.y(), b.y())),
              bottom = first_pixel(std::max(a.y(), b.y()));
    const QRect box = QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)) & image_.rect();
    if (box.isEmpty()) return {};
    // Outline and fill share the colour wherever this program draws a box, so
    // it is filled row by row.
    fill_rows(image_, box, colour.rgb());
    if (fill != colour && box.width() > 2 && box.height() > 2)
        fill_rows(image_, box.adjusted(1, 1, -1, -1), fill.rgb());
    return touched(box);
}

QRect SurfacePixels::circle(double x, double y, double r, QColor colour, QColor fill) {
    const QPointF c = scale_.to_pixel(x, y);
    const double radius = std::fabs(scale_.x_length(r));
    const QRectF bounds(c.x() - radius, c.y() - radius, 2 * radius, 2 * radius);
    if (!bounds.intersects(QRectF(image_.rect().adjusted(-1, -1, 1, 1)))) return {};
    QPainter p(&image_);
    p.setPen(QPen(colour, 0));
    p.setBrush(fill);
    p.drawEllipse(c, radius, radius);
    return touched(bounds.toAlignedRect().adjusted(-1, -1, 1, 1));
}

QRect SurfacePixels::point(double x, double y, QColor colour) {
    const QPointF a = scale_.to_pixel(x, y);
    const int i = pixel_of(a.x()), j = pixel_of(a.y());
    if (!image_.rect().contains(i, j)) return {};
    image_.setPixel(i, j, colour.rgb());
    return touched(QRect(i, j, 1, 1));
}

QRect SurfacePixels::to_logical(const QRect& own) const {
    if (ratio_ == 1 || own.isEmpty()) return own;
    return QRectF(own.x() / ratio_, own.y() / ratio_, own.width() / ratio_, own.height() / ratio_)
        .toAlignedRect();
}

QRect SurfacePixels::touched(const QRect& pixels) {
    const QRect on_image = pixels & image_.rect();
    since_backdrop_ |= on_image;
    return on_image;
}

} // namespace vibrano
