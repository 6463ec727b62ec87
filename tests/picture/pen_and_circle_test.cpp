// The pen, the circle and the enlargement draw what Qt's painter drew before
// them, pixel for pixel, for the lines and circles this program draws: the
// graph's axis and turning-point markers and the strip's track (lines across
// or down, ending on whole pixels, often far beyond the image), the ball (a
// circle of 20 strip units at any place along the strip, at any screen
// resolution and device pixel ratio), and more besides.
#include "image_view.h"
#include "picture/cosmetic_pen.h"
#include "picture/ellipse.h"

#include <QPainter>
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <utility>
#include <vector>

namespace vibrano::test {
namespace {

constexpr Colour paper{255, 255, 255}, ink{100, 100, 100}, fill{255, 0, 0};

QImage painted_line(int width, int height, QPoint a, QPoint b) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(255, 255, 255));
    QPainter p(&image);
    p.setPen(QPen(QColor(100, 100, 100), 0));
    p.drawLine(a, b);
    return image;
}

QImage painted_circle(int width, int height, QPointF centre, double radius) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(255, 255, 255));
    QPainter p(&image);
    p.setPen(QPen(QColor(100, 100, 100), 0));
    p.setBrush(QColor(255, 0, 0));
    p.drawEllipse(centre, radius, radius);
    return image;
}

