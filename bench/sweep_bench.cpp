// A sweep of 1,000 runs of the default length (each until t reaches its graph
// span), the rows thrown away: the figure is the runs on every core
// (goal: under 2 s of wall time on two cores).
#include "sim/sim_command.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

namespace {

void BM_SweepOfAThousandRuns(benchmark::State& st) {
    std::FILE* out = std::fopen("/dev/null", "w");
    if (!out) std::abort();
    const QStringList arguments = {"vibrano-sim", "--sweep", "mass=1:10:1000", "--k", "3"};
    for (auto _ : st)
        if (vibrano::run_sim(arguments, out, stderr) != 0) std::abort();
    st.SetItemsProcessed(st.iterations() * 1000);
    std::fclose(out);
}
// Wall time: the runs are spread over threads the benchmark does not see.
BENCHMARK(BM_SweepOfAThousandRuns)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
