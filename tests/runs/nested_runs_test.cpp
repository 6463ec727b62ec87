// A RUN pressed during a run: the newer run starts from its own press and is
// the one recorded and shown; the older one, once STOP has ended the newer,
// takes one more step of its own and finishes nothing.
#include "scripted_runs.h"

namespace vibrano::test {
namespace {

TEST(NestedRuns, TheNewestRunIsRecordedAndShownAndTheOlderOneFinishesNothing) {
    const Texts second{"2", "8", "0.5", "-1"};
    std::vector<long long> iterations; // every finished one, by its run's count
    RunSettings settings;
    settings.after_iteration = [&](long long n) { iterations.push_back(n); };
    ScriptedRuns runs(std::move(settings));
    runs.play({{Press::run}, {Press::run, 5, second}, {Press::stop, 8}});

    EXPECT_EQ(iterations, (std::vector<long long>{1, 2, 3, 4, 1, 2}))
        << "the older run steps no more once the newer one is pressed";
    const std::vector<Sample> record = moments_of(runs.runs.record());
    ASSERT_EQ(record.size(), 3u);
    EXPECT_EQ(record[0].x, 0.5) << "the newer run's start";
    EXPECT_EQ(record[0].v, -1.0);
    const Sample newest = fixtures::sample_after(second, 2);
    EXPECT_EQ(record[2].x, newest.x);
    ASSERT_TRUE(runs.panel.values);
    EXPECT_EQ(runs.panel.values->x, newest.x) << "the live values are the newer run's";
    EXPECT_EQ(runs.panel.values->t, 0.004);

    // The state as the newer run left it: the older run's last step raised no peak.
    OscillatorState expected = fixtures::loaded(second);
    RunStepper stepper(expected);
    for (int i = 0; i < 2; ++i) fixtures::iterate(stepper, expected);
    EXPECT_EQ(runs.state.mass, 2.0f);
    EXPECT_EQ(runs.state.vmax, expected.vmax);
    EXPECT_EQ(runs.state.amax, expected.amax);
}

} // namespace
} // namespace vibrano::test
