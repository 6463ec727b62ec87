#pragma once
#include "model/number_text.h"
#include "model/run_length.h"
#include "model/run_stepper.h"

#include <cstdint>
#include <optional>
#include <string>

namespace vibrano {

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
