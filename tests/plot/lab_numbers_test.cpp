// The lab view's numbers: the theory's damping numbers of the run, and the
// damped sinusoid fitted to it beside them.
#include "model_fixtures.h"
#include "plot/lab_numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace vibrano {
namespace {

const LabNumber& line(const std::vector<LabNumber>& lines, const std::string& quantity) {
    for (const LabNumber& l : lines)
        if (l.quantity == quantity) return l;
    ADD_FAILURE() << "no line " << quantity;
    static const LabNumber none;
    return none;
}

RunRecord recorded(Friction friction, std::uint64_t iterations, Friction later = Friction::none) {
    RunRecord record;
    record.start(fixtures::loaded({"2", "8", "0.5", "0"}), friction);
    for (std::uint64_t i = 0; i < iterations; ++i)
        record.add(i < iterations / 2 ? friction : later);
    return record;
}

TEST(LabNumbers, TheFitAgreesWithTheTheoryOfTheLevel) {
    // Moderate friction: b/m = -ln(0.9995)/0.002 s = 0.25 1/s, ω0 = 2 rad/s.
    const auto lines = lab_numbers(recorded(Friction::moderate, 6000, Friction::moderate));
    EXPECT_NEAR(*line(lines, "damping rate b/m").theory, 0.25006, 1e-5);
    EXPECT_NEAR(*line(lines, "quality factor Q").theory, 8.0, 1e-2);
    EXPECT_EQ(line(lines, "regime").note, "underdamped");
    for (const char* quantity : {"amplitude A", "decay rate γ = b/2m", "angular frequency ω"}) {
        const LabNumber& l = line(lines, quantity);
        ASSERT_TRUE(l.fit) << quantity;
        // The step's own rate and frequency differ from the theory's by its
        // error, (ω0 dt)² and ω0⁴ dt³ of them: far below a thousandth here.
        EXPECT_NEAR(l.fit->value, *l.theory, 1e-3 * std::fabs(*l.theory) + 1e-6) << quantity;
        EXPECT_LT(l.fit->error, 1e-6) << quantity;
    }
}

TEST(LabNumbers, WithoutFrictionThereIsNoQualityFactorAndNoDecay) {
    const auto lines = lab_numbers(recorded(Friction::none, 3000));
    EXPECT_FALSE(line(lines, "quality factor Q").theory);
    EXPECT_EQ(line(lines, "decay rate γ = b/2m").theory, 0.0);
    ASSERT_TRUE(line(lines, "decay rate γ = b/2m").fit);
    EXPECT_NEAR(line(lines, "decay rate γ = b/2m").fit->value, 0, 1e-6);
}

TEST(LabNumbers, AFrictionChangedDuringTheRunIsSaid) {
    const auto lines = lab_numbers(recorded(Friction::none, 3000, Friction::high));
    EXPECT_EQ(lines.front().quantity, "friction");
}

} // namespace
} // namespace vibrano
