#include "model/step.h"

#include <cmath>

namespace vibrano {

double acc(float k, float m, double x) {
    const float ratio = k / m;
    return -ratio * x;
}

double acc(float k, float m, float x) {
    const float ratio = k / m;
    return float(-ratio * x);
}

void vp(float k, float m, double dt, double& x, double& v, Width x_width) {
    const double a1 = x_width == Width::Single ? acc(k, m, float(x)) : acc(k, m, x);
    const double v1 = v + a1 * dt;
    const double x1 = x + ((v + v1) / 2) * dt;
    const double a2 = acc(k, m, x1);
    const double vn = v + ((a1 + a2) / 2) * dt;
    const double xn = x + ((v + vn) / 2) * dt;
    x = xn;
    v = vn;
}

double maxi(double a, double b, double c) {
    if (a > b && a > c) return a;
    if (b > a && b > c) return b;
    return c;
}

std::optional<double> friction_factor(int index) {
    switch (index) {
    case 1: return 0.9999;
    case 2: return 0.9995;
    case 3: return 0.996;
    default: return std::nullopt;
    }
}

bool is_turning_point(double vprev, double v) { return vprev >= 0 && v <= 0; }

void raise_peaks(OscillatorState& state, double v, double accel) {
    if (std::fabs(v) > state.vmax) state.vmax = std::fabs(v);
    if (std::fabs(accel) > state.amax) state.amax = std::fabs(accel);
}

double graph_ordinate(double q, double peak) {
    if (peak == 0) return 0;
    return q * 500 / peak;
}

} // namespace vibrano
