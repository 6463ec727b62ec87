// The fits against runs and data whose answer is known.
#include "model_fixtures.h"
#include "model/run_driver.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

namespace vibrano {
namespace {

using fixtures::loaded;
constexpr double dt = RunStepper::dt;

struct Samples {
    std::vector<double> t, x;
};

// A whole run over its graph span, from the start's sample at t = 0.
Samples run_of(OscillatorState state, Friction friction) {
    const Sample start = start_sample(state);
    Samples s{{start.t}, {start.x}};
    drive_run(state, friction, RunLength(std::nullopt, graph_span(state)),
              [&](const Sample& sample, const OscillatorState&) {
                  s.t.push_back(sample.t);
                  s.x.push_back(sample.x);
              });
    return s;
}

// A run is exactly a damped sinusoid sampled every step (the step and the
// factor are one linear map), so the fit finds that map's own rate and
// frequency, with errors near the doubles' rounding. They differ from the
// level's b/2m and ω_d by the step's error: Heun's amplitude shrinks by a
// factor 1 - (ω0 dt)⁴/16 a step, ω0⁴dt³/16 more decay rate, and its period
// is short by (ω0 dt)²/12 of it, with terms in (b/2m)² dt² beside; the 32-bit
// k/m moves ω0 by up to 3e-8 of it. Twice each bounds the difference.
TEST(SinusoidFit, EachFrictionLevelsDecayRateAndFrequencyFromARun) {
    struct Case {
        fixtures::Texts texts;
        Friction friction;
    };
    for (const Case& c : {Case{{"5", "3", "1", "0"}, Friction::none},
                          Case{{"5", "3", "1", "0"}, Friction::low},
                          Case{{"2", "8", "0.5", "0"}, Friction::moderate},
                          Case{{"5", "30", "1", "1"}, Friction::high}}) {
        SCOPED_TRACE(std::string(friction_name(c.friction)));
        const OscillatorState state = loaded(c.texts);
        const DampingNumbers n = damping_numbers(state, c.friction);
        const Samples run = run_of(state, c.friction);
        const auto fit = fit_damped_sinusoid(run.t, run.x, *exact_sinusoid(state, c.friction));
        ASSERT_TRUE(fit);
        EXPECT_TRUE(fit->converged);
        const double w0 = n.natural_omega, h = w0 * dt;
        EXPECT_NEAR(fit->decay.value, n.decay, 2 * w0 * h * h * h / 16 + 1e-12);
        EXPECT_NEAR(fit->omega.value, *n.damped_omega,
                    2 * (w0 * h * h / 12 + w0 * n.decay * n.decay * dt * dt + 3e-8 * w0));
        EXPECT_LT(fit->decay.error, 1e-12);
        EXPECT_LT(fit->omega.error, 1e-12);
        EXPECT_LT(fit->residual_rms, 1e-10 * state.ampl);
    }
}

// Without friction the only decay is Heun's, ω0⁴dt³/16 = 1.8e-10 1/s here:
// about 0, and its error far below it.
TEST(SinusoidFit, WithoutFrictionTheDecayRateIsAboutZero) {
    const OscillatorState state = loaded(fixtures::start_texts);
    const Samples run = run_of(state, Friction::none);
    const auto fit = fit_damped_sinusoid(run.t, run.x, *exact_sinusoid(state, Friction::none));
    ASSERT_TRUE(fit);
    const double w0 = std::sqrt(0.6);
    EXPECT_NEAR(fit->decay.value, std::pow(w0, 4) * dt * dt * dt / 16, 1e-11);
    EXPECT_LT(fit->decay.error, 1e-13);
    EXPECT_NEAR(fit->amplitude.value, 1, 1e-9);
    EXPECT_NEAR(fit->phase.value, 0, 1e-9);
}

// A known curve with a known, deterministic noise of σ = 0.01 m: the fit
// finds it from a start 5 % off in ω and 40 % in γ, the residuals' rms is
// the noise's, each parameter lies within 4 standard errors of the truth, and
// the errors grow with the noise as σ does.
TEST(SinusoidFit, FindsAKnownCurveInNoiseWithErrorsThatScaleWithIt) {
    const Sinusoid truth{0.8, 0.15, 2.2, 0.4};
    const auto noisy = [&](double sigma) {
        Samples s;
        std::uint64_t state = 12345;
        for (int i = 0; i <= 2000; ++i) {
            // Sums of four uniform numbers, scaled to a standard deviation of sigma.
            double u = 0;
            for (int k = 0; k < 4; ++k) {
                state = state * 6364136223846793005u + 1442695040888963407u;
                u += double(state >> 11) / 9007199254740992.0 - 0.5;
            }
            const double t = i * 0.01;
            s.t.push_back(t);
            s.x.push_back(truth.amplitude * std::exp(-truth.decay * t) *
                              std::cos(truth.omega * t + truth.phase) +
                          sigma * u * std::sqrt(3.0));
        }
        return s;
    };
    const Sinusoid start{0.7, 0.09, 2.31, 0.1};
    const Samples a = noisy(0.01), b = noisy(0.04);
    const auto fa = fit_damped_sinusoid(a.t, a.x, start), fb = fit_damped_sinusoid(b.t, b.x, start);
    ASSERT_TRUE(fa && fb);
    EXPECT_NEAR(fa->residual_rms, 0.01, 0.001);
    const Fitted SinusoidFit::*parameters[] = {&SinusoidFit::amplitude, &SinusoidFit::decay,
                                               &SinusoidFit::omega, &SinusoidFit::phase};
    const double truths[] = {truth.amplitude, truth.decay, truth.omega, truth.phase};
    for (int i = 0; i < 4; ++i) {
        const Fitted& p = (*fa).*parameters[i];
        EXPECT_GT(p.error, 0) << i;
        EXPECT_NEAR(p.value, truths[i], 4 * p.error) << i;
        EXPECT_NEAR(((*fb).*parameters[i]).error / p.error, 4, 0.2) << i;
    }
}

// -A cos(θ) is A cos(θ + π) and cos(-θ) is cos(θ): a fit that lands on a
// negative amplitude or frequency is told as the one with both positive and
// the phase in (-π, π].
TEST(SinusoidFit, TellsTheAmplitudeAndFrequencyPositive) {
    const Sinusoid truth{0.8, 0.15, 2.2, 0.4};
    Samples s;
    for (int i = 0; i <= 500; ++i) {
        const double t = i * 0.01;
        s.t.push_back(t);
        s.x.push_back(truth.amplitude * std::exp(-truth.decay * t) *
                      std::cos(truth.omega * t + truth.phase));
    }
    const auto fit = fit_damped_sinusoid(s.t, s.x, {-0.8, 0.15, -2.2, 0.4 + std::numbers::pi});
    ASSERT_TRUE(fit);
    EXPECT_NEAR(fit->amplitude.value, 0.8, 1e-9);
    EXPECT_NEAR(fit->omega.value, 2.2, 1e-9);
    EXPECT_NEAR(fit->phase.value, 0.4, 1e-9);
}

TEST(SinusoidFit, NoFitWithoutFiveSamplesOrWithoutMotion) {
    const std::vector<double> t{0, 1, 2, 3}, x{1, 0.5, -0.2, -0.7};
    EXPECT_FALSE(fit_damped_sinusoid(t, x, {1, 0, 1, 0}));
    const std::vector<double> t5{0, 1, 2, 3, 4}, still(5, 0.0);
    EXPECT_FALSE(fit_damped_sinusoid(t5, still, {0, 0, 1, 0}));
}

// Residuals (+0.1, -0.1, -0.1, +0.1) are orthogonal to 1 and x = 0..3, so the
// line is y = 2 + 3x exactly; s² = 0.04/2, Sxx = 5, x̄ = 1.5:
// σ_b = sqrt(s²/Sxx), σ_a = sqrt(s² (1/n + x̄²/Sxx)).
TEST(LineFit, SlopeInterceptAndTheirTextbookErrors) {
    const std::vector<double> x{0, 1, 2, 3}, y{2.1, 4.9, 7.9, 11.1};
    const auto fit = fit_line(x, y);
    ASSERT_TRUE(fit);
    EXPECT_NEAR(fit->intercept.value, 2, 1e-12);
    EXPECT_NEAR(fit->slope.value, 3, 1e-12);
    EXPECT_NEAR(fit->slope.error, std::sqrt(0.02 / 5), 1e-12);
    EXPECT_NEAR(fit->intercept.error, std::sqrt(0.02 * (0.25 + 2.25 / 5)), 1e-12);
    EXPECT_EQ(fit->points, 4u);
}

TEST(LineFit, NoLineThroughTooFewOrStackedPoints) {
    EXPECT_FALSE(fit_line(std::vector<double>{1, 2}, std::vector<double>{1, 2}));
    EXPECT_FALSE(fit_line(std::vector<double>{2, 2, 2}, std::vector<double>{1, 2, 3}));
}

} // namespace
} // namespace vibrano
