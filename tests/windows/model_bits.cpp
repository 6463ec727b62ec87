// Prints the exact bits of the model's runs (every double in hex) for a table
// of parameters and each friction, with the texts a load and a report make.
// Built for Linux and for Windows, the two outputs must be the same bytes.
#include "model/oscillator.h"

#include <array>
#include <bit>
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <string>
#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

namespace {

using namespace vibrano;

constexpr int steps = 3000; // 6 s of a run

// Mass, spring, xo and vo as typed: slow and fast springs, a negative pair,
// tiny and huge values, and springs too stiff for the step, one so stiff
// that its motion outgrows the numbers.
const std::array<std::array<std::string, 4>, 9> parameter_table{{
    {"5", "3", "1", "0"},
    {"2", "8", "0.5", "-1"},
    {"0.37", "1234.5", "-0.02", "3.3"},
    {"-4", "-9", "1e-3", "-2e-3"},
    {"0.8", "45", "-0.3", "0"},
    {"7.25", "0.01", "2", "0.5"},
    {"3e-7", "1e-4", "1e-30", "4e-31"},
    {"1", "2e5", "0.1", "0"},
    {"1e-3", "5e7", "0.25", "1"},
}};

void print_double(const char* name, double value) {
    std::printf(" %s=%016" PRIx64, name, std::bit_cast<std::uint64_t>(value));
}

void print_float(const char* name, float value) {
    std::printf(" %s=%08" PRIx32, name, std::bit_cast<std::uint32_t>(value));
}

void print_state(const OscillatorState& s) {
    print_float("xo", s.xo);
    print_float("vo", s.vo);
    print_float("mass", s.mass);
    print_float("k", s.stiffness);
    print_float("ampl", s.ampl);
    print_double("vmax", s.vmax);
    print_double("amax", s.amax);
    print_double("period", s.period);
    std::printf("\n");
}

void print_run(const std::array<std::string, 4>& texts, Friction friction) {
    std::printf("run %s %s %s %s %s\n", texts[0].c_str(), texts[1].c_str(), texts[2].c_str(),
                texts[3].c_str(), std::string(friction_name(friction)).c_str());
    OscillatorState state;
    if (const auto error = load_parameters(state, texts)) {
        std::printf("refused %d: %s\n", error->field, error->message.c_str());
        return;
    }
    std::printf("loaded");
    print_state(state);
    print_double("span", graph_span(state));
    print_float("energy", total_energy(state));
    std::printf("\n%s\n", coarse_step_warning(state).value_or("no warning").c_str());

    RunStepper stepper(state);
    for (int i = 0; i < steps; ++i) {
        const std::optional<Sample> sample = stepper.step(state, friction);
        if (!sample) {
            std::printf("%s\n", motion_lost_text(stepper.time()).c_str());
            break;
        }
        stepper.finish(state);
        print_double("t", sample->t);
        print_double("x", sample->x);
        print_double("v", sample->v);
        print_double("a", sample->accel);
        std::printf(" %d\n", sample->turning ? 1 : 0);
    }
    const ReportTexts report = report_texts(state);
    std::printf("after");
    print_state(state);
    std::printf("%s\n%s\n", report.summary.c_str(), report.equation.c_str());
}

} // namespace

int main() {
#ifdef _WIN32
    // Windows would write each "\n" as "\r\n": the bytes must be the model's.
    _setmode(_fileno(stdout), _O_BINARY);
#endif
    for (const auto& texts : parameter_table)
        for (Friction friction :
             {Friction::none, Friction::low, Friction::moderate, Friction::high})
            print_run(texts, friction);
    return 0;
}
