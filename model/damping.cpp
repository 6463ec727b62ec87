#include "model/damping.h"

#include "model/run_stepper.h"
#include "model/user_text.h"

#include <cmath>
#include <numbers>

namespace vibrano {
namespace {

// sqrt(a² - b²) as sqrt((a - b)(a + b)): no cancellation in the squares near
// critical damping, where a and b are close.
double root_of_difference(double a, double b) { return std::sqrt((a - b) * (a + b)); }

} // namespace

std::string regime_name(DampingRegime regime) {
    switch (regime) {
    case DampingRegime::underdamped: return user_text("vibrano::Damping", "underdamped");
    case DampingRegime::critically_damped:
        return user_text("vibrano::Damping", "critically damped");
    case DampingRegime::overdamped: return user_text("vibrano::Damping", "overdamped");
    case DampingRegime::undamped: break;
    }
    return user_text("vibrano::Damping", "undamped");
}

double damping_rate(Friction friction) {
    const auto factor = friction_factor(friction);
    return factor ? -std::log(*factor) / RunStepper::dt : 0.0;
}

DampingNumbers damping_numbers(const OscillatorState& state, Friction friction) {
    constexpr double two_pi = 2 * std::numbers::pi;
    DampingNumbers n;
    n.rate = damping_rate(friction);
    n.decay = n.rate / 2;
    // A mass and a spring of the same sign: k/m > 0 whatever the signs.
    n.natural_omega = std::sqrt(double(state.stiffness) / double(state.mass));
    n.ratio = n.rate / (2 * n.natural_omega);
    if (n.rate > 0) n.quality = 1 / (2 * n.ratio);
    n.natural_period = two_pi / n.natural_omega;
    if (n.rate == 0)
        n.regime = DampingRegime::undamped;
    else if (n.decay < n.natural_omega)
        n.regime = DampingRegime::underdamped;
    else if (n.decay == n.natural_omega)
        n.regime = DampingRegime::critically_damped;
    else
        n.regime = DampingRegime::overdamped;
    if (n.decay < n.natural_omega) {
        n.damped_omega = root_of_difference(n.natural_omega, n.decay);
        n.damped_period = two_pi / *n.damped_omega;
        n.log_decrement = n.decay * *n.damped_period;
    }
    return n;
}

double damped_displacement(double decay, double natural_omega, double xo, double vo, double t) {
    const double gamma = decay, w0 = natural_omega;
    const double b = vo + gamma * xo; // m/s
    if (gamma < w0) {
        const double w = root_of_difference(w0, gamma);
        return std::exp(-gamma * t) * (xo * std::cos(w * t) + b * std::sin(w * t) / w);
    }
    if (gamma == w0) return std::exp(-gamma * t) * (xo + b * t);
    // Overdamped: e^(-γt) cosh(st) and e^(-γt) sinh(st)/s written with the
    // slower exponential e^((s-γ)t) outside, so that neither overflows on a
    // long run, and expm1 where s t is small.
    const double s = root_of_difference(gamma, w0);
    const double slow = std::exp((s - gamma) * t), fast_over_slow = std::exp(-2 * s * t);
    return slow * (xo * (1 + fast_over_slow) / 2 - b * std::expm1(-2 * s * t) / (2 * s));
}

double exact_displacement(const OscillatorState& state, Friction friction, double t) {
    const DampingNumbers n = damping_numbers(state, friction);
    return damped_displacement(n.decay, n.natural_omega, state.xo, state.vo, t);
}

std::optional<Sinusoid> exact_sinusoid(const OscillatorState& state, Friction friction) {
    const DampingNumbers n = damping_numbers(state, friction);
    if (!n.damped_omega) return std::nullopt;
    // xo cos ωt + c sin ωt = A cos(ωt + φ) with A cos φ = xo, A sin φ = -c.
    const double xo = state.xo;
    const double c = (double(state.vo) + n.decay * xo) / *n.damped_omega; // m
    return Sinusoid{std::hypot(xo, c), n.decay, *n.damped_omega, std::atan2(-c, xo)};
}

} // namespace vibrano
