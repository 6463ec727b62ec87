/*
 * Checks that load_parameters turns four typed texts (mass, spring constant, initial displacement,
 * initial velocity) into an OscillatorState with its derived amplitude, peak speed, peak
 * acceleration, period and graph span. It also checks that bad input is refused without writing to
 * the state, and that the refusal names a field the problem involves. Most states come from the
 * fixture loaded. The refusal test instead calls load_parameters directly on a state that is
 * already filled, and compares its bytes before and after. The coarse-step tests read back the
 * amplitude change the warning claims and compare it with a run stepped through RunStepper and
 * fixtures::iterate.
 */
#include "model_fixtures.h"

#include "model/oscillator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <initializer_list>
#include <numbers>
#include <optional>
#include <string>

namespace vibrano {
namespace {

using fixtures::loaded;
using fixtures::Texts;

// One row of typed texts and the values the load should yield from them. The input fields hold the
// floats the texts read as, so "1,5" expects a mass of 1 because the number ends at the comma.
struct DerivedCase {
    const char* name;
    std::array<std::string, 4> texts;
    float mass, stiffness, xo, vo;
    double vmax;   // to within 5e-8 where written with 7 decimals
    float ampl;    // single precision, exact
    float amax;    // single precision, exact
    double period; // to within 5e-8
    double span;   // exact
};

// One parameter set a row.
// clang-format off
const DerivedCase derived_cases[] = {
    {"start values", {"5", "3", "1", "0"}, 5, 3, 1, 0,
     0.7745967, 1.0f, 0.6f, 8.1115763, 48},
    {"second set", {"2", "8", "0.5", "-1"}, 2, 8, 0.5f, -1,
     1.4142136, 0.70710677f, 2.828427f, 3.1416, 18},
    {"negative xo", {"5", "3", "-1", "0"}, 5, 3, -1, 0,
     0.7745967, 1.0f, 0.6f, 8.1115763, 48},
    {"comma in the mass", {"1,5", "3", "1", "0"}, 1, 3, 1, 0,
     1.7320508, 1.0f, 3.0f, 3.6276072, 21},
    {"both negative", {"-2", "-8", "0.5", "-1"}, -2, -8, 0.5f, -1,
     1.4142136, 0.70710677f, 2.828427f, 3.1416, 18},
};
// clang-format on

TEST(LoadParameters, DerivesEveryQuantity) {
    for (const DerivedCase& c : derived_cases) {
        // The row name is attached to every failure, since all rows share one test body.
        SCOPED_TRACE(c.name);
        const OscillatorState s = loaded(c.texts);
        // Inputs are compared exactly. The negative-xo row keeps -1, and the both-negative row
        // keeps -2 and -8, yet derives the same quantities as 2 and 8 because the quotient k/m is
        // 4 in both.
        EXPECT_EQ(s.mass, c.mass);
        EXPECT_EQ(s.stiffness, c.stiffness);
        EXPECT_EQ(s.xo, c.xo);
        EXPECT_EQ(s.vo, c.vo);
        EXPECT_NEAR(s.vmax, c.vmax, 5e-8);
        EXPECT_EQ(s.ampl, c.ampl);
        EXPECT_EQ(s.amax, double(c.amax)); // the product rounded to single precision
        // For the start values the period is 6.2832 * sqrt(5/3) = 8.1115763, the value in the row.
        EXPECT_NEAR(s.period, c.period, 5e-8);
        // The span is 37.69908 * sqrt(m/k) floored: 48.669 gives 48 for mass 5 and k 3; 18.85
        // gives 18 for 2 and 8; 21.77 gives 21 for 1 and 3.
        EXPECT_EQ(graph_span(s), c.span);
    }
}

// Pins bits that the row table only approximates: amax is the float 0.6 widened to double, and
// vmax equals sqrt(0.6) computed in double.
TEST(LoadParameters, ExactValuesOfTheStartAndTheSecondSet) {
    const OscillatorState start = loaded({"5", "3", "1", "0"});
    EXPECT_EQ(start.amax, 0.6000000238418579); // 0.6 in single precision
    EXPECT_EQ(start.vmax, std::sqrt(0.6));
    // Checks the arithmetic behind the start row's span of 48, not the code under test.
    EXPECT_NEAR(37.69908 * std::sqrt(5.0 / 3.0), 48.669303, 5e-7); // floored to 48 above

    const OscillatorState second = loaded({"2", "8", "0.5", "-1"});
    EXPECT_EQ(second.vmax, std::sqrt(2.0));
    EXPECT_EQ(second.period, 3.1416); // 6.2832, not 2 pi, times 0.5
}

TEST(GraphSpan, IsNeverZeroForAStiffSpring) {
    // The floor of 37.69908 * sqrt(1 / 3e6) is 0: the unfloored span is kept.
    const OscillatorState s = loaded({"1", "3e6", "1", "0"});
    EXPECT_NEAR(graph_span(s), 37.69908 * std::sqrt(1 / 3e6), 1e-12);
    // The expected span here is about 0.02177, so the lower bound 0.02 fails a span of 0 or
    // anything much smaller.
    EXPECT_GT(graph_span(s), 0.02);
}

// With xo and vo both 0, every derived peak must be exactly 0, so a run from rest starts with zero
// peaks.
TEST(LoadParameters, ZeroAmplitudeIsAMassAtRest) {
    const OscillatorState s = loaded({"5", "3", "0", "0"});
    EXPECT_EQ(s.ampl, 0);
    EXPECT_EQ(s.vmax, 0);
    EXPECT_EQ(s.amax, 0);
}

// A text set the load must refuse. The fields list holds every field a message may blame, since a
// derived value that overflows can have more than one input behind it.
struct Refusal {
    const char* name;
    std::array<std::string, 4> texts;
    std::initializer_list<int> fields; // the fields that may rightly be named
};

// Rows cover zero, unparsable, underflowing and overflowing inputs, then overflow in derived
// values (k/m, amplitude, peak acceleration, energy). For those, only the inputs that feed the
// value may be named.
const Refusal refusals[] = {
    {"mass 0", {"0", "3", "1", "0"}, {MassField}},
    {"mass of no number", {"kg", "3", "1", "0"}, {MassField}},
    {"mass too small for a float", {"1e-50", "3", "1", "0"}, {MassField}},
    {"k 0", {"5", "0", "1", "0"}, {StiffnessField}},
    {"negative mass", {"-5", "3", "1", "0"}, {MassField, StiffnessField}},
    {"negative k", {"5", "-3", "1", "0"}, {MassField, StiffnessField}},
    {"mass beyond a float", {"1e400", "3", "1", "0"}, {MassField}},
    {"k beyond a float", {"5", "&H1000000000000000000000000000000000", "1", "0"}, {StiffnessField}},
    {"xo beyond a float", {"5", "3", "1e39", "0"}, {DisplacementField}},
    {"vo beyond a float", {"5", "3", "1", "-4e38"}, {VelocityField}},
    {"k/m beyond a float", {"1e-30", "1e30", "1", "0"}, {MassField, StiffnessField}},
    {"amplitude beyond a float",
     {"1", "1e-30", "0", "1e30"},
     {VelocityField, StiffnessField, MassField}},
    {"peak acceleration beyond a float",
     {"1", "1e10", "1e30", "0"},
     {DisplacementField, StiffnessField}},
    // k, ampl and amax all fit; only the energy k*A^2/2 does not. The mass
    // plays no part, so naming it would send the user the wrong way.
    {"energy beyond a float", {"1", "1", "1e20", "0"}, {DisplacementField, StiffnessField}},
};

// Printed after a failed byte comparison, so a refusal that wrote something shows which value
// changed.
std::string describe(const OscillatorState& s) {
    return "mass " + std::to_string(s.mass) + " k " + std::to_string(s.stiffness) + " xo " +
           std::to_string(s.xo) + " vo " + std::to_string(s.vo) + " ampl " +
           std::to_string(s.ampl) + " vmax " + std::to_string(s.vmax) + " amax " +
           std::to_string(s.amax) + " period " + std::to_string(s.period);
}

TEST(LoadParameters, RefusalLeavesTheStateUntouchedAndNamesTheField) {
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(r.name);
        // A state that a RESET and a run have filled, so that any write shows.
        OscillatorState state = loaded({"2", "8", "0.5", "-1"});
        // Setting vmax to 1.5 rather than the derived 1.4142136 means a refusal that recomputed
        // vmax would change the bytes.
        state.vmax = 1.5;
        unsigned char before[sizeof state];
        // The raw copy compares every byte of the state, including members that describe leaves
        // out.
        std::memcpy(before, &state, sizeof state);

        const auto error = load_parameters(state, r.texts);
        // ASSERT ends the whole test at the first row that is accepted, since error is
        // dereferenced below.
        ASSERT_TRUE(error);
        EXPECT_EQ(std::memcmp(before, &state, sizeof state), 0) << describe(state);

        bool rightful = false;
        // rightful becomes true if the named field is any of the row's allowed fields.
        for (int f : r.fields) rightful |= error->field == f;
        EXPECT_TRUE(rightful) << "named " << field_label(error->field) << ": " << error->message;
        // The message must also contain the label of the field it names.
        EXPECT_NE(error->message.find(field_label(error->field)), std::string::npos)
            << error->message;
    }
}

// A text that reads as 0 (empty, unparsable or underflowing) is quoted with "reads as 0". A comma
// gets an extra hint. An overlong text is cut to 39 characters plus an ellipsis.
TEST(LoadParameters, RefusalQuotesWhatWasTyped) {
    // A hundred thousand nines overflow a float and also exceed the quote length, so one case
    // checks both.
    const std::string nines(100'000, '9');
    struct Case {
        Texts texts;
        std::string message;
    };
    const Case cases[] = {
        {{"abc", "3", "1", "0"}, "Mass [kg]: \"abc\" reads as 0; the mass must not be 0."},
        {{"", "3", "1", "0"}, "Mass [kg]: \"\" reads as 0; the mass must not be 0."},
        {{"1e-50", "3", "1", "0"}, "Mass [kg]: \"1e-50\" reads as 0; the mass must not be 0."},
        {{"0,5", "3", "1", "0"},
         "Mass [kg]: \"0,5\" reads as 0; the mass must not be 0. The number ends at the comma: "
         "decimals take a period."},
        {{"5", "zero", "1", "0"},
         "k [N/m]: \"zero\" reads as 0; the spring constant must not be 0."},
        {{"5", "3", "1e39", "0"},
         "xo [m]: \"1e39\" is too large; numbers up to 3.4e38 can be used."},
        {{"5", "3", "1", nines},
         "vo [m/s]: \"" + nines.substr(0, 39) +
             "\u2026\" is too large; numbers up to 3.4e38 can be used."},
    };
    for (const Case& c : cases) {
        // A default state is enough, as only the message is checked.
        OscillatorState state;
        const auto error = load_parameters(state, c.texts);
        ASSERT_TRUE(error) << c.message;
        EXPECT_EQ(error->message, c.message);
    }
}

// Parameters whose period lasts `steps` steps of a run: mass 1 kg, xo 1 m.
Texts with_steps_a_period(double steps) {
    // A period of steps * dt gives omega = 2 pi / (steps * dt). With mass 1 the spring constant is
    // omega squared, so the stiffness text alone sets the steps per period.
    const double omega = 2 * std::numbers::pi / (steps * RunStepper::dt);
    return {"1", std::to_string(omega * omega), "1", "0"};
}

// A warning appears below 50 steps a period (50.5 is quiet, 49.5 warns) and only when xo or vo is
// nonzero. Negative mass and k still warn through their positive quotient.
TEST(CoarseStepWarning, OnlyBelowFiftyStepsAPeriodAndOnlyWhenSomethingMoves) {
    struct Case {
        const char* name;
        Texts texts;
        bool warned;
    };
    const Case cases[] = {
        {"start values", fixtures::start_texts, false},
        {"50.5 steps", with_steps_a_period(50.5), false},
        {"49.5 steps", with_steps_a_period(49.5), true},
        {"at rest", {"1", with_steps_a_period(13)[1], "0", "0"}, false},
        {"moving from the centre", {"1", with_steps_a_period(13)[1], "0", "2"}, true},
        {"both negative", {"-1", "-3e6", "1", "0"}, true},
        {"a period within a step", {"1", "1e30", "1", "0"}, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(coarse_step_warning(loaded(c.texts)).has_value(), c.warned) << c.name;
    }
    // For mass 5 and k 3e6, omega is about 774.6, so a period lasts 0.00811 s, or 4.1 steps of
    // 0.002 s, and the text reports a 92.4 % loss.
    EXPECT_EQ(coarse_step_warning(loaded({"5", "3e6", "1", "0"})),
              "The spring is too stiff for the step at this mass: a period lasts only 4.1 steps "
              "of 0.002 s, and the step follows a period closely only with 50 or more. The "
              "motion shown loses about 92.4 % of its amplitude each period, while the real "
              "spring keeps its amplitude.");
    // With k/m of 1e30 a whole period passes within one step, and the text speaks of growth per
    // step instead.
    EXPECT_NE(coarse_step_warning(loaded({"1", "1e30", "1", "0"}))
                  ->find("grows more than "
                         "tenfold each step"),
              std::string::npos);
    // At pi steps a period the step keeps the amplitude but stands still.
    EXPECT_EQ(coarse_step_warning(loaded({"1e-3", "1e3", "1", "0"})),
              "The spring is too stiff for the step at this mass: a period lasts only 3.1 steps "
              "of 0.002 s, and the step follows a period closely only with 50 or more. The "
              "motion shown does not swing: the ball stays about where it starts, while the "
              "real spring swings it.");
}

// All three sets have k/m of 1e6, so omega dt is 2 and a period lasts pi steps. The ball must then
// stay within 0.1 % of the amplitude from xo for 1000 steps.
TEST(CoarseStepWarning, ABallThatDoesNotSwingStaysWhereItStarts) {
    // Where the motion keeps its amplitude to 0.1 % a period, the step
    // does not turn it as a spring does: the ball stays and only the
    // velocity turns back each step.
    for (const Texts& texts : {Texts{"1e-3", "1e3", "1", "0"}, Texts{"1e-3", "1e3", "-0.5", "3"},
                               Texts{"2", "2e6", "0.2", "0"}}) {
        SCOPED_TRACE(texts[0] + " " + texts[1] + " " + texts[2] + " " + texts[3]);
        OscillatorState state = loaded(texts);
        ASSERT_NE(coarse_step_warning(state)->find("does not swing"), std::string::npos);
        RunStepper stepper(state);
        for (int n = 1; n <= 1000; ++n) {
            const Sample sample = fixtures::iterate(stepper, state);
            ASSERT_NEAR(sample.x, state.xo, 1e-3 * state.ampl) << "step " << n;
        }
    }
}

// Runs ten periods' worth of steps and compares the mean log change of amplitude per period with
// the log of the factor the warning states.
TEST(CoarseStepWarning, TellsTheChangeOfAmplitudeTheRunShows) {
    // Ten periods of a run against the change the warning tells for one.
    for (double steps : {40.0, 22.0, 13.0, 6.0, 3.0}) {
        SCOPED_TRACE(steps);
        const Texts texts = with_steps_a_period(steps);
        OscillatorState state = loaded(texts);
        const std::optional<std::string> warning = coarse_step_warning(state);
        ASSERT_TRUE(warning);
        const std::size_t about = warning->find("about ");
        ASSERT_NE(about, std::string::npos) << *warning;
        // about + 6 skips "about " and stod reads the number after it, so 92.4 becomes 0.924.
        const double told = std::stod(warning->substr(about + 6)) / 100;
        const bool loses = warning->find("loses about") != std::string::npos;
        // A 92.4 % loss gives a factor of 0.076; a growth gives 1 plus the fraction.
        const double told_factor = loses ? 1 - told : 1 + told;

        RunStepper stepper(state);
        Sample last{};
        for (long n = std::lround(10 * steps); n > 0; --n) last = fixtures::iterate(stepper, state);
        const double omega_squared = state.stiffness / state.mass;
        // A^2 = x^2 + v^2/omega^2. Since with_steps_a_period starts at xo 1 with vo 0, the
        // starting amplitude is 1 and log(A) alone is the change over ten periods.
        const double amplitude = std::sqrt(last.x * last.x + last.v * last.v / omega_squared);
        EXPECT_NEAR(std::log(amplitude) / 10, std::log(told_factor), 0.01) << *warning;
    }
}

// These labels are the prefixes that open the refusal messages checked above.
TEST(LoadParameters, FieldLabels) {
    EXPECT_EQ(field_label(MassField), "Mass [kg]");
    EXPECT_EQ(field_label(StiffnessField), "k [N/m]");
    EXPECT_EQ(field_label(DisplacementField), "xo [m]");
    EXPECT_EQ(field_label(VelocityField), "vo [m/s]");
}

} // namespace
} // namespace vibrano
