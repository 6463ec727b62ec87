#pragma once
#include "model/friction.h"
#include "model/state.h"

#include <string>

namespace vibrano {

struct ReportTexts {
    std::string summary;  // five lines joined by a carriage return (character 13)
    std::string equation; // x(t) = A cos (w t + phi ), one line
};

// The total energy of the undamped oscillation, J: the spring's potential
// energy at the amplitude, k A^2 / 2, rounded to single precision.
float total_energy(const OscillatorState& state);

// The report of the oscillation as the last load and run left the state:
// amplitude (m), peak speed (m/s), peak acceleration (m/s^2), period (s) and
// energy (J), and the closed form that starts from xo and vo. The summary's
// words are in the user's language (user_text), its numbers always with a
// period. Changes nothing.
ReportTexts report_texts(const OscillatorState& state);

// Whether the equation describes a run with this friction: it is the
// undamped motion's closed form, so only a run without friction follows it.
bool equation_applies(Friction friction);

} // namespace vibrano