::testing::AssertionResult same_line(int width, int height, QPoint a, QPoint b) {
    Image image(width, height, paper);
    CosmeticPen(image, ink.pixel()).line({double(a.x()), double(a.y())}, {double(b.x()), double(b.y())});
    if (as_qimage(image) == painted_line(width, height, a, b)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "line from (" << a.x() << ", " << a.y() << ") to ("
                                         << b.x() << ", " << b.y() << ") on " << width << " x "
                                         << height;
}

::testing::AssertionResult same_circle(int width, int height, QPointF centre, double radius) {
    Image image(width, height, paper);
    draw_circle(image, {centre.x(), centre.y()}, radius, ink.pixel(), fill.pixel());
    if (as_qimage(image) == painted_circle(width, height, centre, radius))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "circle of radius " << radius << " about (" << centre.x() << ", " << centre.y()
           << ") on " << width << " x " << height;
}

// The graph at 96 dpi and at twice that, the strip at both, and a strip of
// another screen resolution.
const QSize sizes[] = {{745, 201}, {1490, 402}, {744, 144}, {1488, 288}, {930, 180}};

TEST(Pen, DrawsTheAxisTheMarkersAndTheTrackAsThePainterDid) {
    std::mt19937 random(1);
    for (const QSize size : sizes) {
        const int w = size.width(), h = size.height();
        std::uniform_int_distribution<int> across(-40, w + 40), down(-40, h + 40);
        std::uniform_int_distribution<int> far(-30000, 30000);
        for (int i = 0; i < 400; ++i) {
            const int y = down(random), x = across(random);
            // across, as the axis and the track, either way, ending inside or far out
            EXPECT_TRUE(same_line(w, h, {across(random), y}, {across(random), y}));
            EXPECT_TRUE(same_line(w, h, {far(random), y}, {far(random), y}));
            // down, as a marker from -500 to 500 graph units: the bottom end one row below
            EXPECT_TRUE(same_line(w, h, {x, h}, {x, 0}));
            EXPECT_TRUE(same_line(w, h, {x, down(random)}, {x, down(random)}));
        }
        EXPECT_TRUE(same_line(w, h, {0, h / 2}, {w, h / 2})) << "the axis from 0 to the span";
        EXPECT_TRUE(same_line(w, h, {3, 4}, {3, 4})) << "a line of no length";
    }
}

TEST(Pen, DrawsSlantedLinesAsThePainterDid) {
    std::mt19937 random(2);
    for (const QSize size : sizes) {
        const int w = size.width(), h = size.height();
        std::uniform_int_distribution<int> across(-60, w + 60), down(-60, h + 60);
        std::uniform_int_distribution<int> far(-30000, 30000);
        for (int i = 0; i < 300; ++i) {
            EXPECT_TRUE(same_line(w, h, {across(random), down(random)},
                                  {across(random), down(random)}));
            EXPECT_TRUE(same_line(w, h, {far(random), far(random)}, {across(random), down(random)}));
        }
    }
}

TEST(Circle, DrawsTheBallAsThePainterDidAnywhereAlongTheStrip) {
    std::mt19937 random(3);
    // Strips laid out at 96, 120, 144 and 192 dpi, at device pixel ratios 1 to
    // 2, and the 96 dpi strip zoomed to the larger ratios of a projector.
    const std::pair<int, std::vector<double>> strips[] = {{744, {1, 1.25, 1.5, 2, 2.5, 3, 4}},
                                                          {930, {1, 1.25, 1.5, 2}},
                                                          {1116, {1, 1.25, 1.5, 2}},
                                                          {1488, {1, 1.25, 1.5, 2}}};
    for (const auto& [logical_width, ratios] : strips) {
        const int logical_height = logical_width * 144 / 744;
        for (const double ratio : ratios) {
            const int w = int(std::ceil(logical_width * ratio)), h = int(std::ceil(logical_height * ratio));
            const double radius = 20 * (logical_width * ratio) / 744;
            const double centre_y = (logical_height * ratio) / 2;
            std::uniform_real_distribution<double> along(-radius - 2, w + radius + 2);
            for (int i = 0; i < 150; ++i) {
                // The ball's position is a float in strip units.
                const float px = float(std::uniform_real_distribution<double>(-400, 400)(random));
                const double x = (double(px) + 372) * (logical_width * ratio) / 744;
                EXPECT_TRUE(same_circle(w, h, {x, centre_y}, radius));
                EXPECT_TRUE(same_circle(w, h, {along(random), centre_y}, radius));
            }
            // The start positions: the centre, the edges and whole pixels between.
            for (const double x : {0.0, w / 2.0, double(w), std::floor(w / 3.0), w * 0.5 + 0.5})
                EXPECT_TRUE(same_circle(w, h, {x, centre_y}, radius));
        }
    }
}

// From a radius of one pixel up: a circle of half a pixel about a whole
// pixel comes out as two other pixels than the painter's (the program draws
// no circle smaller than the ball, of 20 strip units).
TEST(Circle, DrawsCirclesOfAnySizeAsThePainterDid) {
    std::mt19937 random(4);
    std::uniform_real_distribution<double> across(-70, 270), radius(1, 70);
    std::uniform_int_distribution<int> whole(-30, 230), whole_radius(2, 60);
    for (int i = 0; i < 1500; ++i) {
        EXPECT_TRUE(same_circle(200, 150, {across(random), across(random)}, radius(random)));
        EXPECT_TRUE(same_circle(200, 150, {double(whole(random)), double(whole(random))},
                                whole_radius(random) / 2.0));
    }
}

TEST(Enlargement, IsThePaintersNearestNeighbour) {
    std::mt19937 random(5);
    std::uniform_int_distribution<std::uint32_t> any;
    for (const QSize size : {QSize(745, 201), QSize(744, 144), QSize(31, 17)}) {
        Image small(size.width(), size.height(), paper);
        for (int y = 0; y < small.height(); ++y)
            for (int x = 0; x < small.width(); ++x) small.set_pixel(x, y, 0xff000000u | (any(random) & 0xffffff));
        for (const double ratio : {1.25, 1.5, 1.75, 2.0, 2.5, 3.0}) {
            const int w = int(std::ceil(size.width() * ratio)), h = int(std::ceil(size.height() * ratio));
            EXPECT_EQ(as_qimage(small.scaled(w, h)),
                      as_qimage(small).scaled(w, h, Qt::IgnoreAspectRatio, Qt::FastTransformation))
                << size.width() << " x " << size.height() << " at " << ratio;
        }
    }
}

} // namespace
} // namespace vibrano::test
