#pragma once
#include "csv/csv_format.h"
#include "model/drive.h"
#include "model/friction.h"
#include "sim/sweep.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

namespace vibrano {

// Whether a --sweep text sweeps the drive's frequency ("omega=...").
bool sweeps_omega(std::string_view text);

// Reads "omega=FROM:TO:COUNT" (rad/s) into `range` as any sweep's range is read,
// or returns the reason the text is not one.
std::string read_omega_sweep(std::string_view text, SweepRange& range);

// What a resonance curve runs: the parameters' texts, the friction, the drive
// (its omega replaced by each value), and the iterations run before each
// steady state is measured (none: until the start has died away).
struct ResonanceSettings {
    SweepRange range;
    std::array<std::string, 4> texts;
    Friction friction = Friction::none;
    Drive drive;
    std::optional<std::uint64_t> steps;
    CsvFormat format; // exact or rounded; a point or a decimal comma
};

// Runs once per driving frequency and writes one CSV row each: omega (rad/s)
// and the steady state's amplitude (m) and lag behind the drive (rad). Returns
// the exit code as run_sweep does: 2, before any row, for refused parameters,
// no friction (no steady state), a frequency not above 0 or a run too long
// without --steps; 1 when a run outgrew the numbers (its row has empty
// results) or the output could not be written.
int run_resonance(const ResonanceSettings& settings, std::FILE* out, std::FILE* err);

} // namespace vibrano
