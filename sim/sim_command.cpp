/*
 * Implements the vibrano-sim command. parse fills SimOptions in layers: the lesson file's values
 * first, then the shared options over them, then the program's own, refusing combinations that
 * cannot go together. run_sim handles help and version, then a refused lesson, and then chooses
 * one of four paths: a resonance curve, a parameter sweep with or without the period-line fit, a
 * single-run fit, or a single run that writes CSV rows or the report, optionally saving the graph.
 * Code 2 means the input was refused before any result was written; 1 means the motion was lost, a
 * sweep's line could not be fitted, or the output or graph failed.
 */
#include "sim/sim_command.h"

#include "model/oscillator.h"
#include "model/run_driver.h"
#include "model/quoted_text.h"
#include "lesson/lesson_file.h"
#include "picture/graph.h"
#include "options/command_options.h"
#include "csv/csv_writer.h"
#include "sim/output_written.h"
#include "csv/rounded_number.h"
#include "sim/fit_report.h"
#include "sim/run_graph.h"
#include "sim/resonance.h"
#include "sim/run_length.h"
#include "sim/sweep.h"
#include "sim/whole_number.h"
#include "vibrano_version.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vibrano {
namespace {

// Filled only by parse. Its defaults are what run_sim uses for an option not given.
struct SimOptions {
    std::array<std::string, 4> texts; // mass, k, xo, vo, as in the window's fields
    Friction friction = Friction::none;
    std::optional<Drive> drive;         // none: the spring alone
    std::optional<std::uint64_t> steps; // none: until t reaches the graph span
    // Only iterations whose 1-based index is a multiple of this are written: 3 writes iterations
    // 3, 6, 9 and so on.
    std::uint64_t every = 1;
    CsvFormat csv;       // exact or rounded; a decimal point or a decimal comma
    bool energy = false; // the columns kinetic,potential,total
    // When set, the run writes no CSV and prints print_report's text after it.
    bool report = false;
    std::string graph;               // where the graph's picture goes; empty: nowhere
    std::optional<SweepRange> sweep; // none: a single run
    bool fit = false;                // the fit instead of the rows
    std::string lesson_refused;      // why the lesson given could not be read; empty: none
};

// A whole number of at least `least`, or none.
std::optional<std::uint64_t> count(const std::string& text, std::uint64_t least) {
    std::uint64_t n = 0;
    // Fails when read_all refuses the text or the number is below `least`: with least 1, "0" is
    // refused.
    if (!read_all(text, n) || n < least) return {};
    return n;
}

const char synopsis[] =
    "Usage: vibrano-sim [--mass TEXT] [--k TEXT] [--x0 TEXT] [--v0 TEXT]\n"
    "                   [--friction none|low|moderate|high] [--drive F0:OMEGA]\n"
    "                   [--steps N] [--every N] [--digits N] [--decimal-comma]\n"
    "                   [--energy] [--report] [--graph FILE]\n"
    "                   [--sweep NAME=FROM:TO:COUNT] [--fit] [--lesson FILE]\n"
    "\n"
    "Runs the mass on a spring without a window, exactly as the window's RUN does,\n"
    "and prints it as CSV: the header t,x,v,a,turning (s, m, m/s, m/s^2, 0 or 1),\n"
    "a row of the start values at t = 0 (turning 0), then one row per iteration.\n"
    "The numbers are exact: the shortest digits that read back to the same double.\n"
    "\n";
const char lesson_usage[] =
    "  --lesson FILE run the parameters, the friction and the drive of the lesson\n"
    "                FILE (a .vibrano file, as the window opens it); the options\n"
    "                given beside it override its values. Its language, zoom and\n"
    "                what it hides from students are the window's, and ignored here\n";
const char run_length_usage[] =
    "  --steps N     iterations of 0.002 s to run, 0 to 18446744073709551615\n"
    "                (default: until t reaches the graph span)\n"
    "  --every N     write only iterations N, 2N, 3N, ... after the t = 0 row\n"
    "                (default 1)\n"
    "  --digits N    round every number to N significant digits, 1 to 17, written\n"
    "                as C's printf \"%.Ng\" writes it in the C locale (0.25,\n"
    "                1.5e-05, 2e+06), whatever the user's (default: exact)\n"
    "  --decimal-comma\n"
    "                for a spreadsheet that reads numbers with a decimal comma: a\n"
    "                semicolon between the fields and a comma for the point, every\n"
    "                other character as without it (0,25;1,5e-05)\n"
    "  --energy      add the columns kinetic,potential,total after a: m v^2/2,\n"
    "                k x^2/2 and their sum, in J\n"
    "  --report      print the report after the run instead of the CSV; the closed\n"
    "                form x(t) comes only without friction and without a drive;\n"
    "                no --decimal-comma or --energy with it\n"
    "  --graph FILE  also write the graph's picture of the run, as the window's\n"
    "                SAVE does after the same run, to FILE: a Windows bitmap\n"
    "                when it ends in .bmp, PNG when it ends in .png\n"
    "  --sweep NAME=FROM:TO:COUNT\n"
    "                run once for each of COUNT values of NAME (mass, k, x0 or v0)\n"
    "                from FROM to TO, evenly spaced (COUNT from 1 to\n"
    "                18446744073709551615), and print one CSV row per run:\n"
    "                mass,k,x0,v0,friction,amplitude,vmax,amax,period,energy,\n"
    "                measured_period (s between turning points), decay (last peak\n"
    "                of x over the first); no --report, --every, --energy or --graph\n"
    "                with it\n"
    "  --sweep omega=FROM:TO:COUNT\n"
    "                with --drive and friction: the resonance curve, one CSV row\n"
    "                per driving frequency omega (rad/s, replacing OMEGA):\n"
    "                omega,amplitude,lag, the steady state's amplitude (m) and its\n"
    "                lag behind the drive (rad), measured over ten drive periods\n"
    "                once the start has died away (--steps N: after N iterations)\n"
    "  --fit         print, instead of the CSV, the damping numbers of the theory\n"
    "                and the fit of x(t) = A e^(-gt) cos(wt + phi) to the run's\n"
    "                samples, with standard errors (runs of at most 2000000\n"
    "                iterations); with --sweep mass=... or k=... (COUNT 3 or\n"
    "                more), the fit of the measured period's square against m or\n"
    "                1/k and the k or m its slope implies, instead of the rows;\n"
    "                no --drive, --report, --every, --digits, --decimal-comma,\n"
    "                --energy or --graph with it\n";

// The usage text, with the lines of the options both programs take.
std::string usage() {
    // The first operand is converted to std::string because two character arrays cannot be added
    // with `+`.
    return synopsis + std::string(parameter_usage) + run_length_usage + lesson_usage +
           answer_usage;
}

// Fills `options`, or returns the reason the command line is not one.
std::string parse(const std::vector<std::string>& arguments, CommandLine& parser,
                  const CommandOptions& shared, SimOptions& options) {
    // Every option is registered before parse_strictly runs, so that it knows them. The true flag
    // goes with exactly the options the synopsis shows taking a value.
    const CommandLine::Option steps = parser.add({"steps"}, true),
                              every = parser.add({"every"}, true),
                              digits = parser.add({"digits"}, true),
                              decimal_comma = parser.add({"decimal-comma"}, false),
                              energy = parser.add({"energy"}, false),
                              report = parser.add({"report"}, false),
                              graph = parser.add({"graph"}, true),
                              sweep = parser.add({"sweep"}, true),
                              fit = parser.add({"fit"}, false),
                              lesson = parser.add({"lesson"}, true);

    if (std::string problem = parse_strictly(parser, arguments); !problem.empty()) return problem;
    // Help and version skip the remaining checks and leave the answer to run_sim.
    if (shared.asks_help(parser) || shared.asks_version(parser)) return {};

    // The lesson's values first, for the options beside it to override.
    Lesson read;
    if (parser.is_set(lesson)) {
        const std::string& path = parser.value(lesson);
        // A refused lesson is only recorded, not returned, so --help and --version still work
        // beside it. `read` then stays as default-constructed.
        if (auto refusal = read_lesson_file(path, read))
            options.lesson_refused =
                "the lesson " + quote_typed(path) + " is refused: " + refusal_text(*refusal);
    }
    // The lesson's preset, or the default one, is what shared.read overrides with the parameters
    // given on the command line.
    Preset preset = read.preset;
    if (std::string problem = shared.read(parser, preset); !problem.empty()) return problem;
    options.texts = preset.texts;
    // A lesson or command line without friction runs frictionless.
    options.friction = preset.friction.value_or(Friction::none);
    options.drive = preset.drive;
    if (parser.is_set(steps)) {
        // A least of 0 accepts --steps 0, a run of no iterations.
        options.steps = count(parser.value(steps), 0);
        if (!options.steps)
            return "--steps takes a whole number: " + quote_typed(parser.value(steps));
    }
    if (parser.is_set(every)) {
        auto n = count(parser.value(every), 1);
        if (!n) return "--every takes a whole number from 1: " + quote_typed(parser.value(every));
        options.every = *n;
    }
    if (parser.is_set(digits)) {
        // The bounds come from fewest_digits and most_digits, which the message gives as 1 and 17.
        const auto n = count(parser.value(digits), fewest_digits);
        if (!n || *n > most_digits)
            return "--digits takes a whole number from 1 to 17: " +
                   quote_typed(parser.value(digits));
        options.csv.digits = int(*n);
    }
    options.csv.decimal_comma = parser.is_set(decimal_comma);
    options.energy = parser.is_set(energy);
    options.report = parser.is_set(report);
    // The report is the window's text, always with a decimal point, and has no columns.
    if (options.report && (options.csv.decimal_comma || options.energy))
        return "--report prints the report instead of the CSV: it takes no --decimal-comma or "
               "--energy";
    if (parser.is_set(graph)) {
        options.graph = parser.value(graph);
        // Only names ending in .bmp or .png pass, as graph_format decides.
        if (!graph_format(options.graph))
            return "--graph takes a file name ending in .bmp or .png: " +
                   quote_typed(options.graph);
    }
    if (parser.is_set(sweep)) {
        // A second sweep would be taken for a sweep over two parameters.
        if (parser.values(sweep).size() > 1)
            return "--sweep is given once: a sweep varies one parameter";
        if (options.report || parser.is_set(every) || options.energy || parser.is_set(graph))
            return "--sweep prints its own rows: it takes no --report, --every, --energy or "
                   "--graph";
        // The range is created before reading so that either reader can fill it in place.
        options.sweep.emplace();
        const std::string& text = parser.value(sweep);
        // With a drive, only an omega sweep is taken; without one, an omega sweep is refused, so
        // run_sim can tell the two kinds apart by the drive alone.
        if (options.drive) {
            if (std::string problem = read_omega_sweep(text, *options.sweep); !problem.empty())
                return problem;
        } else if (sweeps_omega(text)) {
            return "--sweep omega=FROM:TO:COUNT sweeps the drive: give --drive F0:OMEGA";
        } else if (std::string problem = read_sweep(text, *options.sweep); !problem.empty()) {
            return problem;
        }
    }
    options.fit = parser.is_set(fit);
    if (options.fit) {
        if (options.drive || options.report || parser.is_set(every) || parser.is_set(digits) ||
            options.csv.decimal_comma || options.energy || parser.is_set(graph))
            return "--fit prints its own text: it takes no --drive, --report, --every, "
                   "--digits, --decimal-comma, --energy or --graph";
        // The period's square is linear only in m or 1/k, so sweeps of x0 or v0 are refused for
        // the fit.
        if (options.sweep && (options.sweep->field == DisplacementField ||
                              options.sweep->field == VelocityField))
            return "--fit with --sweep fits the period against the mass or k: sweep mass or k";
        // This matches PeriodLine::print, which needs three measured runs.
        if (options.sweep && options.sweep->count < 3)
            return "--fit with --sweep fits a line with standard errors: it takes a COUNT of 3 "
                   "or more";
    }
    return {};
}

void print_report(std::FILE* out, const OscillatorState& state, Friction friction,
                  bool driven) {
    ReportTexts texts = report_texts(state);
    // The report summary separates its lines with '\r', which is turned into '\n' for a terminal
    // or file.
    for (char& c : texts.summary)
        if (c == '\r') c = '\n';
    std::fprintf(out, "%s\n", texts.summary.c_str());
    // The closed form is the free spring's: a drive's motion is not it.
    if (equation_applies(friction) && !driven) std::fprintf(out, "%s\n", texts.equation.c_str());
}

// The run's samples, from the start's at t = 0, and the fit beside the theory.
int run_fit(const SimOptions& options, OscillatorState& state, double span, std::FILE* out,
            std::FILE* err) {
    // The length is refused before running, because the fit keeps every sample in memory.
    if (auto problem = unfittable_run(options.steps, span)) {
        std::fprintf(err, "vibrano-sim: %s\n", problem->c_str());
        return 2;
    }
    // The state is copied before drive_run changes it, so the damping numbers and the theory use
    // the start values.
    const OscillatorState loaded = state;
    const Sample start = start_sample(state);
    // The start sample at t = 0 is the first point of the fit, as it is the first CSV row.
    std::vector<double> t{start.t}, x{start.x};
    const RunEnd end = drive_run(state, options.friction, RunLength(options.steps, span),
                                 [&](const Sample& sample, const OscillatorState&) {
                                     t.push_back(sample.t);
                                     x.push_back(sample.x);
                                 });
    // A lost motion prints no fit and ends with code 1.
    if (end.lost_at) {
        std::fprintf(err, "vibrano-sim: %s\n", motion_lost_text(*end.lost_at).c_str());
        return 1;
    }
    print_run_fit(out, loaded, options.friction, t, x);
    return written(out, err);
}

} // namespace

int run_sim(const std::vector<std::string>& arguments, std::FILE* out, std::FILE* err) {
    CommandLine parser;
    const CommandOptions shared(parser);
    SimOptions options;
    if (const std::string problem = parse(arguments, parser, shared, options); !problem.empty()) {
        // The reason comes first, then the whole usage text, both on err.
        std::fprintf(err, "vibrano-sim: %s\n\n%s", problem.c_str(), usage().c_str());
        return 2;
    }
    if (shared.asks_help(parser)) {
        // Asked-for help goes to out with code 0, unless writing it fails.
        std::fputs(usage().c_str(), out);
        return written(out, err);
    }
    if (shared.asks_version(parser)) {
        std::fprintf(out, "vibrano-sim %s\n", version);
        return written(out, err);
    }
    // The lesson's refusal is told only after help and version, so either of those still answers.
    if (!options.lesson_refused.empty()) {
        std::fprintf(err, "vibrano-sim: %s\n", options.lesson_refused.c_str());
        return 2;
    }

    // parse accepts only an omega sweep when there is a drive, so a sweep with a drive is always
    // the resonance curve.
    if (options.sweep && options.drive) {
        if (auto warning = decimal_comma_warning(options.texts))
            std::fprintf(err, "vibrano-sim: %s\n", warning->c_str());
        return run_resonance({*options.sweep, options.texts, options.friction, *options.drive,
                              options.steps, options.csv},
                             out, err);
    }
    if (options.sweep) {
        // The swept field's text is replaced by each value; the others are as typed.
        std::array<std::string, 4> fixed = options.texts;
        // The swept field's text is cleared only for the warning, so a decimal comma in a text the
        // sweep replaces is not reported. The field's value indexes texts in the order mass, k,
        // xo, vo.
        fixed[static_cast<std::size_t>(options.sweep->field)].clear();
        if (auto warning = decimal_comma_warning(fixed))
            std::fprintf(err, "vibrano-sim: %s\n", warning->c_str());
        // The sweep is given the full texts, not `fixed`. each_run is left empty unless the fit
        // needs it.
        SweepSettings settings{*options.sweep, options.texts, options.friction, options.steps,
                               options.csv, {}};
        if (!options.fit) return run_sweep(settings, out, err);
        // parse allows only mass or k here, so anything but mass means a sweep over k.
        PeriodLine line(options.sweep->field == MassField);
        settings.each_run = [&line](const OscillatorState& loaded, std::optional<double> period) {
            line.add(loaded, period);
        };
        const int code = run_sweep(settings, out, err);
        // Code 2 means the sweep was refused before any run, so there is no line to fit. A code of
        // 1 still lets the line be printed.
        if (code == 2) return code;
        if (!line.print(out, err)) return 1;
        return std::max(code, written(out, err));
    }

    OscillatorState state;
    // Refused parameters end with code 2 before any output.
    if (auto error = load_parameters(state, options.texts)) {
        std::fprintf(err, "vibrano-sim: %s\n", error->message.c_str());
        return 2;
    }
    // The run goes on, as in the window, which tells the same in the same order.
    for (auto warning : {decimal_comma_warning(options.texts), coarse_step_warning(state)})
        if (warning) std::fprintf(err, "vibrano-sim: %s\n", warning->c_str());

    // The span is computed once from the loaded state and serves both the length check and the
    // run's length.
    const double span = graph_span(state);
    if (auto problem = unfillable_span(options.steps, span)) {
        std::fprintf(err, "vibrano-sim: %s\n", problem->c_str());
        return 2;
    }
    if (options.fit) return run_fit(options, state, span, out, err);
    // The writer exists even for --report; no rows are written then, and the callback still asks
    // it whether writing failed.
    CsvWriter csv(out, options.csv);
    // A row as asked for, with the energies the state's mass and spring give it.
    const auto row = [&](const Sample& sample) {
        if (options.energy)
            csv.row(sample, energy_at(state, sample.x, sample.v));
        else
            csv.row(sample);
    };
    // The report has no header and no start row; the CSV begins with the header and the t = 0 row.
    if (!options.report) {
        if (options.energy)
            csv.header_with_energy();
        else
            csv.header();
        row(start_sample(state, options.drive));
    }
    std::optional<RunGraph> graph;
    // The graph is built before the run, so its axis and scale are those of the loaded state.
    if (!options.graph.empty()) graph.emplace(state);
    // The graph shows what the run made, even when it ended early.
    const auto graph_written = [&] {
        // Returns 0 when there is no graph or it was saved, and 1 after telling err why the save
        // failed.
        if (!graph) return 0;
        const std::string problem = save_graph(graph->surface(), options.graph);
        if (problem.empty()) return 0;
        std::fprintf(err, "vibrano-sim: the graph could not be saved as %s: %s\n",
                     quote_typed(options.graph).c_str(), problem.c_str());
        return 1;
    };

    // Counts every iteration, written or not, so that --every picks iterations by their index.
    std::uint64_t done = 0;
    const RunEnd end = drive_run(
        state, options.friction, RunLength(options.steps, span),
        [&](const Sample& sample, const OscillatorState& now) {
            // The graph receives every iteration, whatever --every or --report say, and the ampl
            // the state had when the sample was made.
            if (graph) graph->add(sample, now.ampl);
            // The report needs no rows, so the run always goes on.
            if (options.report) return true;
            // With every = 2, iterations 2, 4, 6 and so on are written.
            if (++done % options.every == 0) row(sample);
            // Nobody reads the rows any more (a closed pipe, a full disk).
            return !csv.failed();
        },
        options.drive);
    if (end.lost_at) {
        // Flushing puts the rows made so far ahead of the message.
        csv.flush();
        std::fprintf(err, "vibrano-sim: %s\n", motion_lost_text(*end.lost_at).c_str());
        // The graph is still saved, showing the run up to where the motion was lost; its result
        // does not change the code 1.
        graph_written();
        return 1;
    }
    // The report is made from the state as the run left it.
    if (options.report) print_report(out, state, options.friction, options.drive.has_value());
    csv.flush();
    // The worse of the graph's and the output's codes is returned, so either failure gives 1.
    return std::max(graph_written(), written(out, err));
}

} // namespace vibrano
