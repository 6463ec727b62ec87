#pragma once
// What a view must repaint after a drawing: the pixels that differ between
// the image before it and after it.
#include <QImage>
#include <QRect>

namespace vibrano::test {

// The smallest rectangle that holds every pixel that differs between two
// images of one size and format; empty when none does.
inline QRect changed_pixels(const QImage& before, const QImage& after) {
    QRect changed;
    const int width = before.width();
    for (int y = 0; y < before.height(); ++y) {
        const auto* was = reinterpret_cast<const QRgb*>(before.constScanLine(y));
        const auto* is = reinterpret_cast<const QRgb*>(after.constScanLine(y));
        for (int x = 0; x < width; ++x)
            if (was[x] != is[x]) changed |= QRect(x, y, 1, 1);
    }
    return changed;
}

} // namespace vibrano::test
