#pragma once
#include "model/run_stepper.h"

#include <cstdint>
#include <optional>

namespace vibrano {

// How long a run without a window goes on: a number of iterations, any a
// 64-bit unsigned count holds (its top too), or else until the time reaches
// the graph span.
class RunLength {
public:
    // steps: iterations, or none for the graph span; span in s.
    RunLength(std::optional<std::uint64_t> steps, double span) : steps_(steps), span_(span) {}

    // Whether another iteration follows `done` finished ones that reached t (s).
    // Counting the finished ones, the top count ends the run like any other.
    bool goes_on(std::uint64_t done, double t) const { return steps_ ? done < *steps_ : t < span_; }

private:
    std::optional<std::uint64_t> steps_;
    double span_;
};

} // namespace vibrano
