// The contrast of two colours, as the accessibility guidelines measure it,
// against the figures they publish.
#include "picture/contrast.h"

#include <gtest/gtest.h>

namespace vibrano {
namespace {

struct RatioCase {
    Colour a, b;
    double ratio; // to two decimals
};

TEST(Contrast, RatiosAreTheGuidelinesOwn) {
    const RatioCase cases[] = {
        {colours::black, colours::white, 21.0},
        {colours::white, colours::black, 21.0}, // either way round
        {{255, 0, 0}, colours::white, 4.00},
        {{0, 0, 255}, colours::white, 8.59},
        {{118, 118, 118}, colours::white, 4.54}, // the lightest grey that passes on white
        {{119, 119, 119}, colours::white, 4.48},
        {{255, 0, 0}, {255, 192, 255}, 2.71},
        {{128, 128, 128}, {128, 128, 128}, 1.0},
    };
    for (const RatioCase& c : cases)
        EXPECT_NEAR(contrast_ratio(c.a, c.b), c.ratio, 0.005)
            << int(c.a.r) << "," << int(c.a.g) << "," << int(c.a.b) << " on " << int(c.b.r) << ","
            << int(c.b.g) << "," << int(c.b.b);
}

TEST(Contrast, LuminanceIsLinearLightWeightedByTheEye) {
    EXPECT_EQ(relative_luminance(colours::black), 0);
    EXPECT_DOUBLE_EQ(relative_luminance(colours::white), 1);
    EXPECT_DOUBLE_EQ(relative_luminance({0, 255, 0}), 0.7152);
    // Dark channels are linear: 10/255 over 12.92, not the power curve.
    EXPECT_DOUBLE_EQ(relative_luminance({0, 0, 10}), 0.0722 * (10 / 255.0) / 12.92);
}

} // namespace
} // namespace vibrano
