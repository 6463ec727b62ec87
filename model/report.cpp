#include "model/report.h"

#include "model/energy.h"
#include "model/number_text.h"
#include "model/user_text.h"

#include <cmath>

namespace vibrano {
namespace {

std::string two(double value) { return format_fixed(value, Pattern::TwoDecimals); }

} // namespace

float total_energy(const OscillatorState& state) {
    return float(potential_energy(state.stiffness, state.ampl));
}

ReportTexts report_texts(const OscillatorState& s) {
    // omega and the phase stay 0 where they cannot be known (no period yet, or
    // a mass at rest at the centre).
    double omega = 0, phase = 0;
    if (std::fabs(s.period) > 0.0001) {
        omega = 6.2832 / s.period;
        const float limit = 0.0001f; // the limits are compared as 32-bit floats
        if (s.xo > limit)
            phase = std::atan(-double(s.vo) / (s.xo * omega));
        else if (s.xo < -limit)
            phase = 3.14159 + std::atan(-double(s.vo) / (s.xo * omega));
        else if (s.vo < 0)
            phase = 1.57;
        else if (s.vo > 0)
            phase = -1.57;
    }
    const std::string amplitude = two(std::fabs(s.ampl));
    const char cr = '\r'; // the lines' joint, kept on purpose (DESIGN.md)

    ReportTexts texts;
    texts.summary =
        fill(user_text("vibrano::Report", "amplitude = %1 m"), {amplitude}) + cr +
        fill(user_text("vibrano::Report", "vmax = %1 m/s"), {two(s.vmax)}) + cr +
        fill(user_text("vibrano::Report", "amax = %1 m/s^2"), {two(s.amax)}) + cr +
        fill(user_text("vibrano::Report", "period = %1 s"), {two(s.period)}) + cr +
        fill(user_text("vibrano::Report", "total energy = %1 J"), {two(total_energy(s))});
    texts.equation = "x(t) = " + amplitude + " cos (" + two(omega) + " t + " + two(phase) + " )";
    return texts;
}

bool equation_applies(Friction friction) { return friction == Friction::none; }

} // namespace vibrano
