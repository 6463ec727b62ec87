#pragma once
#include "model/state.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace vibrano {

// The parameter fields, in the order the window numbers them.
enum ParameterField { MassField = 0, StiffnessField = 1, DisplacementField = 2, VelocityField = 3 };

// The field labels, as the window shows them: "Mass [kg]", "k [N/m]", "xo [m]", "vo [m/s]".
std::string_view field_label(int field);

// Why a set of parameters was refused: the field at fault and a sentence for the user.
struct ParameterError {
    int field;
    std::string message;
};

// Reads mass (kg), spring constant (N/m), xo (m) and vo (m/s) from the four
// field texts and derives vmax (m/s), ampl (m), amax (m/s^2) and period (s).
// Parameters that would make any formula fail are refused: the state is then
// left exactly as it was and the error says which field and why.
std::optional<ParameterError> load_parameters(OscillatorState& state,
                                              const std::array<std::string, 4>& texts);

// The graph's time span for a run, s: about six periods, whole seconds.
double graph_span(const OscillatorState& state);

} // namespace vibrano
