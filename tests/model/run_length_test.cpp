/*
 * Checks RunLength::goes_on. With a step count, it compares the iterations done against that count
 * and ignores time. Without one, it goes on while the time stays below the span.
 */
#include "model/run_length.h"

#include <gtest/gtest.h>

#include <limits>

namespace vibrano {
namespace {

constexpr std::uint64_t top = std::numeric_limits<std::uint64_t>::max();

TEST(RunLength, AGivenCountEndsAfterThatManyIterationsEvenAtTheTop) {
    struct Case {
        std::uint64_t steps, done;
        bool goes_on;
    };
    // The top rows show that a count of the largest uint64 still allows top - 1 iterations done
    // and stops exactly at top.
    const Case cases[] = {
        {0, 0, false},
        {1, 0, true},
        {1, 1, false},
        {top, 0, true},
        {top, top - 1, true},
        {top, top, false},
        {top - 1, top - 1, false},
    };
    for (const Case& c : cases) {
        // The time plays no part once a count is given.
        for (double t : {0.0, 1e300}) {
            EXPECT_EQ(RunLength(c.steps, 1.0).goes_on(c.done, t), c.goes_on)
                << c.steps << " steps, " << c.done << " done";
        }
    }
}

TEST(RunLength, WithoutACountTheRunFillsTheSpan) {
    const RunLength length(std::nullopt, 48);
    EXPECT_TRUE(length.goes_on(0, 0));
    EXPECT_TRUE(length.goes_on(top, 47.998));
    // The span's end is excluded: at t equal to 48 the run no longer goes on.
    EXPECT_FALSE(length.goes_on(0, 48));
    EXPECT_FALSE(length.goes_on(0, 48.002));
}

} // namespace
} // namespace vibrano
