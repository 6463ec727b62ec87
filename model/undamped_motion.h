#pragma once
#include "model/state.h"

namespace vibrano {

// The closed form of the motion without friction, from the run's 32-bit
// start and parameters: x(t) = xo cos(w0 t) + (vo / w0) sin(w0 t), with
// w0 = sqrt(k / m). The numerical run is measured against it.

// The natural angular frequency sqrt(k / m), rad/s, of the stored k (N/m)
// and m (kg).
double natural_angular_frequency(const OscillatorState& state);

// The exact displacement, m, at t seconds of a run without friction that
// started from the state's xo (m) and vo (m/s).
double undamped_displacement(const OscillatorState& state, double t);

// The kinetic energy m v^2 / 2, J, of mass m (kg) at speed v (m/s).
double kinetic_energy(float mass, double v);

// The spring's energy k x^2 / 2, J, of stiffness k (N/m) at displacement x (m).
double potential_energy(float stiffness, double x);

} // namespace vibrano
