// The thin layer under the window: twips, captions, user coordinates and the
// clipping of a drawing surface.
#include "picture/surface.h"
#include "picture/user_scale.h"
#include "screen/toolkit.h"
#include "window_test.h"

#include <QLabel>

namespace vibrano::test {
namespace {

// With no widget to ask, the conversion is expected to use 15 twips a pixel: 11160 twips give 744
// pixels, the strip's width at 96 dpi, and 744 pixels give 11160 twips back.
TEST(Twips, FifteenTwipsMakeOnePixelAt96Dpi) {
    EXPECT_EQ(toolkit::twips_to_pixels(15, nullptr), 1);
    EXPECT_EQ(toolkit::twips_to_pixels(11160, nullptr), 744);
    EXPECT_EQ(toolkit::pixels_to_twips(744, nullptr), 11160);

    QWidget w;
    // The widget's own conversion depends on the screen's logical dpi, so a screen at another dpi
    // skips these checks rather than failing them; at 96 dpi, 1440 twips (one inch) are 96 pixels.
    if (w.logicalDpiX() != 96) GTEST_SKIP() << "the screen has " << w.logicalDpiX() << " dpi";
    EXPECT_EQ(toolkit::twips_to_pixels(15, &w), 1);
    EXPECT_EQ(toolkit::twips_to_pixels(1440, &w), 96);
}

TEST(Caption, CarriageReturnStartsANewLine) {
    EXPECT_EQ(toolkit::caption("amplitude = 1.00 m\rvmax = 0.77 m/s"),
              QString("amplitude = 1.00 m\nvmax = 0.77 m/s"));
    EXPECT_EQ(toolkit::caption("one line"), QString("one line"));

    // A label shows the two words on two lines: twice as high as one word.
    QLabel one(toolkit::caption("RUN")), two(toolkit::caption("RUN\rSTOP"));
    // The integer product allows for line spacing: a one-line hint of 17 pixels asks the two-line
    // label for more than 25.
    EXPECT_GT(two.sizeHint().height(), one.sizeHint().height() * 3 / 2);
}

TEST(UserScale, GraphCoordinatesMapCentreAndCorners) {
    const QSize size(745, 201);
    // The graph's x runs from 0 at the left to 20 at the right over 745 pixels, and y from 500 at
    // the top to -500 at the bottom over 201 rows, so (10, 0) lands on half of each: 372.5 and
    // 100.5.
    const UserScale graph(size.width(), size.height(), 0, 500, 20, -500);
    EXPECT_EQ(as_qpointf(graph.to_pixel(10, 0)), QPointF(372.5, 100.5)); // the centre
    EXPECT_EQ(as_qpointf(graph.to_pixel(0, 500)), QPointF(0, 0));        // top left
    EXPECT_EQ(as_qpointf(graph.to_pixel(20, -500)), QPointF(745, 201));  // bottom right
    EXPECT_DOUBLE_EQ(graph.x_length(20), 745);

    // The strip's units: y upward, one unit a pixel.
    const UserScale strip(744, 144, -372, 72, 372, -72);
    EXPECT_EQ(as_qpointf(strip.to_pixel(0, 0)), QPointF(372, 72));
    EXPECT_EQ(as_qpointf(strip.to_pixel(-372, 72)), QPointF(0, 0));
    EXPECT_EQ(as_qpointf(strip.to_pixel(10, 11)), QPointF(382, 61));
}

// Whatever falls outside the surface is clipped without a trace.
TEST(Surface, DrawingOutsideLeavesTheImageUnchanged) {
    struct Case {
        const char* what;
        std::function<void(Surface&)> draw;
    };
    // x = 20 maps to pixel 745, one past the last column, and 500 is the top, so every case here
    // lies on or past an edge.
    const Case cases[] = {
        {"point at the right edge", [](Surface& s) { s.point(20, 0, as_colour(Qt::red)); }},
        {"point past the right edge", [](Surface& s) { s.point(20.5, 0, as_colour(Qt::red)); }},
        {"point above the top", [](Surface& s) { s.point(10, 600, as_colour(Qt::red)); }},
        {"point far out", [](Surface& s) { s.point(1e300, -1e300, as_colour(Qt::red)); }},
        {"marker past the span", [](Surface& s) { s.line(21, -500, 21, 500, as_colour(Qt::gray)); }},
        {"box past the right edge", [](Surface& s) { s.box(25, -100, 30, 100, as_colour(Qt::red)); }},
        {"circle past the right edge", [](Surface& s) { s.circle(30, 0, 5, as_colour(Qt::black)); }},
    };
    for (const Case& c : cases) {
        // Each case draws on a fresh surface, so nothing one case draws can change the next one's
        // comparison.
        Surface s(PixelSize{745, 201}, colours::white);
        s.set_scale(0, 500, 20, -500);
        const QImage before = as_qimage(s.image());
        c.draw(s);
        EXPECT_EQ(as_qimage(s.image()), before) << c.what;
    }
}

TEST(Surface, PointJustInsideTheRightEdgeIsDrawn) {
    Surface s(PixelSize{745, 201}, colours::white);
    s.set_scale(0, 500, 20, -500);
    // 19.99 maps to 19.99 × 745 / 20 ≈ 744.6, inside the last column, 744; y = 0 maps to 100.5,
    // which is row 100.
    s.point(19.99, 0, as_colour(Qt::red));
    EXPECT_EQ(as_qimage(s.image()).pixelColor(744, 100), red);
    EXPECT_EQ(count_colour(as_qimage(s.image()), red), 1);
}

} // namespace
} // namespace vibrano::test
