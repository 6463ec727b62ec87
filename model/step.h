#pragma once
#include "model/state.h"

namespace vibrano {

// The spring's acceleration, m/s^2, at displacement x (m) for spring constant
// k (N/m) and mass m (kg): -(k/m)*x, with k/m rounded to single precision.
double acceleration(float k, float m, double x);

// The acceleration, m/s^2, at a run's 32-bit start displacement xo (m): the
// product is rounded to single precision too, as it is on a run's first step.
double start_acceleration(float k, float m, float xo);

// Whether the displacement is still the 32-bit start value (a run's first
// step) or a double that the steps have made.
enum class Width { Single, Double };

// One predictor-corrector (Heun) step of dt seconds for spring constant k
// (N/m) and mass m (kg): x (m) and v (m/s) hold the new displacement and
// velocity afterwards.
void heun_step(float k, float m, double dt, double& x, double& v, Width x_width = Width::Double);

// One of its three arguments: a if it is strictly the largest, else b if it
// is, else c, so that largest_of(2, 2, 1) is 1. Any unit the three share.
double largest_of(double a, double b, double c);

// The passage through the largest positive displacement: the velocity (m/s)
// goes from >= 0 before the step to <= 0 after it.
bool is_turning_point(double vprev, double v);

// Raises the state's peak speed (v in m/s) and peak acceleration (accel in
// m/s^2) to what a run has seen; they are never lowered.
void raise_peaks(OscillatorState& state, double v, double accel);

} // namespace vibrano
