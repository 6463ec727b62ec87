// One number's cost, std::to_chars against write_shortest (same bytes), on
// the kind of values a run writes: full 17-digit doubles of a few units.
#include "csv/shortest_number.h"

#include <benchmark/benchmark.h>

#include <array>
#include <charconv>
#include <cmath>
#include <vector>

namespace {

// 4096 steps of 0.002 in t, each giving t, cos(0.77 t) and -0.77 sin(0.77 t): 12,288 values of the
// size a run writes.
std::vector<double> run_like_values() {
    std::vector<double> values;
    double t = 0;
    for (int n = 0; n < 4096; ++n) {
        t += 0.002;
        values.push_back(t);
        values.push_back(std::cos(0.77 * t));
        values.push_back(-0.77 * std::sin(0.77 * t));
    }
    return values;
}

void BM_NumberStdToChars(benchmark::State& st) {
    const std::vector<double> values = run_like_values();
    // 64 characters is more than any double's shortest form takes, so the returned error is not
    // checked.
    std::array<char, 64> text;
    for (auto _ : st)
        for (double value : values) {
            char* end = std::to_chars(text.data(), text.data() + text.size(), value).ptr;
            benchmark::DoNotOptimize(end);
            // ClobberMemory makes the written characters count as used, so the conversion cannot
            // be dropped.
            benchmark::ClobberMemory();
        }
    // Items are numbers written, so the rate reads as numbers per second.
    st.SetItemsProcessed(st.iterations() * values.size());
}
BENCHMARK(BM_NumberStdToChars);

void BM_NumberWriteShortest(benchmark::State& st) {
    const std::vector<double> values = run_like_values();
    // Sized as write_shortest requires, since it takes no end pointer to stop at.
    std::array<char, vibrano::shortest_number_size> text;
    for (auto _ : st)
        for (double value : values) {
            char* end = vibrano::write_shortest(text.data(), value);
            benchmark::DoNotOptimize(end);
            benchmark::ClobberMemory();
        }
    st.SetItemsProcessed(st.iterations() * values.size());
}
BENCHMARK(BM_NumberWriteShortest);

} // namespace
