#pragma once
#include <cmath>

namespace vibrano {

// A driving force F0 cos(omega t) on the mass.
struct Drive {
    double force = 0; // F0, N
    double omega = 0; // rad/s

    bool operator==(const Drive&) const = default;
};

// The drive's acceleration, m/s^2, on mass m (kg) at time t (s): (F0/m) cos(omega t).
// Inline: a driven run asks it twice a step.
inline double drive_acceleration(const Drive& drive, float m, double t) {
    return drive.force / m * std::cos(drive.omega * t);
}

} // namespace vibrano
