/*
 * Produces the resonance curve as CSV. Every refusal happens before the header is written: the
 * parameters, the friction, and then both ends of the frequency range. After that, each of the
 * range's values becomes the drive's omega. A steady state is measured after `settle` iterations
 * over measuring_iterations(omega) more, and its row holds omega, the amplitude and the lag. A run
 * that outgrows the numbers leaves empty cells and sets exit code 1, and the loop continues.
 */
#include "sim/resonance.h"

#include "csv/rounded_number.h"
#include "csv/shortest_number.h"
#include "model/oscillator.h"
#include "model/quoted_text.h"
#include "sim/output_written.h"
#include "sim/run_length.h"

#include <algorithm>

namespace vibrano {
namespace {

// The prefix both recognises an omega sweep and is cut off before its values are read.
constexpr std::string_view omega_name = "omega=";

// Why the steady state at omega (rad/s) cannot be measured, or none.
std::optional<std::string> unmeasurable(const ResonanceSettings& settings, double omega,
                                        std::uint64_t settle) {
    const std::optional<std::uint64_t> measure = measuring_iterations(omega);
    // `!(omega > 0)` also rejects NaN. measuring_iterations is none when the count would not fit
    // in 64 bits.
    if (!(omega > 0) || !measure)
        return "the drive's frequency must be above 0 rad/s, and not so small that ten of its "
               "periods outlast 64 bits of steps.";
    // Without --steps the run is bounded as a single run's span is.
    if (!settings.steps && settle + *measure > longest_default_run)
        return "settling and measuring ten drive periods would take more than " +
               std::to_string(longest_default_run) +
               " iterations; give --steps (the iterations before measuring).";
    return std::nullopt;
}

} // namespace

bool sweeps_omega(std::string_view text) { return text.starts_with(omega_name); }

std::string read_omega_sweep(std::string_view text, SweepRange& range) {
    // The values are read as a parameter's sweep reads its own.
    const std::string as_parameter = "mass=" + std::string(text.substr(omega_name.size()));
    if (!sweeps_omega(text) || !read_sweep(as_parameter, range).empty())
        return "--sweep takes omega=FROM:TO:COUNT with --drive, FROM and TO in rad/s and COUNT "
               "a whole number from 1: " +
               quote_typed(text);
    return {};
}

int run_resonance(const ResonanceSettings& settings, std::FILE* out, std::FILE* err) {
    const auto tell = [&](const std::string& text) {
        std::fprintf(err, "vibrano-sim: %s\n", text.c_str());
    };
    OscillatorState start;
    // Refused parameter texts end the run with code 2 before any output.
    if (auto error = load_parameters(start, settings.texts)) {
        tell(error->message);
        return 2;
    }
    const std::optional<std::uint64_t> settling = settling_iterations(settings.friction);
    if (!settling) {
        tell("a driven spring without friction swings ever wider near its resonance and never "
             "settles: a resonance curve needs --friction low, moderate or high.");
        return 2;
    }
    // --steps replaces the settling estimate as the iterations run before measuring.
    const std::uint64_t settle = settings.steps.value_or(*settling);
    // The values lie between the two ends, and the lower one runs longest.
    for (double end : {settings.range.from, settings.range.to})
        if (auto problem = unmeasurable(settings, end, settle)) {
            char buf[shortest_number_size];
            // The offending end is quoted in its shortest exact form.
            tell("--sweep omega=" + std::string(buf, write_shortest(buf, end)) + ": " + *problem);
            return 2;
        }
    // The coarse step warning is only told; the curve is still made.
    if (auto warning = coarse_step_warning(start)) tell(*warning);

    constexpr std::string_view columns[] = {"omega", "amplitude", "lag"};
    std::fputs(csv_header(columns, settings.format).c_str(), out);
    int code = 0;
    for (std::uint64_t i = 0; i < settings.range.count; ++i) {
        Drive drive = settings.drive;
        drive.omega = settings.range.value(i);
        const std::optional<SteadyState> steady = measure_steady_state(
            start, settings.friction, drive, settle, *measuring_iterations(drive.omega));
        CsvLine line(settings.format);
        line.number(drive.omega);
        line.separator();
        // Without a steady state the amplitude and lag cells stay empty, so the row still has
        // three fields.
        if (steady) line.number(steady->amplitude);
        line.separator();
        if (steady) line.number(steady->lag);
        line.text("\n");
        const std::string& row = line.str();
        std::fputs(row.c_str(), out);
        if (!steady) {
            // Flushing places the row ahead of the message when out and err reach the same
            // terminal.
            std::fflush(out); // the message after its row
            // The row's text up to the first separator is omega as it was written, so the message
            // names the same value as the row.
            tell("--sweep omega=" + row.substr(0, row.find(settings.format.separator())) +
                 ": the motion grew beyond the range of numbers; a step of 0.002 s is far too "
                 "coarse for this spring and mass.");
            code = 1;
        }
        // A write error stops the sweep; written then reports it.
        if (std::ferror(out)) break;
    }
    // The maximum keeps a 1 from an outgrown run even when the output was written.
    return std::max(code, written(out, err));
}

} // namespace vibrano
