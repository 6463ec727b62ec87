#include "model/steady_state.h"

#include "model/run_driver.h"

#include <cmath>
#include <numbers>

namespace vibrano {

std::optional<std::uint64_t> settling_iterations(Friction friction) {
    const std::optional<double> factor = friction_factor(friction);
    if (!factor) return std::nullopt;
    // The factor f per step damps the velocity as b/m = -ln(f)/dt does, and
    // what the start added decays as e^(-(b/2m) t) = f^(n/2) after n steps.
    // It starts no larger than x0, v0/omega0 and the steady amplitude
    // together; a billionth of that is far below the step's own error in the
    // amplitude, O((omega dt)^2), about 1e-7 for the window's spring, so the
    // start leaves nothing that shows in the figures measured.
    constexpr double fraction = 1e-9;
    return std::uint64_t(std::ceil(2 * std::log(fraction) / std::log(*factor)));
}

std::optional<std::uint64_t> measuring_iterations(double omega) {
    const double steps =
        std::round(double(measured_periods) * 2 * std::numbers::pi / omega / RunStepper::dt);
    if (!(steps < 18446744073709551616.0)) return std::nullopt;
    return std::uint64_t(steps);
}

std::optional<SteadyState> measure_steady_state(OscillatorState state, Friction friction,
                                                const Drive& drive, std::uint64_t settle,
                                                std::uint64_t measure) {
    // x = a cos(omega t) + b sin(omega t), fitted by least squares over the
    // measured steps: over whole periods this is the projection onto cos and
    // sin, and it stays exact for a sinusoid where the periods end between
    // two steps.
    double cc = 0, ss = 0, cs = 0, xc = 0, xs = 0;
    std::uint64_t done = 0;
    const RunEnd end = drive_run(
        state, friction, RunLength(settle + measure, 0),
        [&](const Sample& sample, const OscillatorState&) {
            if (++done <= settle) return;
            const double c = std::cos(drive.omega * sample.t), s = std::sin(drive.omega * sample.t);
            cc += c * c;
            ss += s * s;
            cs += c * s;
            xc += sample.x * c;
            xs += sample.x * s;
        },
        drive);
    if (end.lost_at) return std::nullopt;
    const double det = cc * ss - cs * cs;
    const double a = (xc * ss - xs * cs) / det, b = (xs * cc - xc * cs) / det;
    return SteadyState{std::hypot(a, b), std::atan2(b, a)};
}

} // namespace vibrano
