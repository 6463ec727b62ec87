// The runner with a drive: a driven run's rows, and the resonance curve's
// rows, refusals and limits.
#include "sim/resonance.h"
#include "model/oscillator.h"
#include "model_fixtures.h"
#include "sim_outcome.h"
#include "sweep_table.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace vibrano {
namespace {

// The rows of a run's or a curve's CSV after its header, each with the header's columns.
std::vector<std::vector<std::string>> rows_under(const std::string& out, const char* header) {
    const std::vector<std::string> text = lines(out);
    std::vector<std::vector<std::string>> rows;
    // An empty output fails the test and returns no rows, without reading text[0].
    EXPECT_FALSE(text.empty());
    if (text.empty()) return rows;
    EXPECT_EQ(text[0], header);
    for (std::size_t i = 1; i < text.size(); ++i) {
        rows.push_back(fields(text[i]));
        // Every row must have as many fields as the header it stands under.
        EXPECT_EQ(rows.back().size(), fields(header).size()) << text[i];
    }
    return rows;
}

TEST(Resonance, OneRowPerFrequencyWhoseLagPassesAQuarterTurnAtOmega0) {
    // k 3 and m 5 in single precision give the model's ω0 (about 0.7746); a sweep from 0.5 to 2ω0
    // − 0.5 over 3 points puts its middle point at ω0, up to the six decimals std::to_string
    // writes.
    const double omega0 = std::sqrt(double(3.0f / 5.0f));
    const Outcome o = sim({"--drive", "0.1:5", "--friction", "moderate", "--sweep",
                           "omega=0.5:" + std::to_string(2 * omega0 - 0.5) + ":3"});
    ASSERT_EQ(o.code, 0) << o.err;
    EXPECT_EQ(o.err, "");
    const auto rows = rows_under(o.out, "omega,amplitude,lag");
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0][0], "0.5");
    // The lag is below a quarter turn under ω0, about π/2 at it, and above it beyond.
    EXPECT_LT(*number(rows[0][2]), std::numbers::pi / 2);
    EXPECT_NEAR(*number(rows[1][2]), std::numbers::pi / 2, 1e-4);
    EXPECT_GT(*number(rows[2][2]), std::numbers::pi / 2);
    // The row is the model's steady state, written exactly.
    const auto steady = measure_steady_state(
        fixtures::loaded(fixtures::start_texts), Friction::moderate, Drive{0.1, 0.5},
        *settling_iterations(Friction::moderate), *measuring_iterations(0.5));
    // Exact equality: the CSV writes the amplitude so that it reads back to the model's double.
    EXPECT_EQ(*number(rows[0][1]), steady->amplitude);
}

TEST(Resonance, RefusalsAndUsageErrors) {
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    const Case cases[] = {
        {{"--drive", "1:1", "--sweep", "omega=0.5:1:3"}, "needs --friction low, moderate or high"},
        {{"--drive", "1:1", "--friction", "low", "--sweep", "mass=1:2:3"},
         "--sweep takes omega=FROM:TO:COUNT with --drive"},
        {{"--drive", "1:1", "--friction", "low", "--sweep", "omega=1:2"},
         "--sweep takes omega=FROM:TO:COUNT with --drive"},
        {{"--sweep", "omega=1:2:3", "--friction", "low"}, "give --drive F0:OMEGA"},
        {{"--drive", "1", "--friction", "low", "--sweep", "omega=1:2:3"},
         "--drive takes F0:OMEGA, a force in N and a frequency in rad/s: \"1\""},
        {{"--drive", "1:x"}, "--drive takes F0:OMEGA"},
        {{"--drive", "1:1", "--friction", "low", "--sweep", "omega=0:1:3"},
         "--sweep omega=0: the drive's frequency must be above 0"},
        {{"--drive", "1:1", "--friction", "low", "--sweep", "omega=1:-1:3"},
         "--sweep omega=-1: the drive's frequency must be above 0"},
        // Ten periods of 0.0003 rad/s are 105 million iterations, past the bound.
        {{"--drive", "1:1", "--friction", "low", "--sweep", "omega=0.0003:1:3"},
         "--sweep omega=3e-04: settling and measuring ten drive periods would take more than "
         "100000000 iterations; give --steps"},
        {{"--drive", "1:1", "--friction", "low", "--mass", "0", "--sweep", "omega=1:2:3"}, "Mass"},
    };
    // Every refusal exits with 2 and writes nothing on stdout; only its message differs.
    for (const Case& c : cases) {
        const Outcome o = sim(c.args);
        EXPECT_EQ(o.code, 2) << c.args[1];
        EXPECT_EQ(o.out, "") << c.args[1];
        EXPECT_NE(o.err.find(c.message), std::string::npos) << o.err;
    }
}

TEST(Resonance, StepsSetsTheIterationsBeforeMeasuring) {
    // Measured at once, the start's swing is still in the motion.
    const auto at = [](const char* steps) {
        // A single frequency, 0.5 to 0.5 over one point, so --steps alone changes the output.
        const Outcome o = sim({"--drive", "0.1:1", "--friction", "low", "--steps", steps,
                               "--sweep", "omega=0.5:0.5:1"});
        EXPECT_EQ(o.code, 0) << o.err;
        return o.out;
    };
    // Without settling iterations the starting swing is measured along with the driven one, so the
    // results differ.
    EXPECT_NE(at("0"), at("100000"));
}

TEST(DrivenRun, TheRowsAreTheDrivenStepsAndTheReportHasNoClosedForm) {
    // Two steps give three rows: t = 0 and one per iteration.
    const Outcome o = sim({"--drive", "2:40", "--steps", "2"});
    ASSERT_EQ(o.code, 0) << o.err;
    const auto rows = rows_under(o.out, "t,x,v,a,turning");
    ASSERT_EQ(rows.size(), 3u);
    // At t = 0 the driven acceleration is the undriven start acceleration plus F0/m, 2 N over the
    // 5 kg start mass.
    EXPECT_EQ(*number(rows[0][3]), start_acceleration(3, 5, 1) + 2.0 / 5);
    OscillatorState state = fixtures::loaded(fixtures::start_texts);
    RunStepper stepper(state, Drive{2, 40});
    // The same two iterations are replayed with the model's stepper, step then finish, and each
    // row must equal its sample exactly.
    for (std::size_t i = 1; i < 3; ++i) {
        const Sample sample = *stepper.step(state, Friction::none);
        stepper.finish(state);
        EXPECT_EQ(*number(rows[i][1]), sample.x);
        EXPECT_EQ(*number(rows[i][3]), sample.accel);
    }
    const Outcome report = sim({"--drive", "2:40", "--report"});
    EXPECT_EQ(report.code, 0);
    // A driven report has no x(t) closed form, while the undriven report below does.
    EXPECT_EQ(report.out.find("x(t)"), std::string::npos) << report.out;
    EXPECT_NE(sim({"--report"}).out.find("x(t)"), std::string::npos);
}

} // namespace
} // namespace vibrano
