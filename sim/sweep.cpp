#include "sim/sweep.h"

#include "csv/csv_format.h"
#include "model/oscillator.h"
#include "model/quoted_text.h"
#include "model/run_driver.h"
#include "sim/output_written.h"
#include "sim/run_length.h"
#include "sim/whole_number.h"
#include "csv/shortest_number.h"

#include <algorithm>
#include <atomic>
#include <span>
#include <string_view>
#include <thread>
#include <vector>

namespace vibrano {
namespace {

// The sweep's names of the parameters, in the order of ParameterField.
constexpr std::array<std::string_view, 4> swept_names = {"mass", "k", "x0", "v0"};

constexpr std::string_view sweep_columns[] = {
    "mass", "k",    "x0",     "v0",     "friction",        "amplitude",
    "vmax", "amax", "period", "energy", "measured_period", "decay"};

// What one run of a sweep leaves: the state after it (or that the motion
// outgrew the range of numbers, and when), and the turning points it passed.
struct SweepRun {
    OscillatorState state;
    bool outgrown = false;
    double lost_at = 0; // s, when outgrown
    std::uint64_t turnings = 0;
    double first_turning_t = 0, last_turning_t = 0; // s
    double first_peak = 0, last_peak = 0;           // m
};

// The swept parameter's text for the i-th value: the exact double, which the
// window's reading of a field reads back to the same value.
std::string value_text(const SweepRange& range, std::uint64_t i) {
    char buf[shortest_number_size];
    return std::string(buf, write_shortest(buf, range.value(i)));
}

// "mass=2.5": the value a message is about.
std::string value_named(const SweepRange& range, std::uint64_t i) {
    return std::string(swept_names[range.field]) + "=" + value_text(range, i);
}

// Counts a run's turning points as they come.
void count_turning(SweepRun& run, const Sample& sample) {
    if (!sample.turning) return;
    if (run.turnings++ == 0) {
        run.first_turning_t = sample.t;
        run.first_peak = sample.x;
    }
    run.last_turning_t = sample.t;
    run.last_peak = sample.x;
}

// One value of a block: its start, or why it is refused, then its run.
struct SweepValue {
    OscillatorState start;
    std::string refusal; // empty: loaded
    std::string warning; // of a step too coarse for the spring; the run goes on
    SweepRun run;
    std::string row;
};

// Loads the i-th value's parameters as a single run loads its own.
void load_value(SweepValue& value, const SweepSettings& settings, std::uint64_t i) {
    std::array<std::string, 4> texts = settings.texts;
    texts[settings.range.field] = value_text(settings.range, i);
    if (auto error = load_parameters(value.start, texts))
        value.refusal = error->message;
    else if (auto problem = unfillable_span(settings.steps, graph_span(value.start)))
        value.refusal = *problem;
    else if (auto warning = coarse_step_warning(value.start))
        value.warning = *warning;
}

// Calls work(j) for every j below n, on every core: the threads take the next
// j until none is left (the values share nothing).
template <class Work> void on_every_core(std::size_t n, const Work& work) {
    std::atomic<std::size_t> next{0};
    const auto take = [&] {
        for (std::size_t j; (j = next.fetch_add(1)) < n;) work(j);
    };
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    std::vector<std::thread> threads;
    for (unsigned c = 1; c < cores && c < n; ++c) threads.emplace_back(take);
    take();
    for (std::thread& t : threads) t.join();
}

// A spring at rest "turns" at 0 every step: no period and no ratio of peaks there.
bool swings(const SweepRun& run) { return run.turnings >= 1 && run.first_peak != 0; }

// The mean time between the run's maxima of x, s; none without two.
std::optional<double> measured_period(const SweepRun& run) {
    if (run.outgrown || !swings(run) || run.turnings < 2) return std::nullopt;
    return (run.last_turning_t - run.first_turning_t) / double(run.turnings - 1);
}

std::string row_of(const SweepRun& run, const SweepSettings& settings) {
    CsvLine row(settings.format);
    const OscillatorState& s = run.state;
    for (double parameter : {double(s.mass), double(s.stiffness), double(s.xo), double(s.vo)}) {
        row.number(parameter);
        row.separator();
    }
    row.text(friction_name(settings.friction));
    if (run.outgrown) {
        // The results' columns, after the friction's, are left empty.
        for (std::size_t column = 5; column < std::size(sweep_columns); ++column) row.separator();
        row.text("\n");
        return std::move(row.str());
    }
    for (double result : {double(s.ampl), s.vmax, s.amax, s.period, double(total_energy(s))}) {
        row.separator();
        row.number(result);
    }
    row.separator();
    if (auto period = measured_period(run)) row.number(*period);
    row.separator();
    if (swings(run)) row.number(run.last_peak / run.first_peak);
    row.text("\n");
    return std::move(row.str());
}

// Runs loaded values side by side and leaves each one's run and row.
void run_values(std::span<SweepValue> values, const SweepSettings& settings) {
    std::vector<RunLane> lanes;
    for (const SweepValue& value : values)
        lanes.push_back({value.start, RunLength(settings.steps, graph_span(value.start))});
    drive_side_by_side(lanes, settings.friction,
                       [&](std::size_t i, const Sample& sample, const OscillatorState&) {
                           count_turning(values[i].run, sample);
                       });
    for (std::size_t i = 0; i < values.size(); ++i) {
        SweepRun& run = values[i].run;
        run.state = lanes[i].state;
        run.outgrown = lanes[i].end.lost_at.has_value();
        run.lost_at = lanes[i].end.lost_at.value_or(0);
        values[i].row = row_of(run, settings);
    }
}

} // namespace

double SweepRange::value(std::uint64_t i) const {
    if (count == 1 || i == 0) return from;
    if (i == count - 1) return to;
    return from + (to - from) * (double(i) / double(count - 1));
}

std::string read_sweep(std::string_view text, SweepRange& range) {
    const std::string bad = "--sweep takes NAME=FROM:TO:COUNT, NAME mass, k, x0 or v0 and COUNT a "
                            "whole number from 1: " +
                            quote_typed(text);
    const std::size_t equals = text.find('=');
    if (equals == std::string_view::npos) return bad;
    const std::string_view name = text.substr(0, equals), values = text.substr(equals + 1);
    const std::size_t colon = values.find(':'), second = values.find(':', colon + 1);
    if (colon == std::string_view::npos || second == std::string_view::npos ||
        values.find(':', second + 1) != std::string_view::npos)
        return bad;
    int field = 0;
    while (field < 4 && swept_names[field] != name) ++field;
    if (field == 4) return bad;
    double from = 0, to = 0;
    std::uint64_t count = 0;
    if (!read_all(values.substr(0, colon), from) ||
        !read_all(values.substr(colon + 1, second - colon - 1), to) ||
        !read_all(values.substr(second + 1), count) || count < 1)
        return bad;
    range = {field, from, to, count};
    return {};
}

int run_sweep(const SweepSettings& settings, std::FILE* out, std::FILE* err) {
    const SweepRange& range = settings.range;
    const auto tell = [&](std::uint64_t i, const std::string& text) {
        std::fprintf(err, "vibrano-sim: --sweep %s: %s\n", value_named(range, i).c_str(),
                     text.c_str());
    };
    int code = 0;
    std::vector<SweepValue> block;
    for (std::uint64_t first = 0; first < range.count;) {
        const auto size = std::size_t(std::min(sweep_block, range.count - first));
        block.assign(size, {});
        on_every_core(size, [&](std::size_t j) { load_value(block[j], settings, first + j); });
        // The values before a refused one are told of and run; it ends the sweep.
        std::size_t loaded = 0;
        for (; loaded < size && block[loaded].refusal.empty(); ++loaded)
            if (!block[loaded].warning.empty()) tell(first + loaded, block[loaded].warning);
        if (first == 0) {
            if (loaded < size) {
                tell(loaded, block[loaded].refusal);
                return 2;
            }
            if (!settings.each_run)
                std::fputs(csv_header(sweep_columns, settings.format).c_str(), out);
            if (const int failed = written(out, err)) return failed;
        }

        // Each thread takes a few values at a time and runs them side by side.
        const std::size_t groups = (loaded + lanes_side_by_side - 1) / lanes_side_by_side;
        on_every_core(groups, [&](std::size_t g) {
            const std::size_t from = g * lanes_side_by_side;
            run_values(std::span(block).subspan(from, std::min(lanes_side_by_side, loaded - from)),
                       settings);
        });
        for (std::size_t j = 0; j < loaded; ++j) {
            if (settings.each_run)
                settings.each_run(block[j].start, measured_period(block[j].run));
            else
                std::fwrite(block[j].row.data(), 1, block[j].row.size(), out);
            if (block[j].run.outgrown) {
                std::fflush(out); // the message after its row
                tell(first + j, motion_lost_text(block[j].run.lost_at));
                code = 1;
            }
        }
        if (const int failed = written(out, err)) return failed;
        if (loaded < size) {
            tell(first + loaded, block[loaded].refusal);
            return 2;
        }
        first += size;
    }
    return code;
}

} // namespace vibrano
