#include "model/parameters.h"

#include "model/number_text.h"
#include "model/report.h"

#include <cmath>
#include <limits>

namespace vibrano {
namespace {

constexpr std::string_view labels[4] = {"Mass [kg]", "k [N/m]", "xo [m]", "vo [m/s]"};

ParameterError refuse(int field, std::string what) {
    return {field, std::string(labels[field]) + ": " + std::move(what)};
}

bool fits_float(double value) {
    return std::isfinite(value) && std::fabs(value) <= std::numeric_limits<float>::max();
}

// The formulas, run on a copy so that a refusal leaves the caller's state alone.
void derive(OscillatorState& s) {
    s.vmax = std::sqrt(double(s.vo) * s.vo + double(s.stiffness) * s.xo * s.xo / s.mass);
    s.ampl = float(std::sqrt(double(s.xo) * s.xo + double(s.mass) * s.vo * s.vo / s.stiffness));
    s.amax = float(double(s.stiffness) * s.ampl / s.mass);
    s.period = 6.2832 * std::sqrt(double(s.mass) / s.stiffness);
}

bool all_finite(const OscillatorState& s) {
    const float ratio = s.stiffness / s.mass; // the step's own single-precision k/m
    return std::isfinite(ratio) && std::isfinite(s.vmax) && std::isfinite(s.ampl) &&
           std::isfinite(s.amax) && std::isfinite(s.period) && std::isfinite(graph_span(s)) &&
           std::isfinite(total_energy(s));
}

} // namespace

std::string_view field_label(int field) { return labels[field]; }

std::optional<ParameterError> load_parameters(OscillatorState& state,
                                              const std::array<std::string, 4>& texts) {
    double parsed[4];
    for (int f = 0; f < 4; ++f) {
        parsed[f] = parse_number(texts[static_cast<std::size_t>(f)]);
        if (!fits_float(parsed[f]))
            return refuse(f, "the number is too large; numbers up to 3.4e38 can be used.");
    }
    OscillatorState next = state;
    next.mass = float(parsed[MassField]);
    next.stiffness = float(parsed[StiffnessField]);
    next.xo = float(parsed[DisplacementField]);
    next.vo = float(parsed[VelocityField]);

    if (next.mass == 0) return refuse(MassField, "the mass must not be 0.");
    if (next.stiffness == 0) return refuse(StiffnessField, "the spring constant must not be 0.");
    if ((next.mass < 0) != (next.stiffness < 0))
        return refuse(StiffnessField, "the spring constant and the mass must have the same sign.");
    derive(next);
    if (!all_finite(next)) {
        if (!std::isfinite(next.stiffness / next.mass))
            return refuse(StiffnessField, "the spring is too stiff for this mass; the motion "
                                          "cannot be computed.");
        // Otherwise the amplitude, the peak acceleration or the energy is too
        // large: name the start value that makes most of the amplitude.
        const bool by_xo =
            double(next.xo) * next.xo >= double(next.mass) * next.vo * next.vo / next.stiffness;
        return refuse(by_xo ? DisplacementField : VelocityField,
                      "the motion is too large for this spring and mass; its amplitude, peak "
                      "acceleration or energy would go beyond 3.4e38.");
    }
    state = next;
    return std::nullopt;
}

double graph_span(const OscillatorState& state) {
    const double span = 12 * 3.14159 * std::sqrt(double(state.mass) / state.stiffness);
    const double whole = std::floor(span);
    return whole != 0 ? whole : span;
}

} // namespace vibrano
