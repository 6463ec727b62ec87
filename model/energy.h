#pragma once
#include "model/state.h"

namespace vibrano {

// The energies of the mass on the spring at one moment, J.
struct Energy {
    double kinetic;   // m v^2 / 2
    double potential; // k x^2 / 2
    double total;     // their sum
};

// The kinetic energy m v^2 / 2, J, of a mass m (kg, a loaded 32-bit value)
// moving at v (m/s).
double kinetic_energy(float mass, double v);

// The potential energy k x^2 / 2, J, of a spring of constant k (N/m, a loaded
// 32-bit value) stretched or compressed by x (m).
double potential_energy(float stiffness, double x);

// The energies at displacement x (m) and velocity v (m/s), with the mass and
// the spring constant the state holds, as the run steps with them.
Energy energy_at(const OscillatorState& state, double x, double v);

} // namespace vibrano
