// The strip keeps its tube and track and redraws only the ball. Its pixels must
// stay those of the strip drawn whole, band over band, wherever the ball is,
// wherever it was before, at every size the screen's dpi gives the strip and
// at every device pixel ratio the screen draws it at.
#include "image_view.h"
#include "changed_pixels.h"
#include "picture/strip.h"
#include "picture/surface.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace vibrano {
namespace {

using test::as_colour;
using test::as_qimage;
using test::as_qrect;
using test::as_qrectf;
using test::changed_pixels;

const QColor background(240, 240, 240);
const QSize sizes[] = {{744, 144}, {930, 180}, {1116, 216}}; // 96, 120 and 144 dpi

struct Place {
    double px, py;
};

// Centre, edges, fractions, a ball cut by an edge or just off it, and far out.
const Place places[] = {
    {0, 0},     {372, 0},      {-372, 0},      {0.5, 0},  {-0.5, 0},    {186.3, 0}, {-371.7, 0},
    {0.1, 0.7}, {12.25, -3.5}, {380, 0},       {-380, 0}, {391.5, 0},   {392, 0},   {-392.5, 0},
    {393, 0},   {0, 80},       {0, -91.9},     {0, 92.5}, {-600, 0},    {1e4, 0},   {-1e6, 0},
    {1e30, 0},  {-1e300, 0},   {1e300, 1e300}, {0, 1e9},  {300, -1e20}, {-1e9, 60},
};

// A strip `half` units wide each way: the window's, or another.
Surface strip_surface(QSize size, int half = strip_half, qreal ratio = 1) {
    Surface s(test::pixel_size(size), test::as_colour(background), {}, ratio);
    s.set_scale(-half, 72, half, -72);
    return s;
}

// The strip drawn whole, as it always was: 146 bands, each 3 units high and
// 1 unit further out than the one it covers, then the track and the ball; as
// the screen shows it.
QImage drawn_whole(QSize size, Place ball, int half = strip_half, qreal ratio = 1) {
    Surface s = strip_surface(size, half, ratio);
    s.clear();
    for (int i = 0; i <= 72; ++i) {
        const QColor colour(255 - 3 * i, 255 - 3 * i, 255);
        s.set_fill_colour(as_colour(colour));
        s.box(-372, i, 372, i + 3, as_colour(colour));
        s.box(-372, -i, 372, -(i + 3), as_colour(colour));
    }
    s.set_fill_colour(as_colour(QColor(255, 0, 0)));
    s.line(-372, 0, 372, 0, as_colour(Qt::black));
    s.circle(float(ball.px), float(ball.py), 20, as_colour(Qt::black));
    return as_qimage(s.shown_image());
}

// Pixels that differ, by count and the first of them.
testing::AssertionResult same_pixels(const QImage& seen, const QImage& expected) {
    if (seen == expected) return testing::AssertionSuccess();
    if (seen.size() != expected.size()) return testing::AssertionFailure() << "the sizes differ";
    int differ = 0;
    QPoint first;
    for (int y = 0; y < seen.height(); ++y)
        for (int x = 0; x < seen.width(); ++x)
            if (seen.pixel(x, y) != expected.pixel(x, y) && differ++ == 0) first = QPoint(x, y);
    return testing::AssertionFailure()
           << differ << " pixels differ, the first at (" << first.x() << ", " << first.y() << ")";
}

std::string where(QSize size, Place ball, qreal ratio = 1) {
    std::ostringstream text;
    text << size.width() << " x " << size.height() << " at ratio " << ratio << ", ball at "
         << ball.px << ", " << ball.py;
    return text.str();
}

TEST(StripRedraw, AFirstRedrawIsTheStripDrawnWhole) {
    for (QSize size : sizes)
        for (Place ball : places) {
            Surface s = strip_surface(size);
            draw_strip(s, ball.px, ball.py);
            EXPECT_TRUE(same_pixels(as_qimage(s.image()), drawn_whole(size, ball))) << where(size, ball);
        }
}

TEST(StripRedraw, LeavesNothingOfTheBallsEarlierPlaces) {
    // Every place after every other: forwards, then backwards.
    std::vector<Place> order(std::begin(places), std::end(places));
    order.insert(order.end(), order.rbegin(), order.rend());
    for (QSize size : sizes) {
        Surface s = strip_surface(size);
        for (Place ball : order) {
            draw_strip(s, ball.px, ball.py);
            EXPECT_TRUE(same_pixels(as_qimage(s.image()), drawn_whole(size, ball))) << where(size, ball);
        }
    }
}

TEST(StripRedraw, LeavesNothingOfWhatWasDrawnOverIt) {
    const std::function<void(Surface&)> scribbles[] = {
        [](Surface& s) { s.point(-300, 40, as_colour(Qt::green)); },
        [](Surface& s) { s.line(-372, 72, 372, -72, as_colour(Qt::green)); },
        [](Surface& s) { s.set_fill_colour(as_colour(Qt::yellow)), s.box(100, 10, 200, -30, as_colour(Qt::green)); },
        [](Surface& s) { s.clear(); },
    };
    for (const auto& scribble : scribbles) {
        Surface s = strip_surface(sizes[0]);
        draw_strip(s, 0, 0);
        scribble(s);
        draw_strip(s, 50.5, 0);
        EXPECT_TRUE(same_pixels(as_qimage(s.image()), drawn_whole(sizes[0], {50.5, 0})));
    }
}

TEST(StripRedraw, FollowsANewScale) {
    Surface s = strip_surface(sizes[0]);
    draw_strip(s, 10, 0);
    s.set_scale(-500, 72, 500, -72);
    draw_strip(s, 10, 0);
    EXPECT_TRUE(same_pixels(as_qimage(s.image()), drawn_whole(sizes[0], {10, 0}, 500)));
}

TEST(StripRedraw, ReportsAsChangedWhatChangedAndLittleMore) {
    // The view repaints only the changed rectangle: it must hold every pixel
    // that changed, yet a ball that moves a little must not cost the whole strip.
    const QSize size = sizes[0];
    Surface s = strip_surface(size);
    draw_strip(s, -372, 0);
    EXPECT_EQ(as_qrect(s.take_dirty()), QRect(QPoint(0, 0), size));
    for (Place ball : places) {
        const QImage before = as_qimage(s.image()).copy();
        draw_strip(s, ball.px, ball.py);
        const QRect changed = changed_pixels(before, as_qimage(s.image()));
        const QRect dirty = as_qrect(s.take_dirty());
        EXPECT_TRUE(dirty.contains(changed) || changed.isEmpty()) << where(size, ball);
    }
    // The ball is 40 pixels across; it moves 3 and may touch a pixel round itself.
    draw_strip(s, 0, 0);
    as_qrect(s.take_dirty());
    draw_strip(s, 3, 0);
    const QRect dirty = as_qrect(s.take_dirty());
    EXPECT_LE(dirty.width(), 40 + 3 + 4);
    EXPECT_LE(dirty.height(), 40 + 4);
}

TEST(StripRedraw, KeepsItsBackdropAtTheScreensResolution) {
    // A finer screen keeps a backdrop of its own pixels: the ball's earlier
    // places must vanish there too, every changed device pixel must lie in the
    // logical rectangle the view repaints, which must stay small, and the
    // logical image must stay that of a ratio of 1. Ratios of 1.5 split logical pixels between
    // device ones.
    std::vector<Place> order(std::begin(places), std::end(places));
    order.insert(order.end(), order.rbegin(), order.rend());
    const QSize size = sizes[0];
    for (qreal ratio : {2.0, 1.5, 3.0}) {
        Surface s = strip_surface(size, strip_half, ratio);
        for (Place ball : order) {
            const QImage before = as_qimage(s.shown_image()).copy();
            draw_strip(s, ball.px, ball.py);
            EXPECT_TRUE(same_pixels(as_qimage(s.shown_image()), drawn_whole(size, ball, strip_half, ratio)))
                << where(size, ball, ratio);
            EXPECT_TRUE(same_pixels(as_qimage(s.image()), drawn_whole(size, ball)))
                << "logical, " << where(size, ball, ratio);
            const QRect changed = changed_pixels(before, as_qimage(s.shown_image()));
            const QRectF repainted = as_qrectf(s.shown_pixels(s.take_dirty()));
            EXPECT_TRUE(changed.isEmpty() || repainted.contains(QRectF(changed)))
                << where(size, ball, ratio);
        }
        // A ball that moves a little still costs the view little of the strip.
        draw_strip(s, 0, 0);
        as_qrect(s.take_dirty());
        draw_strip(s, 3, 0);
        const QRect dirty = as_qrect(s.take_dirty());
        EXPECT_LE(dirty.width(), 40 + 3 + 4) << "at ratio " << ratio;
        EXPECT_LE(dirty.height(), 40 + 4) << "at ratio " << ratio;
    }
}

} // namespace
} // namespace vibrano
