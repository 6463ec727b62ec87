/*
 * Computes the mass-spring energies in double precision: the loaded float mass and spring constant
 * are widened before the squares are multiplied.
 */
#include "model/energy.h"

namespace vibrano {

double kinetic_energy(float mass, double v) { return double(mass) * v * v / 2; }

double potential_energy(float stiffness, double x) { return double(stiffness) * x * x / 2; }

Energy energy_at(const OscillatorState& state, double x, double v) {
    const double kinetic = kinetic_energy(state.mass, v);
    const double potential = potential_energy(state.stiffness, x);
    return {kinetic, potential, kinetic + potential};
}

} // namespace vibrano
