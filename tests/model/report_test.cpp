#include "model_fixtures.h"

#include "model/oscillator.h"

#include <gtest/gtest.h>

namespace vibrano {
namespace {

using fixtures::loaded;

TEST(ReportTexts, SecondSetAfterReset) {
    const ReportTexts texts = report_texts(loaded({"2", "8", "0.5", "-1"}));
    // The five lines are joined by character 13 alone, with no break at the end.
    EXPECT_EQ(texts.summary, "amplitude = 0.71 m\rvmax = 1.41 m/s\ramax = 2.83 m/s^2\r"
                             "period = 3.14 s\rtotal energy = 2.00 J");
    EXPECT_EQ(texts.equation, "x(t) = 0.71 cos (2.00 t + 0.79 )");
}

TEST(ReportTexts, BeforeAnyLoad) {
    // ampl 20 from the window's Load, a spring constant of 0, nothing derived.
    const ReportTexts texts = report_texts(OscillatorState{});
    EXPECT_EQ(texts.summary, "amplitude = 20.00 m\rvmax = 0.00 m/s\ramax = 0.00 m/s^2\r"
                             "period = 0.00 s\rtotal energy = 0.00 J");
    EXPECT_EQ(texts.equation, "x(t) = 20.00 cos (0.00 t + 0.00 )");
}

TEST(ReportTexts, PhaseStartsFromTheInitialConditions) {
    struct Case {
        const char* xo;
        const char* vo;
        const char* equation;
    };
    const Case cases[] = {
        {"0.5", "-1", "x(t) = 0.71 cos (2.00 t + 0.79 )"},
        {"-0.5", "1", "x(t) = 0.71 cos (2.00 t + 3.93 )"}, // the other half-turn
        {"0", "-1", "x(t) = 0.50 cos (2.00 t + 1.57 )"},
        {"0", "1", "x(t) = 0.50 cos (2.00 t + -1.57 )"},
        {"0.00005", "-1", "x(t) = 0.50 cos (2.00 t + 1.57 )"}, // inside +-0.0001 counts as 0
        {"-0.00005", "1", "x(t) = 0.50 cos (2.00 t + -1.57 )"},
        {"0", "0", "x(t) = 0.00 cos (2.00 t + 0.00 )"}, // a mass at rest: no phase
        {"0.5", "0", "x(t) = 0.50 cos (2.00 t + 0.00 )"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(report_texts(loaded({"2", "8", c.xo, c.vo})).equation, c.equation)
            << "xo " << c.xo << " vo " << c.vo;
}

TEST(ReportTexts, AmplitudeShowsWithoutSign) {
    OscillatorState state = loaded({"2", "8", "0.5", "-1"});
    state.ampl = -state.ampl;
    const ReportTexts texts = report_texts(state);
    EXPECT_EQ(texts.summary.substr(0, 19), "amplitude = 0.71 m\r");
    EXPECT_EQ(texts.equation.substr(0, 12), "x(t) = 0.71 ");
}

} // namespace
} // namespace vibrano
