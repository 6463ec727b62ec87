// The peaks of a run, as a reader is told them: the x, v and acceleration
// largest in size of the recorded run, with their signs, when each was first reached, and where
// the run was left.
#include "model_fixtures.h"

#include "model/run_peaks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace vibrano {
namespace {

RunRecord recorded(const fixtures::Texts& texts, int iterations) {
    RunRecord record;
    record.start(fixtures::loaded(texts), Friction::none);
    for (int i = 0; i < iterations; ++i) record.add(Friction::none);
    return record;
}

TEST(RunPeaks, AreTheSwingsLargestValuesAtTheirTimes) {
    // 5 kg on 3 N/m from the middle at 1 m/s: x = sin(wt)/w, w = sqrt(0.6) rad/s.
    const double w = std::sqrt(0.6), quarter = std::numbers::pi / (2 * w);
    const RunPeaks peaks = run_peaks(recorded({"5", "3", "0", "1"}, 5000));
    EXPECT_NEAR(peaks.x.value, 1 / w, 1e-5);
    EXPECT_NEAR(peaks.x.t, quarter, 0.002);
    // The speed's largest is its start: later swings fall short by the step's loss.
    EXPECT_EQ(peaks.v.value, 1);
    EXPECT_EQ(peaks.v.t, 0);
    // The acceleration -w^2 x is largest, pulling back, where x is.
    EXPECT_NEAR(peaks.accel.value, -w, 1e-5);
    EXPECT_NEAR(peaks.accel.t, quarter, 0.002);
    EXPECT_NEAR(peaks.last.t, 10, 1e-9);
    EXPECT_NEAR(peaks.last.x, std::sin(w * 10) / w, 1e-5);
}

TEST(RunPeaks, OfASwingToTheLeftKeepTheirSign) {
    // From the middle at -1 m/s, the first half swing is to the left.
    const RunPeaks peaks = run_peaks(recorded({"5", "3", "0", "-1"}, 2000));
    EXPECT_NEAR(peaks.x.value, -1 / std::sqrt(0.6), 1e-5);
    EXPECT_EQ(peaks.v.value, -1);
}

TEST(RunPeaks, OfNoRunAreZero) {
    const RunPeaks peaks = run_peaks(RunRecord{});
    EXPECT_EQ(peaks.x.value, 0);
    EXPECT_EQ(peaks.last.t, 0);
}

} // namespace
} // namespace vibrano
