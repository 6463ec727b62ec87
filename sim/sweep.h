#pragma once
#include "csv/csv_format.h"
#include "model/friction.h"
#include "model/state.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace vibrano {

// The values one parameter takes in a sweep: `count` values from `from` to
// `to`, evenly spaced, both ends included (`from` alone when count is 1).
struct SweepRange {
    int field = 0; // a ParameterField
    double from = 0, to = 0;
    std::uint64_t count = 1;

    // The i-th value, in the parameter's unit (kg, N/m, m or m/s).
    double value(std::uint64_t i) const;
};

// Reads "NAME=FROM:TO:COUNT" (NAME mass, k, x0 or v0) into `range`, or returns
// the reason the text is not one.
std::string read_sweep(std::string_view text, SweepRange& range);

// What a sweep runs: the parameters' texts (the swept one's is replaced per
// value), the friction, and the run length and CSV format of a single run.
struct SweepSettings {
    SweepRange range;
    std::array<std::string, 4> texts;
    Friction friction = Friction::none;
    std::optional<std::uint64_t> steps; // none: until t reaches each run's graph span
    CsvFormat format;                   // exact or rounded; a point or a decimal comma
    // When set, sees each run instead of its row, in the order of the values:
    // its loaded parameters and the mean time between its maxima of x (s),
    // none without two. No header is written then.
    std::function<void(const OscillatorState&, std::optional<double>)> each_run;
};

// The values a sweep loads and runs at a time: a block is run on every core
// and written in order before the next is loaded, so that a sweep of any
// count holds one block.
inline constexpr std::uint64_t sweep_block = 1024;

// Runs once per value, on every core, and writes one CSV row per run in the
// order of the values, a block at a time. Returns the exit code: 0 done, 1 a
// run outgrew the range of numbers (its row has empty results) or the output
// could not be written (told on `err`; no further block is run), 2 a value's
// parameters were refused or its graph span is too long to fill without
// --steps: among the first block's values, that refuses the whole sweep and
// nothing is written to `out`; later, the sweep ends there, after the rows of
// the values before it.
int run_sweep(const SweepSettings& settings, std::FILE* out, std::FILE* err);

} // namespace vibrano
