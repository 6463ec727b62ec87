// The model's run iteration against the bare step arithmetic it is built on:
// how much of the bare loop's speed the real iteration keeps (goal: half).
#include "model/oscillator.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <utility>

namespace {

using Clock = std::chrono::steady_clock;

vibrano::OscillatorState start_state() {
    vibrano::OscillatorState state;
    if (vibrano::load_parameters(state, {"5", "3", "1", "0"})) std::abort();
    return state;
}

// A value the compiler cannot know, so that nothing is folded into constants.
double opaque(double value) {
    benchmark::DoNotOptimize(value);
    return value;
}

// Heun's step on plain doubles: no widths, no friction, no checks, no peaks.
double bare_seconds(std::int64_t steps) {
    const double k = opaque(3), m = opaque(5), dt = opaque(0.002);
    double x = opaque(1), v = opaque(0);
    const auto begin = Clock::now();
    for (std::int64_t n = 0; n < steps; ++n) {
        const double a1 = -(k / m) * x;
        const double v1 = v + a1 * dt;
        const double x1 = x + ((v + v1) / 2) * dt;
        const double a2 = -(k / m) * x1;
        const double vn = v + ((a1 + a2) / 2) * dt;
        x = x + ((v + vn) / 2) * dt;
        v = vn;
        // Read-only uses: each step's values count, yet stay in registers.
        benchmark::DoNotOptimize(std::as_const(x));
        benchmark::DoNotOptimize(std::as_const(v));
    }
    benchmark::ClobberMemory();
    return std::chrono::duration<double>(Clock::now() - begin).count();
}

// The iteration exactly as the runner drives it: step, then finish.
double model_seconds(std::int64_t steps, vibrano::OscillatorState state) {
    const auto begin = Clock::now();
    vibrano::RunStepper stepper(state);
    for (std::int64_t n = 0; n < steps; ++n) {
        const std::optional<vibrano::Sample> sample = stepper.step(state, vibrano::Friction::none);
        if (!sample) std::abort(); // the start values never outgrow the numbers
        benchmark::DoNotOptimize(sample);
        stepper.finish(state);
    }
    benchmark::ClobberMemory();
    return std::chrono::duration<double>(Clock::now() - begin).count();
}

void BM_RunIterationVsBareStep(benchmark::State& st) {
    const std::int64_t steps = st.range(0);
    const vibrano::OscillatorState state = start_state();
    double bare = 0, model = 0;
    for (auto _ : st) {
        bare += bare_seconds(steps);
        model += model_seconds(steps, state);
    }
    const double total = double(steps) * double(st.iterations());
    const double bare_rate = total / bare, model_rate = total / model;
    st.counters["bare_steps/s"] = bare_rate;
    st.counters["model_steps/s"] = model_rate;
    st.counters["ratio"] = model_rate / bare_rate;
}
BENCHMARK(BM_RunIterationVsBareStep)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace
