#include "sim/sim_command.h"

#include "model/oscillator.h"
#include "sim/csv_writer.h"
#include "vibrano_version.h"

#include <QCommandLineParser>

#include <array>
#include <charconv>
#include <cstdint>
#include <optional>
#include <string>

namespace vibrano {
namespace {

constexpr std::uint64_t longest_default_run = 100'000'000; // iterations: 200,000 s simulated

struct SimOptions {
    std::array<std::string, 4> texts{"5", "3", "1", "0"}; // the window's start values
    Friction friction = Friction::none;
    std::optional<std::uint64_t> steps; // none: until t reaches the graph span
    std::uint64_t every = 1;
    bool report = false;
};

std::optional<std::uint64_t> count(const QString& text, std::uint64_t least) {
    const std::string s = text.toStdString();
    std::uint64_t n = 0;
    auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), n);
    if (ec != std::errc() || ptr != s.data() + s.size() || s.empty() || n < least) return {};
    return n;
}

const char usage[] =
    "Usage: vibrano-sim [--mass TEXT] [--k TEXT] [--x0 TEXT] [--v0 TEXT]\n"
    "                   [--friction none|low|moderate|high] [--steps N] [--every N] [--report]\n"
    "\n"
    "Runs the mass on a spring without a window, exactly as the window's RUN does,\n"
    "and prints one CSV row t,x,v,a,turning per iteration (s, m, m/s, m/s^2, 0 or 1).\n"
    "\n"
    "  --mass TEXT   Mass [kg], read as the window reads its fields (default 5)\n"
    "  --k TEXT      Spring constant k [N/m] (default 3)\n"
    "  --x0 TEXT     Initial displacement xo [m] (default 1)\n"
    "  --v0 TEXT     Initial velocity vo [m/s] (default 0)\n"
    "  --friction L  none, low, moderate or high (default none)\n"
    "  --steps N     iterations of 0.002 s to run (default: until t reaches the graph span)\n"
    "  --every N     write only iterations N, 2N, 3N, ... (default 1)\n"
    "  --report      print the report after the run instead of the CSV\n"
    "  --help        print this text\n"
    "  --version     print the version\n";

// Fills `options`, or returns the reason the command line is not one.
QString parse(const QStringList& arguments, QCommandLineParser& parser, SimOptions& options) {
    // The usage text above is written out by hand; the parser only reads.
    const QCommandLineOption mass("mass", {}, "TEXT"), k("k", {}, "TEXT"), x0("x0", {}, "TEXT"),
        v0("v0", {}, "TEXT"), friction("friction", {}, "L"), steps("steps", {}, "N"),
        every("every", {}, "N"), report("report", {}), help({"h", "help"}, {}),
        version("version", {});
    parser.addOptions({mass, k, x0, v0, friction, steps, every, report, help, version});

    if (!parser.parse(arguments)) return parser.errorText();
    if (!parser.positionalArguments().isEmpty())
        return "Unexpected argument: " + parser.positionalArguments().first();
    if (parser.isSet("help") || parser.isSet("version")) return {};

    const QCommandLineOption* fields[4] = {&mass, &k, &x0, &v0};
    for (int f = 0; f < 4; ++f)
        if (parser.isSet(*fields[f])) options.texts[f] = parser.value(*fields[f]).toStdString();
    if (parser.isSet(friction)) {
        auto level = friction_named(parser.value(friction).toStdString());
        if (!level) return "Unknown friction level: " + parser.value(friction);
        options.friction = *level;
    }
    if (parser.isSet(steps)) {
        options.steps = count(parser.value(steps), 0);
        if (!options.steps) return "--steps takes a whole number: " + parser.value(steps);
    }
    if (parser.isSet(every)) {
        auto n = count(parser.value(every), 1);
        if (!n) return "--every takes a whole number from 1: " + parser.value(every);
        options.every = *n;
    }
    options.report = parser.isSet(report);
    return {};
}

void print_report(std::FILE* out, const OscillatorState& state) {
    ReportTexts texts = report_texts(state);
    for (char& c : texts.summary)
        if (c == '\r') c = '\n';
    std::fprintf(out, "%s\n%s\n", texts.summary.c_str(), texts.equation.c_str());
}

} // namespace

int run_sim(const QStringList& arguments, std::FILE* out, std::FILE* err) {
    QCommandLineParser parser;
    SimOptions options;
    if (const QString problem = parse(arguments, parser, options); !problem.isEmpty()) {
        std::fprintf(err, "vibrano-sim: %s\n\n%s", problem.toLocal8Bit().constData(), usage);
        return 2;
    }
    if (parser.isSet("help")) {
        std::fputs(usage, out);
        return 0;
    }
    if (parser.isSet("version")) {
        std::fprintf(out, "vibrano-sim %s\n", version);
        return 0;
    }

    OscillatorState state;
    if (auto error = load_parameters(state, options.texts)) {
        std::fprintf(err, "vibrano-sim: %s\n", error->message.c_str());
        return 2;
    }

    const double span = graph_span(state);
    // A very soft spring on a heavy mass has a span of years; filling it would
    // print without end, so such a run must say how long it is to be.
    if (!options.steps && span / RunStepper::dt > longest_default_run) {
        std::fprintf(err,
                     "vibrano-sim: filling the graph span of %s s would take more than %llu "
                     "iterations; give --steps.\n",
                     format_fixed(span, Pattern::OneDecimal).c_str(),
                     static_cast<unsigned long long>(longest_default_run));
        return 2;
    }
    CsvWriter csv(out);
    if (!options.report) csv.header();
    RunStepper stepper(state);
    for (std::uint64_t n = 1; options.steps ? n <= *options.steps : stepper.time() < span; ++n) {
        const std::optional<Sample> sample = stepper.step(state, options.friction);
        if (!sample) {
            csv.flush();
            std::fprintf(err, "vibrano-sim: %s\n", motion_lost_text(stepper.time()).c_str());
            return 1;
        }
        stepper.finish(state);
        if (!options.report && n % options.every == 0) csv.row(*sample);
    }
    if (options.report) print_report(out, state);
    csv.flush();
    if (!csv.ok()) {
        std::fprintf(err, "vibrano-sim: the output could not be written.\n");
        return 1;
    }
    return 0;
}

} // namespace vibrano
