// The headless runner writing every iteration as CSV: rows per second with
// the output thrown away, so the figure is the runner's own cost
// (goal: 5 million rows per second).
#include "sim/sim_command.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

namespace {

void BM_RunnerCsvToDevNull(benchmark::State& st) {
    std::FILE* out = std::fopen("/dev/null", "w");
    if (!out) std::abort();
    const QStringList arguments{"vibrano-sim", "--steps", QString::number(st.range(0))};
    for (auto _ : st)
        if (vibrano::run_sim(arguments, out, stderr) != 0) std::abort();
    st.SetItemsProcessed(st.iterations() * st.range(0));
    std::fclose(out);
}
BENCHMARK(BM_RunnerCsvToDevNull)->Arg(1000000)->Unit(benchmark::kMillisecond);

} // namespace
