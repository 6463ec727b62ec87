// "Save data as CSV..." after a window's run of 5,000 s (2,500,000 steps):
// how long the export takes, and the memory the run's record holds and the
// most the process held from the run's start to the file's end.
#include "csv/record_csv.h"
#include "model/oscillator.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fstream>
#include <string>

namespace {

// A line of /proc/self/status ("VmRSS", "VmHWM"), in bytes.
double status_bytes(const std::string& field) {
    std::ifstream status("/proc/self/status");
    for (std::string name; status >> name;) {
        double kb = 0;
        if (name == field + ":" && status >> kb) return kb * 1024;
        status.ignore(1 << 10, '\n');
    }
    return 0;
}

// Lowers the peak resident memory to what is resident now.
void reset_peak() { std::ofstream("/proc/self/clear_refs") << "5"; }

void BM_ExportOfAWindowsRun(benchmark::State& bs) {
    const auto iterations = std::uint64_t(bs.range(0));
    vibrano::OscillatorState loaded;
    if (vibrano::load_parameters(loaded, {"5", "3", "1", "0"})) std::abort();
    for (auto _ : bs) {
        bs.PauseTiming();
        reset_peak();
        const double before = status_bytes("VmRSS");
        // The run as the window records it.
        vibrano::OscillatorState state = loaded;
        vibrano::RunRecord record;
        vibrano::RunStepper stepper(state);
        record.start(state, vibrano::Friction::none);
        for (std::uint64_t i = 0; i < iterations; ++i) {
            const auto sample = stepper.step(state, vibrano::Friction::none);
            if (!sample) std::abort();
            stepper.finish(state);
            record.add(vibrano::Friction::none);
        }
        const double held = status_bytes("VmRSS") - before;
        bs.ResumeTiming();

        std::uint64_t bytes = 0;
        {
            vibrano::CsvWriter csv([&](const char*, std::size_t size) {
                bytes += size;
                return true;
            });
            vibrano::write_record(csv, record);
            csv.flush();
        }
        bs.PauseTiming();
        bs.counters["record_kB"] = held / 1e3;
        bs.counters["peak_kB"] = (status_bytes("VmHWM") - before) / 1e3;
        bs.counters["file_MB"] = double(bytes) / 1e6;
        bs.ResumeTiming();
    }
}
BENCHMARK(BM_ExportOfAWindowsRun)
    ->Arg(2'500'000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->UseRealTime();

} // namespace
