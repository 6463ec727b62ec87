// A driven window: its run shows and records the driven motion, the one the
// runner writes for the same command line.
#include "scripted_runs.h"

namespace vibrano::test {
namespace {

TEST(DrivenRuns, ShowAndRecordTheDrivenMotion) {
    const Drive drive{2, 40};
    RunSettings settings;
    settings.drive = drive;
    ScriptedRuns runs(std::move(settings));
    runs.play({{Press::run}, {Press::stop, 4}});

    OscillatorState expected = fixtures::loaded(fixtures::start_texts);
    RunStepper stepper(expected, drive);
    std::vector<Sample> steps{start_sample(expected, drive)};
    for (int i = 0; i < 3; ++i) steps.push_back(fixtures::iterate(stepper, expected));

    ASSERT_TRUE(runs.panel.values);
    EXPECT_EQ(runs.panel.values->x, steps.back().x);
    EXPECT_EQ(runs.panel.values->accel, steps.back().accel);
    const std::vector<Sample> record = moments_of(runs.runs.record());
    ASSERT_EQ(record.size(), steps.size());
    for (std::size_t i = 0; i < steps.size(); ++i) {
        EXPECT_EQ(record[i].x, steps[i].x) << i;
        EXPECT_EQ(record[i].accel, steps[i].accel) << i;
    }
}

} // namespace
} // namespace vibrano::test
