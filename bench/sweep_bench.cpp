// A sweep of 1,000 runs of the default length (each until t reaches its graph
// span), the rows thrown away: the figure is the runs on every core
// (goal: under 2 s of wall time on two cores). And one of 100,000 runs of
// 100 steps: the cost of going a block at a time, with rows that are most of
// the work.
#include "model/oscillator.h"
#include "model/run_driver.h"
#include "sim/sim_command.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/resource.h>
#include <vector>

namespace {

// Runs the sweep of `runs` values with `options` as often as the benchmark asks.
void sweep(benchmark::State& st, std::int64_t runs, const std::vector<std::string>& options) {
    std::FILE* out = std::fopen("/dev/null", "w");
    if (!out) std::abort();
    std::vector<std::string> arguments{"vibrano-sim", "--sweep",
                                       "mass=1:10:" + std::to_string(runs)};
    arguments.insert(arguments.end(), options.begin(), options.end());
    for (auto _ : st)
        if (vibrano::run_sim(arguments, out, stderr) != 0) std::abort();
    st.SetItemsProcessed(st.iterations() * runs);
    std::fclose(out);
}

void BM_SweepOfAThousandRuns(benchmark::State& st) { sweep(st, 1000, {"--k", "3"}); }
void BM_SweepOfAHundredThousandShortRuns(benchmark::State& st) {
    sweep(st, 100'000, {"--steps", "100"});
}
// The CPU, all threads together, of a sweep of 10,000 runs of the default
// length against a bare loop that steps the same runs one after the other
// and writes nothing (goal: a ratio of at most 0.5, which the sweep reaches
// by stepping runs side by side).
double process_cpu_seconds() {
    rusage use{};
    getrusage(RUSAGE_SELF, &use);
    return double(use.ru_utime.tv_sec + use.ru_stime.tv_sec) +
           double(use.ru_utime.tv_usec + use.ru_stime.tv_usec) / 1e6;
}

void BM_SweepCpuAgainstABareLoop(benchmark::State& st) {
    constexpr int runs = 10'000;
    std::FILE* out = std::fopen("/dev/null", "w");
    if (!out) std::abort();
    const std::vector<std::string> arguments{"vibrano-sim", "--sweep",
                                             "mass=1:10:" + std::to_string(runs), "--k", "3"};
    double sweep = 0, bare = 0, sum = 0;
    for (auto _ : st) {
        const double start = process_cpu_seconds();
        if (vibrano::run_sim(arguments, out, stderr) != 0) std::abort();
        const double middle = process_cpu_seconds();
        for (int i = 0; i < runs; ++i) {
            vibrano::OscillatorState state;
            const double mass = 1 + 9 * (double(i) / (runs - 1));
            if (vibrano::load_parameters(state, {std::to_string(mass), "3", "1", "0"})) std::abort();
            const vibrano::RunLength length(std::nullopt, vibrano::graph_span(state));
            vibrano::drive_run(state, vibrano::Friction::none, length,
                               [&](const vibrano::Sample& s, const vibrano::OscillatorState&) {
                                   sum += s.x;
                               });
        }
        sweep += middle - start;
        bare += process_cpu_seconds() - middle;
    }
    benchmark::DoNotOptimize(sum);
    st.counters["sweep_cpu_s"] = sweep / double(st.iterations());
    st.counters["bare_cpu_s"] = bare / double(st.iterations());
    st.counters["ratio"] = sweep / bare;
    std::fclose(out);
}

// Wall time: the runs are spread over threads the benchmark does not see.
BENCHMARK(BM_SweepOfAThousandRuns)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SweepOfAHundredThousandShortRuns)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SweepCpuAgainstABareLoop)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

} // namespace
