// A sweep of 1,000 runs of the default length (each until t reaches its graph
// span), the rows thrown away: the figure is the runs on every core
// (goal: under 2 s of wall time on two cores). And one of 100,000 runs of
// 100 steps: the cost of going a block at a time, with rows that are most of
// the work.
#include "sim/sim_command.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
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
// Wall time: the runs are spread over threads the benchmark does not see.
BENCHMARK(BM_SweepOfAThousandRuns)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SweepOfAHundredThousandShortRuns)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
