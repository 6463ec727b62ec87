/*
 * Checks the pieces one integration step is built from, exactly rather than approximately wherever
 * the precision matters. The spring's acceleration divides k by m in single precision and then
 * multiplies by a double displacement. At the start, the product with the 32-bit start value is
 * also rounded to float. heun_step uses that start acceleration first when asked for
 * Width::Single, and the test reproduces this by hand. Friction levels, turning points and the
 * kept peaks are tested as lookup tables of cases.
 */
#include "model/oscillator.h"

#include <gtest/gtest.h>

#include <optional>

namespace vibrano {
namespace {

TEST(Acceleration, FormsTheQuotientInSinglePrecision) {
    // 3.0f / 5.0f rounds to 0.60000002 in float, so the exact comparison with double(-0.6f) passes
    // and the one with the double literal -0.6 must fail.
    EXPECT_EQ(acceleration(3.0f, 5.0f, 1.0), double(-0.6f)); // -0.60000002, not -0.6
    EXPECT_NE(acceleration(3.0f, 5.0f, 1.0), -0.6);
    EXPECT_EQ(acceleration(1.0f, 3.0f, 1.0), -double(1.0f / 3.0f));
    // -8 / -2 gives 4, so the result is -(4 * 0.5) = -2: the sign follows the quotient, not the
    // signs of k and m.
    EXPECT_EQ(acceleration(-8.0f, -2.0f, 0.5), -2.0); // both negative: the quotient is positive
}

TEST(Acceleration, AtTheStartRoundsTheProductToSinglePrecision) {
    // 0.6f * 0.3f is not a float; the 32-bit start value gets a 32-bit product,
    // a double displacement a double one.
    EXPECT_EQ(start_acceleration(3.0f, 5.0f, 0.3f), double(float(-0.6f * 0.3f)));
    // Here the same 0.3f widened to double gives a double product, which differs from the
    // float-rounded one in the line above; the next line asserts that the two really differ.
    EXPECT_EQ(acceleration(3.0f, 5.0f, double(0.3f)), double(-0.6f) * double(0.3f));
    EXPECT_NE(start_acceleration(3.0f, 5.0f, 0.3f), acceleration(3.0f, 5.0f, double(0.3f)));
}

TEST(HeunStep, FirstStepOfTheStartValues) {
    const float k = 3, m = 5;
    const double dt = 0.002, x = 1.0f, v = 0.0f;

    // The step's six intermediates.
    const double a1 = start_acceleration(k, m, 1.0f);
    const double v1 = v + a1 * dt;
    const double x1 = x + ((v + v1) / 2) * dt;
    const double a2 = acceleration(k, m, x1);
    const double vn = v + ((a1 + a2) / 2) * dt;
    const double xn = x + ((v + vn) / 2) * dt;
    EXPECT_NEAR(a1, -0.60000002, 5e-9);
    EXPECT_NEAR(v1, -0.0012000000, 5e-11);
    EXPECT_NEAR(x1, 0.9999988000, 5e-11);
    EXPECT_NEAR(a2, -0.5999993038, 5e-11);
    EXPECT_NEAR(vn, -0.0011999993277, 5e-14);
    EXPECT_NEAR(xn, 0.9999988000007, 5e-14);

    double x_step = x, v_step = v;
    // Width::Single makes heun_step take its first acceleration from start_acceleration, as a1
    // above does, so x and v must match the hand trace bit for bit.
    heun_step(k, m, dt, x_step, v_step, Width::Single);
    EXPECT_EQ(x_step, xn);
    EXPECT_EQ(v_step, vn);
    // v goes from 0 to about -0.0012, a non-negative value followed by a non-positive one, which
    // counts as a turning point.
    EXPECT_TRUE(is_turning_point(v, v_step)); // a start at rest on the positive side
}

TEST(LargestOf, KeepsItsStrictComparisons) {
    struct Case {
        double a, b, c, result;
    };
    // Comparisons are strict, so a tie for largest between a and b wins neither test and c is
    // returned: {2, 2, 1} gives 1, {5, 5, -1} gives -1.
    const Case cases[] = {
        {2, 2, 1, 1}, // a shared largest falls through to c
        {1, 2, 3, 3}, {3, 1, 2, 3}, {1, 3, 2, 3}, {5, 5, -1, -1}, {2, 2, 2, 2}, {-1, -3, -2, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(largest_of(c.a, c.b, c.c), c.result) << c.a << ", " << c.b << ", " << c.c;
}

TEST(Friction, FactorsAndNames) {
    struct Case {
        Friction friction;
        std::optional<double> factor;
        const char* name;
    };
    const Case cases[] = {
        {Friction::none, std::nullopt, "none"},
        {Friction::low, 0.9999, "low"},
        {Friction::moderate, 0.9995, "moderate"},
        {Friction::high, 0.996, "high"},
    };
    // Each case checks the round trip: the level maps to its factor and its name, and the name
    // maps back to the same level.
    for (const Case& c : cases) {
        EXPECT_EQ(friction_factor(c.friction), c.factor) << c.name;
        EXPECT_EQ(friction_name(c.friction), c.name);
        EXPECT_EQ(friction_named(c.name), c.friction);
    }
    EXPECT_EQ(friction_named("strong"), std::nullopt);
    // Names are matched exactly and case-sensitively; unknown or differently cased names give no
    // level.
    EXPECT_EQ(friction_named("High"), std::nullopt);
}

TEST(IsTurningPoint, FromNonNegativeToNonPositive) {
    struct Case {
        double vprev, v;
        bool turning;
    };
    // A turning point is vprev >= 0 and v <= 0: {0, 0} is one, while {0, 1e-9} and any start from
    // a negative velocity are not.
    const Case cases[] = {
        {0, -1e-9, true},    {0, 0, true},       {1, 0, true},      {0.5, -0.5, true},
        {-0.1, -0.2, false}, {-0.1, 0.1, false}, {0.1, 0.2, false}, {0, 1e-9, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(is_turning_point(c.vprev, c.v), c.turning) << c.vprev << " -> " << c.v;
}

TEST(RaisePeaks, OnlyRaises) {
    OscillatorState s;
    s.vmax = 1;
    s.amax = 2;
    // Magnitudes are compared: accel -3 has magnitude 3 > 2, so amax becomes 3, while |v| = 0.5 <
    // 1 leaves vmax alone.
    raise_peaks(s, -0.5, -3); // |v| lower, |accel| higher
    EXPECT_EQ(s.vmax, 1);
    EXPECT_EQ(s.amax, 3);
    raise_peaks(s, -1.5, 1); // |v| higher, |accel| lower
    EXPECT_EQ(s.vmax, 1.5);
    EXPECT_EQ(s.amax, 3);
}

} // namespace
} // namespace vibrano
