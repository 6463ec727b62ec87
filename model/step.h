#pragma once
#include "model/drive.h"
#include "model/state.h"

#include <cmath>

namespace vibrano {

// The step and what it uses are defined here, inline, because a run is
// millions of them: a sweep steps several runs side by side, which pays only
// when the processor sees the steps' arithmetic, not calls.

// The spring's acceleration, m/s^2, at displacement x (m) for spring constant
// k (N/m) and mass m (kg): -(k/m)*x, with k/m rounded to single precision.
inline double acceleration(float k, float m, double x) {
    const float ratio = k / m;
    return -ratio * x;
}

// The acceleration, m/s^2, at a run's 32-bit start displacement xo (m): the
// product is rounded to single precision too, as it is on a run's first step.
inline double start_acceleration(float k, float m, float xo) {
    const float ratio = k / m;
    return float(-ratio * xo);
}

// Whether the displacement is still the 32-bit start value (a run's first
// step) or a double that the steps have made.
enum class Width { Single, Double };

// One predictor-corrector (Heun) step of dt seconds for spring constant k
// (N/m) and mass m (kg), with `add` adding what else accelerates the mass to
// the spring's acceleration (m/s^2): add(a, 0.0) at the step's start, add(a,
// dt) at its end (the offset in s). x (m) and v (m/s) hold the new
// displacement and velocity afterwards.
template <class Add>
inline void heun_step_adding(float k, float m, double dt, double& x, double& v, Width x_width,
                             const Add& add) {
    const double a1 = add(
        x_width == Width::Single ? start_acceleration(k, m, float(x)) : acceleration(k, m, x),
        0.0);
    const double v1 = v + a1 * dt;
    const double x1 = x + ((v + v1) / 2) * dt;
    const double a2 = add(acceleration(k, m, x1), dt);
    const double vn = v + ((a1 + a2) / 2) * dt;
    const double xn = x + ((v + vn) / 2) * dt;
    x = xn;
    v = vn;
}

// The step of the spring alone: nothing is added, not even a zero (which
// would turn a -0.0 into 0.0).
inline void heun_step(float k, float m, double dt, double& x, double& v,
                      Width x_width = Width::Double) {
    heun_step_adding(k, m, dt, x, v, x_width, [](double a, double) { return a; });
}

// The step of a driven spring whose step starts at time t (s): the drive's
// force at t for the predictor, at t + dt for the corrector.
inline void driven_heun_step(float k, float m, double dt, double t, const Drive& drive, double& x,
                             double& v, Width x_width = Width::Double) {
    heun_step_adding(k, m, dt, x, v, x_width, [&](double a, double offset) {
        return a + drive_acceleration(drive, m, t + offset);
    });
}

// One of its three arguments: a if it is strictly the largest, else b if it
// is, else c, so that largest_of(2, 2, 1) is 1. Any unit the three share.
double largest_of(double a, double b, double c);

// The passage through the largest positive displacement: the velocity (m/s)
// goes from >= 0 before the step to <= 0 after it.
inline bool is_turning_point(double vprev, double v) { return vprev >= 0 && v <= 0; }

// Raises the state's peak speed (v in m/s) and peak acceleration (accel in
// m/s^2) to what a run has seen; they are never lowered.
inline void raise_peaks(OscillatorState& state, double v, double accel) {
    if (std::fabs(v) > state.vmax) state.vmax = std::fabs(v);
    if (std::fabs(accel) > state.amax) state.amax = std::fabs(accel);
}

} // namespace vibrano
