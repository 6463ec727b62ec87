#pragma once
#include "model/state.h"

#include <array>
#include <optional>
#include <string>

namespace vibrano {

// What to tell the user about fields whose number ends at a decimal comma, as
// "1,5" in the mass field reads as 1 kg: for each, its label, what was typed,
// what it reads as (in the field's unit) and that decimals take a period. The
// texts are those of the mass (kg), spring constant (N/m), xo (m) and vo
// (m/s). None when no field has one.
std::optional<std::string> decimal_comma_warning(const std::array<std::string, 4>& texts);

// Tells, once per parameter set, what the user should know of an accepted
// load while the run goes on: the decimal commas of the texts (unless the
// texts are those of the load before), then the coarse step (unless mass, k,
// xo and vo are the numbers of the load before). Both, when both apply, as
// paragraphs of one message.
class ParameterNotice {
public:
    // After each accepted load of `texts` into `state`.
    std::optional<std::string> after_load(const OscillatorState& state,
                                          const std::array<std::string, 4>& texts);

private:
    std::optional<std::array<std::string, 4>> previous_texts_;
    std::optional<std::array<float, 4>> previous_numbers_;
};

} // namespace vibrano
