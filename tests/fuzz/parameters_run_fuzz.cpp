// Parameters as a user may type them, loaded, reported and run. The input is
// fields separated by '|':
//
//     mass|k|xo|vo|friction|reload step|mass|k|xo|vo
//
// The first four texts are loaded into a fresh state as RESET loads them; a
// run of a few thousand iterations follows with the friction named (none for
// an unknown name); at the reload step the last four texts are loaded as a
// nested RUN loads them, and the run goes on with the spring and mass of now.
// A missing field is an empty text. What must hold:
// - a refused load leaves the state byte for byte as it was;
// - an accepted load derives only finite values, and its report shows no
//   NaN or infinity;
// - each iteration's sample is finite until step() returns none, which ends
//   the run; the report after the run shows no NaN or infinity either.
#include "fuzz_check.h"
#include "model/oscillator.h"

#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace vibrano;
using fuzz::fail;
using fuzz::shown;

constexpr int iterations = 3000;

std::vector<std::string_view> fields_of(std::string_view input) {
    std::vector<std::string_view> fields;
    for (std::size_t start = 0;;) {
        const std::size_t bar = input.find('|', start);
        fields.push_back(input.substr(start, bar - start));
        if (bar == std::string_view::npos) return fields;
        start = bar + 1;
    }
}

std::string_view field(const std::vector<std::string_view>& fields, std::size_t i) {
    return i < fields.size() ? fields[i] : std::string_view{};
}

std::array<std::string, 4> texts_from(const std::vector<std::string_view>& fields,
                                      std::size_t first) {
    std::array<std::string, 4> texts;
    for (std::size_t i = 0; i < texts.size(); ++i) texts[i] = field(fields, first + i);
    return texts;
}

// The four texts as the input spells them, for a failure message.
std::string joined(const std::array<std::string, 4>& texts) {
    return shown(texts[0] + '|' + texts[1] + '|' + texts[2] + '|' + texts[3]);
}

bool shows_no_infinity_or_nan(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text.find("nan") == std::string::npos && text.find("inf") == std::string::npos;
}

void check_report(const OscillatorState& state, const char* when) {
    const ReportTexts report = report_texts(state);
    if (!shows_no_infinity_or_nan(report.summary) || !shows_no_infinity_or_nan(report.equation))
        fail("the report %s shows \"%s\" and \"%s\"", when, shown(report.summary).c_str(),
             report.equation.c_str());
}

// Loads the texts as RESET or a nested RUN does, and checks what a load promises.
void load(OscillatorState& state, const std::array<std::string, 4>& texts) {
    unsigned char before[sizeof state];
    std::memcpy(before, &state, sizeof state);
    if (const auto error = load_parameters(state, texts)) {
        if (std::memcmp(before, &state, sizeof state) != 0)
            fail("refusing %s (%s) changed the state", joined(texts).c_str(),
                 error->message.c_str());
        return;
    }
    const double derived[] = {state.vmax,
                              state.ampl,
                              state.amax,
                              state.period,
                              graph_span(state),
                              total_energy(state),
                              state.stiffness / state.mass};
    for (double value : derived)
        if (!std::isfinite(value)) fail("accepted %s derive %g", joined(texts).c_str(), value);
    check_report(state, "after a load");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto fields = fields_of({reinterpret_cast<const char*>(data), size});
    OscillatorState state;
    load(state, texts_from(fields, 0));
    const Friction friction = friction_named(field(fields, 4)).value_or(Friction::none);
    int reload_step = -1;
    const std::string_view reload = field(fields, 5);
    std::from_chars(reload.data(), reload.data() + reload.size(), reload_step);

    // A run starts only from accepted parameters: RUN refuses the others first.
    if (state.mass == 0) return 0;
    RunStepper stepper(state);
    for (int n = 0; n < iterations; ++n) {
        if (n == reload_step) load(state, texts_from(fields, 6));
        const std::optional<Sample> sample = stepper.step(state, friction);
        if (!sample) {
            if (!shows_no_infinity_or_nan(motion_lost_text(stepper.time())))
                fail("the run's end reads \"%s\"", motion_lost_text(stepper.time()).c_str());
            break;
        }
        if (!std::isfinite(sample->t) || !std::isfinite(sample->x) || !std::isfinite(sample->v) ||
            !std::isfinite(sample->accel))
            fail("iteration %d gives t=%g x=%g v=%g a=%g", n, sample->t, sample->x, sample->v,
                 sample->accel);
        stepper.finish(state);
    }
    check_report(state, "after the run");
    return 0;
}
