#pragma once
#include "model/number_text.h"
#include "model/run_stepper.h"

#include <cstdint>
#include <optional>
#include <string>

namespace vibrano {

// How long a runner's run goes on: a number of iterations given with --steps,
// any a 64-bit unsigned count holds (its top too), or else until the time
// reaches the graph span.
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

// A very soft spring on a heavy mass has a span of years; filling it would
// print without end, so such a run must say how long it is to be.
inline constexpr std::uint64_t longest_default_run = 100'000'000; // iterations: 200,000 s

// Why a run of `steps` iterations, or none for the graph span `span` (s),
// cannot be made; none when it can.
inline std::optional<std::string> unfillable_span(std::optional<std::uint64_t> steps, double span) {
    if (steps || !(span / RunStepper::dt > longest_default_run)) return std::nullopt;
    return "filling the graph span of " + format_fixed(span, Pattern::OneDecimal) +
           " s would take more than " + std::to_string(longest_default_run) +
           " iterations; give --steps.";
}

} // namespace vibrano
