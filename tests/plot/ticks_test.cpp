// Axis ticks: steps of 1, 2 or 5 times a power of ten that start at or
// below the data and end at or above it, within the count asked for.
#include "plot/ticks.h"

#include <gtest/gtest.h>

#include <cmath>

namespace vibrano {
namespace {

struct TickCase {
    double least, greatest;
    int most;
    double step, low, high;
};

TEST(NiceTicks, AreOneTwoOrFiveTimesAPowerOfTenAndCoverTheData) {
    const TickCase cases[] = {
        {0, 18, 10, 2, 0, 18},
        {0, 17.998, 9, 5, 0, 20},
        {-1, 1, 7, 0.5, -1, 1},
        {-0.99999, 0.99993, 5, 0.5, -1, 1},
        {-0.7746, 0.7746, 9, 0.2, -0.8, 0.8},
        {0.003, 0.0071, 6, 0.001, 0.003, 0.008},
        {-4.0e-13, 3.0e-12, 5, 1e-12, -1e-12, 3e-12},
        {120, 9870, 6, 2000, 0, 10000},
        {2.5, 2.5, 5, 0.2, 2.2, 2.8},
        {-1e-8, 1.5, 9, 0.2, 0, 1.6}, // a rounding error below zero costs no step
    };
    for (const TickCase& c : cases) {
        const AxisTicks t = nice_ticks(c.least, c.greatest, c.most);
        SCOPED_TRACE(testing::Message() << c.least << " to " << c.greatest);
        EXPECT_DOUBLE_EQ(t.step, c.step);
        EXPECT_NEAR(t.low, c.low, c.step * 1e-9);
        EXPECT_NEAR(t.high, c.high, c.step * 1e-9);
        // Covered, to a millionth of a step.
        EXPECT_LE(t.low, c.least + 1e-6 * t.step);
        EXPECT_GE(t.high, c.greatest - 1e-6 * t.step);
        ASSERT_GE(t.values.size(), 2u);
        EXPECT_LE(int(t.values.size()), c.most);
        EXPECT_DOUBLE_EQ(t.values.front(), t.low);
        EXPECT_DOUBLE_EQ(t.values.back(), t.high);
        for (const double v : t.values) {
            const double mantissa = std::fabs(v / t.step - std::round(v / t.step));
            EXPECT_LT(mantissa, 1e-9) << v << " is not a multiple of the step";
        }
    }
}

TEST(NiceTicks, AShortAxisAcrossZeroGetsThreeTicks) {
    // Two ticks cannot cover data on both sides of zero with a step of 1, 2 or 5.
    const AxisTicks t = nice_ticks(-0.7, 1, 2);
    EXPECT_EQ(t.values, (std::vector<double>{-1, 0, 1}));
}

TEST(NiceTicks, AnAxisWithoutFiniteDataStillHasALength) {
    for (const double bad : {NAN, INFINITY}) {
        const AxisTicks t = nice_ticks(bad, bad);
        EXPECT_LT(t.low, t.high);
    }
    const AxisTicks zero = nice_ticks(0, 0);
    EXPECT_LT(zero.low, 0);
    EXPECT_GT(zero.high, 0);
}

TEST(TickText, HasTheStepsDecimalsAndNoNegativeZero) {
    EXPECT_EQ(tick_text(0.30000000000000004, nice_ticks(0, 1, 11).decimals), "0.3");
    EXPECT_EQ(tick_text(-1e-17, 1), "0.0");
    EXPECT_EQ(tick_text(12, nice_ticks(0, 20, 11).decimals), "12");
    EXPECT_EQ(tick_text(-0.004, nice_ticks(-0.01, 0.01, 11).decimals), "-0.004");
}

} // namespace
} // namespace vibrano
