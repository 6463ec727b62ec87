// The animation strip's pixels: the shaded tube, the white centre line, the
// black track and the red ball, read back in strip units.
#include "window_test.h"

namespace vibrano::test {
namespace {

class Strip : public WindowTest {
protected:
    // The columns (pixels) that hold red, in the strip's image.
    std::vector<int> red_columns() {
        std::vector<int> columns;
        const QImage& image = as_qimage(strip().image());
        for (int x = 0; x < image.width(); ++x)
            for (int y = 0; y < image.height(); ++y)
                if (image.pixelColor(x, y) == red) {
                    columns.push_back(x);
                    break;
                }
        return columns;
    }
};

TEST_F(Strip, IsOneUnitAPixelAt96Dpi) {
    if (form->logicalDpiX() != 96)
        GTEST_SKIP() << "the screen has " << form->logicalDpiX() << " dpi";
    EXPECT_EQ(as_qimage(strip().image()).size(), QSize(744, 144));
    EXPECT_EQ(as_qimage(graph().image()).size(), QSize(745, 201));
    EXPECT_EQ(strip_half, 372);
}

TEST_F(Strip, ShowsTheTubeTrackAndBallAtTheStartPosition) {
    click(reset_button);
    const Surface& s = strip();

    // Away from the ball, the stripes keep the colour of the band that starts at them.
    struct Stripe {
        double y;
        QColor colour;
    };
    const Stripe stripes[] = {
        {10.5, QColor(225, 225, 255)},
        {-10.5, QColor(225, 225, 255)},
        {0.5, white}, // just above the track, which covers the white just below it
        {71.5, QColor(42, 42, 255)},
        {-71.5, QColor(42, 42, 255)}, // the walls
    };
    for (const Stripe& stripe : stripes)
        for (double x : {-371.5, -200.0, 0.0, 200.0})
            EXPECT_EQ(colour_at(s, x, stripe.y), stripe.colour) << "at " << x << ", " << stripe.y;

    // The track is the row through y = 0.
    const int track_row = pixel_at(s, 0, 0).y();
    for (double x : {-371.5, -200.0, 0.0, 300.0})
        EXPECT_EQ(as_qimage(s.image()).pixelColor(pixel_at(s, x, 0).x(), track_row), black) << "at " << x;
    EXPECT_EQ(as_qimage(s.image()).pixelColor(pixel_at(s, 0, 0).x(), track_row - 1), white);

    // The start position x = xo is the right edge: half a ball, cut by it.
    EXPECT_EQ(colour_at(s, 371.5, 0.5), red);
    EXPECT_EQ(colour_at(s, 371.5, 15), red);
    EXPECT_EQ(colour_at(s, 360, -10), red);
    EXPECT_EQ(colour_at(s, 371.5, 25.5), QColor(180, 180, 255)) << "above the ball";
    const std::vector<int> columns = red_columns();
    ASSERT_FALSE(columns.empty());
    EXPECT_EQ(columns.back(), as_qimage(s.image()).width() - 1);
    EXPECT_GE(columns.front(), pixel_at(s, 372 - 21, 0).x()) << "no red left of the ball";
    const int area = count_colour(as_qimage(s.image()), red);
    EXPECT_NEAR(area, 3.14159 * 20 * 20 / 2, 80) << "half a disc of radius 20";
}

TEST_F(Strip, NegativeDisplacementPutsTheBallLeftOfCentre) {
    set_fields({"5", "3", "-1", "1"});
    click(reset_button);

    const double expected = strip_position(loaded({"5", "3", "-1", "1"}).ampl, -1); // about -228
    ASSERT_LT(expected, -200);
    const std::vector<int> columns = red_columns();
    ASSERT_FALSE(columns.empty());
    const double centre = (columns.front() + columns.back() + 1) / 2.0;
    EXPECT_NEAR(centre, strip().scale().to_pixel(expected, 0).x, 1);
    EXPECT_EQ(colour_at(strip(), expected, 0), red);
    EXPECT_EQ(as_qimage(strip().image()), strip_with_ball_at(expected));
}

TEST_F(Strip, ShowsNothingButItsBackgroundBeforeTheFirstReset) {
    const QImage& image = as_qimage(strip().image());
    const QColor background = form->palette().color(QPalette::Button);
    EXPECT_EQ(count_colour(image, background), image.width() * image.height());
}

TEST_F(Strip, IsRedrawnFromScratchEachStep) {
    // Wherever the ball has been, only its newest place shows: the image equals
    // a strip drawn once with the ball there.
    const double position = position_after(start_texts, 1201);

    run_for(1200); // STOP is seen in the next iteration, after one more step
    EXPECT_EQ(as_qimage(strip().image()), strip_with_ball_at(position));
    EXPECT_LT(position, 200) << "the ball has travelled";
}

} // namespace
} // namespace vibrano::test
