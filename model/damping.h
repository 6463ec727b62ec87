#pragma once
#include "model/friction.h"
#include "model/state.h"

#include <optional>
#include <string>

namespace vibrano {

// How a motion damped by a drag force proportional to the velocity goes.
enum class DampingRegime { undamped, underdamped, critically_damped, overdamped };

// "undamped", "underdamped", "critically damped", "overdamped" (in the
// user's language).
std::string regime_name(DampingRegime regime);

// The damping rate b/m of a friction level, 1/s: the level multiplies the
// velocity by its factor f after every step of dt = 0.002 s, which is the
// drag -b v over that step when f = e^(-(b/m) dt). 0 without friction.
double damping_rate(Friction friction);

// The numbers of a loaded oscillator with a friction level, as the damped
// oscillator m x'' + b x' + k x = 0 has them.
struct DampingNumbers {
    double rate = 0;            // b/m, 1/s
    double decay = 0;           // b/2m, 1/s: the amplitude falls as e^(-(b/2m) t)
    double natural_omega = 0;   // ω0 = sqrt(k/m), rad/s
    double ratio = 0;           // damping ratio ζ = (b/m) / (2 ω0), no unit
    std::optional<double> quality;        // Q = 1/(2ζ), no unit; none without friction
    DampingRegime regime = DampingRegime::undamped;
    double natural_period = 0;  // 2π/ω0, s
    // Only for a motion that swings (undamped or underdamped):
    std::optional<double> damped_omega;   // ω_d = sqrt(ω0² - (b/2m)²), rad/s
    std::optional<double> damped_period;  // 2π/ω_d, s
    std::optional<double> log_decrement;  // δ = (b/2m) T_d, no unit: ln of one peak over the next
};

// The numbers of the state's spring (k in N/m) and mass (kg), as last loaded,
// with the friction level's damping rate.
DampingNumbers damping_numbers(const OscillatorState& state, Friction friction);

// The exact displacement, m, at time t (s) of the damped oscillator started
// at the state's xo (m) and vo (m/s) at t = 0, in the closed form of its
// regime: e^(-(b/2m) t) (xo cos ω_d t + (vo + (b/2m) xo) sin(ω_d t)/ω_d),
// with cosh and sinh of sqrt((b/2m)² - ω0²) t when overdamped and
// xo + (vo + (b/2m) xo) t when critically damped.
double exact_displacement(const OscillatorState& state, Friction friction, double t);

// The same closed form for the decay rate b/2m (1/s), the natural angular
// frequency ω0 (rad/s), xo (m) and vo (m/s): the displacement at t (s), m.
double damped_displacement(double decay, double natural_omega, double xo, double vo, double t);

// A swinging motion's closed form as A e^(-γt) cos(ω_d t + φ): the amplitude
// A (m) and the phase φ (rad) from xo and vo; none when it does not swing.
struct Sinusoid {
    double amplitude; // A, m
    double decay;     // γ = b/2m, 1/s
    double omega;     // ω_d, rad/s
    double phase;     // φ, rad
};
std::optional<Sinusoid> exact_sinusoid(const OscillatorState& state, Friction friction);

} // namespace vibrano
