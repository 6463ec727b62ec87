// The memory a window's run holds for its CSV: a run past the record's bound
// (the start and 5,000 s of steps) keeps no more than the bound's blocks.
#include "model/run_record.h"

#include <benchmark/benchmark.h>

#include <fstream>

namespace {

// The program's resident memory, bytes.
double resident_bytes() {
    long pages = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return double(resident) * 4096;
}

void BM_RecordOfARunPastItsBound(benchmark::State& state) {
    const auto iterations = std::size_t(state.range(0));
    for (auto _ : state) {
        const double before = resident_bytes();
        vibrano::RunRecord record;
        vibrano::Sample sample{0, 1, 0, -0.6, false};
        record.start(sample, vibrano::Friction::none);
        for (std::size_t i = 1; i <= iterations; ++i) {
            sample.t += 0.002;
            record.add(sample, vibrano::Friction::none);
        }
        benchmark::DoNotOptimize(record[record.size() - 1]);
        state.counters["held_MB"] = (resident_bytes() - before) / 1e6;
        state.counters["rows"] = double(record.size());
    }
}
// 5,000 s and 10,000 s of steps of 2 ms.
BENCHMARK(BM_RecordOfARunPastItsBound)->Arg(2'500'000)->Arg(5'000'000)->Iterations(1);

} // namespace
