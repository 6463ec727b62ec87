// The lab view's figures of a recorded run: the energy kept without friction
// and lost with it, the exact solution beside the numerical one, and curves
// thinned without losing their peaks.
#include "model_fixtures.h"
#include "plot/lab_figures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace vibrano {
namespace {

RunRecord recorded(const fixtures::Texts& texts, Friction friction, std::uint64_t iterations) {
    RunRecord record;
    record.start(fixtures::loaded(texts), friction);
    for (std::uint64_t i = 0; i < iterations; ++i) record.add(friction);
    return record;
}

const Series& series(const Figure& f, std::size_t panel, std::size_t index) {
    return f.panels.at(panel).series.at(index);
}

double greatest_y(const Series& s) {
    double m = -INFINITY;
    for (const PlotPoint& p : s.points) m = std::max(m, p.y);
    return m;
}

TEST(LabEnergy, TheTotalStaysWithoutFrictionAndFallsWithIt) {
    // 20,000 steps of 2 ms: about five periods of the window's first parameters.
    for (const Friction friction : {Friction::none, Friction::low, Friction::high}) {
        const RunRecord record = recorded(fixtures::start_texts, friction, 20000);
        double first = 0, least = INFINITY, greatest = -INFINITY, last = 0;
        std::size_t moments = 0;
        replay_energies(record, [&](const LabMoment& m) {
            if (moments++ == 0) first = m.total;
            EXPECT_DOUBLE_EQ(m.total, m.kinetic + m.potential);
            least = std::min(least, m.total);
            greatest = std::max(greatest, m.total);
            last = m.total;
            return true;
        });
        EXPECT_EQ(moments, 20001u);
        EXPECT_DOUBLE_EQ(first, 1.5) << "k xo^2 / 2 = 3 * 1 / 2";
        if (friction == Friction::none) {
            // A second-order step keeps the energy to within about
            // (w dt)^2 = 2.4e-6 of it.
            EXPECT_LT((greatest - least) / first, 1e-6) << "the total drifted";
        } else {
            EXPECT_LT(last, 0.9 * first) << friction_name(friction);
        }
    }
}

TEST(LabFigures, TheExactSolutionFollowsTheRunWithoutFriction) {
    const RunRecord record = recorded({"2", "8", "0.5", "0.3"}, Friction::none, 9000);
    const LabFigures f = lab_figures(record, 100000);
    ASSERT_EQ(f.exact.panels.size(), 2u);
    const Series& exact = series(f.exact, 0, 0);
    const Series& numerical = series(f.exact, 0, 1);
    const Series& difference = series(f.exact, 1, 0);
    ASSERT_EQ(exact.points.size(), 9001u);
    // x(t) = 0.5 cos 2t + 0.15 sin 2t: the amplitude is sqrt(0.25 + 0.0225).
    EXPECT_NEAR(greatest_y(exact), std::sqrt(0.2725), 1e-6);
    EXPECT_DOUBLE_EQ(exact.points.front().y, 0.5);
    EXPECT_NEAR(exact.points[1000].y, 0.5 * std::cos(4.0) + 0.15 * std::sin(4.0), 1e-6);
    double worst = 0;
    for (std::size_t i = 0; i < difference.points.size(); ++i) {
        EXPECT_DOUBLE_EQ(difference.points[i].y, numerical.points[i].y - exact.points[i].y);
        worst = std::max(worst, std::fabs(difference.points[i].y));
    }
    EXPECT_GT(worst, 0) << "the step is not exact";
    // Heun's step lags by about (w dt)^3 / 6 radians a step: 9.6e-5 rad over
    // these 9,000 steps, times the amplitude 0.52 m.
    EXPECT_LT(worst, 6e-5);
}

TEST(LabFigures, WithFrictionTheDampedSolutionFollowsTheRun) {
    // From rest the step's error stays of the order of the undamped run's:
    // (w dt)^3 / 6 radians a step, times the amplitude, over 6,000 steps.
    const RunRecord record = recorded(fixtures::start_texts, Friction::moderate, 6000);
    const LabFigures f = lab_figures(record, 100000);
    ASSERT_EQ(f.exact.panels.size(), 2u);
    const Series& exact = series(f.exact, 0, 0);
    EXPECT_DOUBLE_EQ(exact.points.front().y, 1.0);
    double worst = 0;
    for (const PlotPoint& p : series(f.exact, 1, 0).points) worst = std::max(worst, std::fabs(p.y));
    EXPECT_GT(worst, 0);
    EXPECT_LT(worst, 1e-4);
    // The damped curve falls as e^(-(b/2m) t): b/m = 0.25 1/s at moderate friction.
    Series late = exact;
    std::erase_if(late.points, [](PlotPoint p) { return p.x < 8; });
    EXPECT_LT(greatest_y(late), std::exp(-0.125 * 8) * 1.01);
}

TEST(LabFigures, AFrictionChangedDuringTheRunHasNoExactCurve) {
    RunRecord record;
    record.start(fixtures::loaded(fixtures::start_texts), Friction::none);
    for (int i = 0; i < 1000; ++i) record.add(i < 500 ? Friction::none : Friction::high);
    const LabFigures f = lab_figures(record);
    ASSERT_EQ(f.exact.panels.size(), 1u);
    ASSERT_EQ(f.exact.panels[0].series.size(), 1u);
    EXPECT_EQ(f.exact.panels[0].series[0].name, "numerical");
}

TEST(LabFigures, ALongRunIsThinnedAndKeepsItsPeaks) {
    // 500,000 steps: 1,000 s, about 120 periods of 8.1 s, from x = 1 m.
    const RunRecord record = recorded(fixtures::start_texts, Friction::none, 500000);
    const LabFigures f = lab_figures(record, 2000);
    for (const Figure* figure : {&f.motion, &f.energy, &f.exact})
        for (const Panel& panel : figure->panels)
            for (const Series& s : panel.series) {
                EXPECT_LE(s.points.size(), 2002u) << s.name;
                EXPECT_TRUE(std::is_sorted(s.points.begin(), s.points.end(),
                                           [](auto a, auto b) { return a.x < b.x; }))
                    << s.name;
            }
    // The peaks of the last 100 s are there, as high as the start's.
    Series late = series(f.motion, 0, 0);
    std::erase_if(late.points, [](PlotPoint p) { return p.x < 900; });
    EXPECT_NEAR(greatest_y(late), 1, 1e-5);
    const Series& x = series(f.motion, 0, 0);
    EXPECT_NEAR(x.points.back().x, 1000, 1);
    EXPECT_LE(f.phase.panels[0].series[0].points.size(), 2001u);
}

} // namespace
} // namespace vibrano
