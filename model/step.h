#pragma once
#include "model/state.h"

#include <optional>

namespace vibrano {

// The spring's acceleration, m/s^2, at displacement x (m) for spring constant
// k (N/m) and mass m (kg): -(k/m)*x, with k/m rounded to single precision.
double acc(float k, float m, double x);
// The same while x still holds a 32-bit start value: the product is rounded
// to single precision too, as it is on the first step of a run.
double acc(float k, float m, float x);

// Whether the displacement is still the 32-bit start value (first step) or a
// double the steps have made.
enum class Width { Single, Double };

// One predictor-corrector (Heun) step of dt seconds: x (m) and v (m/s) hold
// the new displacement and velocity afterwards.
void vp(float k, float m, double dt, double& x, double& v, Width x_width = Width::Double);

// One of its three arguments: a if it is the strict largest, else b if it is,
// else c (so maxi(2, 2, 1) is 1). Any unit, as long as the three share it.
double maxi(double a, double b, double c);

// The factor that multiplies the velocity after each 0.002 s step for the
// friction selector's index, or none for "no friction " and for no choice.
std::optional<double> friction_factor(int index);

// The passage through the largest positive displacement: velocity (m/s) goes
// from >= 0 before the step to <= 0 after it.
bool is_turning_point(double vprev, double v);

// Raises the state's peak speed (m/s) and peak acceleration (m/s^2) to what
// a run has seen; they are never lowered.
void raise_peaks(OscillatorState& state, double v, double accel);

// A value q on the graph's vertical scale of +-500 units, where +-peak (q's
// unit) touches the edge. With peak 0 (a mass at rest) everything is 0.
double graph_ordinate(double q, double peak);

} // namespace vibrano
