// The driven spring: the drive's place in the step, and the steady state's
// resonance curve against the theory of a damped driven oscillator.
#include "model_fixtures.h"

#include "model/run_driver.h"
#include "model/steady_state.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace vibrano {
namespace {

using fixtures::loaded;
using fixtures::start_texts;

TEST(DrivenStep, TakesTheForceAtTheStepsStartThenAtItsEnd) {
    OscillatorState state = loaded(start_texts); // 5 kg, 3 N/m, x0 1 m, v0 0
    const Drive drive{2, 40};                    // fast enough that the two times differ plainly
    RunStepper stepper(state, drive);
    const Sample first = fixtures::iterate(stepper, state);
    const Sample second = fixtures::iterate(stepper, state);

    const double dt = RunStepper::dt;
    double x = 1, v = 0;
    const auto step = [&](double t, Width width) {
        const double a1 = (width == Width::Single ? start_acceleration(3, 5, 1)
                                                  : acceleration(3, 5, x)) +
                          2.0 / 5 * std::cos(40 * t);
        const double v1 = v + a1 * dt;
        const double x1 = x + ((v + v1) / 2) * dt;
        const double a2 = acceleration(3, 5, x1) + 2.0 / 5 * std::cos(40 * (t + dt));
        const double vn = v + ((a1 + a2) / 2) * dt;
        x = x + ((v + vn) / 2) * dt;
        v = vn;
    };
    step(0, Width::Single);
    EXPECT_EQ(first.x, x);
    EXPECT_EQ(first.v, v);
    EXPECT_EQ(first.accel, acceleration(3, 5, x) + 2.0 / 5 * std::cos(40 * dt));
    step(dt, Width::Double);
    EXPECT_EQ(second.x, x);
    EXPECT_EQ(second.v, v);
    EXPECT_EQ(start_sample(state, drive).accel, start_acceleration(3, 5, 1) + 2.0 / 5);
}

TEST(DrivenStep, AZeroForceMovesAsTheUndrivenSpring) {
    const fixtures::Texts texts{"5", "3", "1", "0.5"};
    for (Friction friction : {Friction::none, Friction::high}) {
        OscillatorState driven = loaded(texts), plain = loaded(texts);
        RunStepper with(driven, Drive{0, 1}), without(plain);
        for (int i = 0; i < 1000; ++i) {
            const Sample a = fixtures::iterate(with, driven, friction);
            const Sample b = fixtures::iterate(without, plain, friction);
            ASSERT_EQ(a.x, b.x) << i;
            ASSERT_EQ(a.v, b.v) << i;
        }
    }
}

TEST(SteadyState, NoneWithoutFriction) {
    EXPECT_FALSE(settling_iterations(Friction::none));
    // f^(n/2) below 1e-9: n = 2 ln(1e-9) / ln(f).
    EXPECT_EQ(settling_iterations(Friction::moderate), 82'873u);
    EXPECT_EQ(measuring_iterations(2 * std::numbers::pi), 5'000u); // ten periods of 1 s
    EXPECT_FALSE(measuring_iterations(1e-300));
}

// The theory of x'' + 2 gamma x' + omega0^2 x = (F0/m) cos(omega t).
struct Theory {
    double omega0_squared, gamma, force_per_mass;

    double amplitude(double omega) const {
        const double detuning = omega0_squared - omega * omega;
        return force_per_mass / std::sqrt(detuning * detuning + 4 * gamma * gamma * omega * omega);
    }
    double peak_omega() const { return std::sqrt(omega0_squared - 2 * gamma * gamma); }
};

double amplitude_at(Friction friction, double force, double omega) {
    const Drive drive{force, omega};
    const auto steady = measure_steady_state(loaded(start_texts), friction, drive,
                                             *settling_iterations(friction),
                                             *measuring_iterations(omega));
    EXPECT_TRUE(steady);
    return steady ? steady->amplitude : 0;
}

// The peak of the measured curve: a parabola through the largest of
// samples `spacing` apart around `guess` and its two neighbours.
std::pair<double, double> measured_peak(Friction friction, double force, double guess,
                                        double spacing) {
    double omegas[7], amplitudes[7];
    int top = 0;
    for (int i = 0; i < 7; ++i) {
        omegas[i] = guess + (i - 3) * spacing;
        amplitudes[i] = amplitude_at(friction, force, omegas[i]);
        if (amplitudes[i] > amplitudes[top]) top = i;
    }
    EXPECT_TRUE(top > 0 && top < 6) << "the peak lies outside the samples";
    const double l = amplitudes[top - 1], c = amplitudes[top], r = amplitudes[top + 1];
    const double shift = (l - r) / (2 * (l - 2 * c + r));
    return {omegas[top] + shift * spacing, c - (l - r) * shift / 4};
}

TEST(SteadyState, TheResonancePeakFollowsTheTheory) {
    // gamma = b/2m with b/m = -ln(f)/0.002 s: the friction factor per step.
    for (Friction friction : {Friction::low, Friction::moderate}) {
        SCOPED_TRACE(std::string(friction_name(friction)));
        const double gamma = -std::log(*friction_factor(friction)) / (2 * RunStepper::dt);
        const Theory theory{double(3.0f / 5.0f), gamma, 0.1 / 5};
        const auto [omega, height] = measured_peak(friction, 0.1, theory.peak_omega(), gamma / 10);
        // The Heun step's error is O(dt^2): (omega0 dt)^2 is 2.4e-6 here, and
        // the transient is left at 1e-9, so the height may be off by some
        // 1e-5 (it is by 1e-6): 1e-4 holds it, and a force off by a percent
        // or a start left at a thousandth of itself fails it. The peak's place is read off a parabola through samples a
        // tenth of gamma apart, which the curve's lean moves by 1.4e-4 of
        // omega for the moderate friction's broad peak: 1e-3 holds that, and
        // is a sixtieth of the low friction's width (2 gamma / omega0).
        EXPECT_NEAR(omega, theory.peak_omega(), 1e-3 * theory.peak_omega());
        EXPECT_NEAR(height, theory.amplitude(theory.peak_omega()),
                    1e-4 * theory.amplitude(theory.peak_omega()));
    }
}

TEST(SteadyState, FarFromThePeakTheCurveFollowsTheTheoryAndThePhasePassesAQuarterTurn) {
    const Friction friction = Friction::moderate;
    const double gamma = -std::log(*friction_factor(friction)) / (2 * RunStepper::dt);
    const Theory theory{double(3.0f / 5.0f), gamma, 2.0 / 5};
    const double omega0 = std::sqrt(theory.omega0_squared);
    for (double omega : {0.2, 0.5, omega0, 1.2, 3.0}) { // the lag is pi/2 at omega0
        SCOPED_TRACE(omega);
        const auto steady = measure_steady_state(loaded(start_texts), friction, Drive{2, omega},
                                                 *settling_iterations(friction),
                                                 *measuring_iterations(omega));
        ASSERT_TRUE(steady);
        // As at the peak: the step's O(dt^2) error is some 1e-6 of the motion.
        EXPECT_NEAR(steady->amplitude, theory.amplitude(omega), 1e-4 * theory.amplitude(omega));
        const double lag = std::atan2(2 * gamma * omega, theory.omega0_squared - omega * omega);
        EXPECT_NEAR(steady->lag, lag, 1e-4);
    }
}

} // namespace
} // namespace vibrano
