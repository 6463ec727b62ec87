// vibrano-sim --fit: the fit of a run beside the theory, and the line of T²
// through a sweep's periods.
#include "sim_outcome.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <sstream>
#include <string>

namespace vibrano {
namespace {

// The first number after `label` on its line of `text`; NaN when absent.
double figure_after(const std::string& text, const std::string& label, int column = 0) {
    const std::size_t at = text.find(label);
    if (at == std::string::npos) return std::nan("");
    std::istringstream line(text.substr(at + label.size(), text.find('\n', at) - at));
    double value = std::nan("");
    for (int i = 0; i <= column; ++i) line >> value;
    return value;
}

TEST(SimFit, ARunsFitStandsBesideTheTheory) {
    const Outcome o = sim({"--mass", "2", "--k", "8", "--x0", "0.5", "--friction", "moderate",
                           "--fit"});
    ASSERT_EQ(o.code, 0) << o.err;
    EXPECT_EQ(o.err, "");
    EXPECT_NE(o.out.find("regime                             underdamped"), std::string::npos)
        << o.out;
    EXPECT_NEAR(figure_after(o.out, "damping rate b/m"), 0.2500625208, 1e-9);
    EXPECT_NEAR(figure_after(o.out, "damped period 2pi/wd"), 3.147749699, 1e-8);
    EXPECT_NE(o.out.find("to 9001 samples, t from 0 to 18 s"), std::string::npos);
    // fit, standard error, theory: the decay rate within Heun's 8e-9 1/s.
    const double fitted = figure_after(o.out, "g [1/s]"), error = figure_after(o.out, "g [1/s]", 1),
                 theory = figure_after(o.out, "g [1/s]", 2);
    EXPECT_NEAR(fitted, 0.12503126, 1e-7);
    EXPECT_NEAR(theory, 0.1250312604, 1e-9);
    EXPECT_LT(error, 1e-12);
}

TEST(SimFit, AMotionThatDoesNotSwingHasItsNumbersAndNoFit) {
    const Outcome o = sim({"--friction", "high", "--fit"});
    ASSERT_EQ(o.code, 0) << o.err;
    EXPECT_NE(o.out.find("overdamped"), std::string::npos);
    EXPECT_NE(o.out.find("No fit: the motion does not swing"), std::string::npos);
}

// The sweep's measured periods fall on 2 ms steps, up to 0.4 ms short of the
// period over five of them (the README's lab example): T² is off by at most
// 2 T 0.4 ms, 2.2e-4 of it at the shortest, 3.6 s; the implied k or m by as much.
TEST(SimFit, TheLineOfTSquaredRecoversTheSpringAndTheMass) {
    const Outcome over_mass = sim({"--sweep", "mass=1:10:10", "--k", "3", "--fit"});
    ASSERT_EQ(over_mass.code, 0) << over_mass.err;
    EXPECT_EQ(over_mass.out.find("mass,k"), std::string::npos); // no rows
    EXPECT_NEAR(figure_after(over_mass.out, "k = 4pi^2/b [N/m]"), 3, 3 * 2.2e-4);
    EXPECT_NEAR(figure_after(over_mass.out, "slope b [s^2/kg]"), 4 * std::numbers::pi * std::numbers::pi / 3, 0.01);
    EXPECT_LT(figure_after(over_mass.out, "k = 4pi^2/b [N/m]", 1), 1e-3);

    const Outcome over_k = sim({"--sweep", "k=1:10:10", "--fit"});
    ASSERT_EQ(over_k.code, 0) << over_k.err;
    EXPECT_NEAR(figure_after(over_k.out, "m = b/4pi^2 [kg]"), 5, 5 * 2.2e-4);
}

TEST(SimFit, RefusesWhatItCannotGoWith) {
    for (const auto& args : std::vector<std::vector<std::string>>{
             {"--fit", "--report"},
             {"--fit", "--every", "2"},
             {"--fit", "--digits", "4"},
             {"--fit", "--graph", "g.png"},
             {"--fit", "--sweep", "x0=1:2:5"},
             {"--fit", "--sweep", "mass=1:2:2"},
             {"--fit", "--steps", "2000001"}}) {
        SCOPED_TRACE(args[1]);
        const Outcome o = sim(args);
        EXPECT_EQ(o.code, 2);
        EXPECT_EQ(o.out, "");
        EXPECT_NE(o.err.find("--fit"), std::string::npos) << o.err;
    }
    EXPECT_NE(sim({"--fit", "--report"}).err.find("Usage: vibrano-sim"), std::string::npos);
}

} // namespace
} // namespace vibrano
