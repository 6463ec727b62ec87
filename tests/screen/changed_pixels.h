#pragma once
// What a view must repaint after a drawing: the pixels that differ between
// the image before it and after it.
#include "image_view.h"
#include "picture/surface.h"

#include <QImage>
#include <QRect>
#include <gtest/gtest.h>

#include <functional>
#include <string>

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

// Draws draw(s, a) for a across the graph's 20 s, each time checking that
// the logical pixels the surface reports as changed hold every pixel of the
// shown image that changed.
inline void expect_repaints_what_it_changes(Surface& s,
                                            const std::function<void(Surface&, double)>& draw,
                                            const std::string& where) {
    for (double a = 0.01; a < 20; a += 0.77) {
        as_qrect(s.take_dirty());
        const QImage before = as_qimage(s.shown_image()).copy();
        draw(s, a);
        const QRect changed = changed_pixels(before, as_qimage(s.shown_image()));
        const QRectF repainted = as_qrectf(s.shown_pixels(s.take_dirty()));
        EXPECT_TRUE(changed.isEmpty() || repainted.contains(QRectF(changed))) << where << ", " << a;
    }
}

} // namespace vibrano::test
