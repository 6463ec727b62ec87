#pragma once
#include "model/state.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace vibrano {

// The parameter fields, in the order the window numbers them.
enum ParameterField { MassField = 0, StiffnessField = 1, DisplacementField = 2, VelocityField = 3 };

// The field labels, as the window shows them: "Mass [kg]", "k [N/m]", "xo [m]",
// "vo [m/s]" (in the user's language).
std::string field_label(int field);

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

// What to tell the user about a loaded state whose period (s) lasts fewer than
// 50 steps of a run (0.1 s): the step is too coarse to follow the spring, and
// the motion shown loses (or gains) amplitude (m) that the real spring keeps.
// The sentence says why and how much each period; where the amplitude keeps
// to 0.1 % because the step stands the motion still, that it does not swing.
// None when the step follows the spring closely, or when nothing moves.
std::optional<std::string> coarse_step_warning(const OscillatorState& state);

} // namespace vibrano
