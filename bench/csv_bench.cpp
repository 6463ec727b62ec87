// The headless runner writing every iteration as CSV: rows per second with
// the output thrown away, so the figure is the runner's own cost
// (goal: 5 million rows per second for the exact numbers).
#include "sim/sim_command.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

void run_to_dev_null(benchmark::State& st, std::vector<std::string> arguments) {
    std::FILE* out = std::fopen("/dev/null", "w");
    if (!out) std::abort();
    arguments.insert(arguments.end(), {"--steps", std::to_string(st.range(0))});
    for (auto _ : st)
        if (vibrano::run_sim(arguments, out, stderr) != 0) std::abort();
    st.SetItemsProcessed(st.iterations() * st.range(0));
    std::fclose(out);
}

void BM_RunnerCsvToDevNull(benchmark::State& st) { run_to_dev_null(st, {"vibrano-sim"}); }
BENCHMARK(BM_RunnerCsvToDevNull)->Arg(1000000)->Unit(benchmark::kMillisecond);

// --digits 6: what a spreadsheet is given, through to_chars' printf rounding.
void BM_RunnerCsvSixDigitsToDevNull(benchmark::State& st) {
    run_to_dev_null(st, {"vibrano-sim", "--digits", "6"});
}
BENCHMARK(BM_RunnerCsvSixDigitsToDevNull)->Arg(1000000)->Unit(benchmark::kMillisecond);

// The same for a decimal-comma spreadsheet, with the energies: seven numbers a row.
void BM_RunnerCsvDecimalCommaEnergyToDevNull(benchmark::State& st) {
    run_to_dev_null(st, {"vibrano-sim", "--digits", "6", "--energy", "--decimal-comma"});
}
BENCHMARK(BM_RunnerCsvDecimalCommaEnergyToDevNull)->Arg(1000000)->Unit(benchmark::kMillisecond);

} // namespace
