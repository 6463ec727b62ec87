/*
 * Evaluates the frictionless closed form and the energies in double precision from the stored
 * 32-bit parameters and start.
 */
#include "model/undamped_motion.h"

#include <cmath>

namespace vibrano {

double natural_angular_frequency(const OscillatorState& state) {
    // Widened before dividing, so this ratio is not the single-precision k/m that the steps use.
    return std::sqrt(double(state.stiffness) / double(state.mass));
}

double undamped_displacement(const OscillatorState& state, double t) {
    const double w0 = natural_angular_frequency(state);
    return double(state.xo) * std::cos(w0 * t) + double(state.vo) / w0 * std::sin(w0 * t);
}

double kinetic_energy(float mass, double v) { return double(mass) * v * v / 2; }

double potential_energy(float stiffness, double x) { return double(stiffness) * x * x / 2; }

} // namespace vibrano
