#pragma once
#include "picture/image.h"
#include "picture/surface.h"

#include <QColor>
#include <QImage>
#include <QRect>

namespace vibrano::test {

// A picture's pixels as a QImage of their own, for the tests to compare and
// keep while the picture is drawn on.
inline QImage as_qimage(const Image& image) {
    return QImage(image.bits(), image.width(), image.height(), image.bytes_per_line(),
                  QImage::Format_RGB32)
        .copy();
}

// The picture types in Qt's terms, for the tests' assertions.
inline QRect as_qrect(const PixelRect& r) { return r.empty() ? QRect() : QRect(r.left, r.top, r.width, r.height); }
inline QRectF as_qrectf(const ShownArea& a) { return QRectF(a.left, a.top, a.width, a.height); }
inline QPointF as_qpointf(PixelPoint p) { return {p.x, p.y}; }
inline QSize size_of(const Image& image) { return {image.width(), image.height()}; }
inline PixelSize pixel_size(QSize size) { return {size.width(), size.height()}; }
inline Colour as_colour(const QColor& c) {
    return {std::uint8_t(c.red()), std::uint8_t(c.green()), std::uint8_t(c.blue())};
}

} // namespace vibrano::test
