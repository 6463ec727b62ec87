#pragma once
#include "model/fit.h"
#include "model/run_record.h"

#include <optional>
#include <string>
#include <vector>

namespace vibrano {

// One line of the lab view's numbers: a quantity with its unit, the theory's
// value for the run's parameters and friction, and, for the parameters of
// x(t) = A e^(-γt) cos(ωt + φ), the value fitted to the run with its
// standard error. A line with neither value has a note instead.
struct LabNumber {
    std::string quantity;
    std::string unit; // empty: no unit
    std::optional<double> theory;
    std::optional<Fitted> fit;
    std::string note;
};

// The damping numbers of the run's start (b/m in 1/s, ζ, Q, the regime, the
// natural and damped periods in s, the logarithmic decrement) and the fit of
// a damped sinusoid to its displacement, started from the theory, beside it.
// At most `most_samples` evenly spaced moments of the run are fitted.
std::vector<LabNumber> lab_numbers(const RunRecord& record, std::size_t most_samples = 100000);

} // namespace vibrano
