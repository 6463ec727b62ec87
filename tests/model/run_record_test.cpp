// The record of a run: its moments in order, with their friction, across
// blocks, up to its bound, and forgotten when a new run starts.
#include "model/run_record.h"

#include <gtest/gtest.h>

namespace vibrano {
namespace {

Sample moment(std::size_t i) {
    const double n = double(i);
    return {n * 0.002, n, -n, 2 * n, i % 7 == 0};
}

// A run of `iterations` after its start, the friction rising at the given rows.
void record_run(RunRecord& record, std::size_t iterations, std::size_t low_from,
                std::size_t high_from) {
    const auto friction_at = [&](std::size_t row) {
        return row >= high_from ? Friction::high : row >= low_from ? Friction::low : Friction::none;
    };
    record.start(moment(0), friction_at(0));
    for (std::size_t i = 1; i <= iterations; ++i) record.add(moment(i), friction_at(i));
}

TEST(RunRecord, KeepsEveryMomentWithItsFrictionAcrossBlocks) {
    RunRecord record;
    EXPECT_FALSE(record.started());
    // More than one block of moments; the friction changes twice, once at a block's edge.
    const std::size_t iterations = 150'000, low_from = 65'536, high_from = 100'001;
    record_run(record, iterations, low_from, high_from);

    ASSERT_EQ(record.size(), iterations + 1);
    EXPECT_TRUE(record.friction_changed());
    EXPECT_EQ(record.left_out(), 0u);
    for (std::size_t row = 0; row < record.size(); ++row) {
        const Sample& s = record[row];
        ASSERT_EQ(s.x, double(row)) << row;
        ASSERT_EQ(s.accel, 2 * double(row)) << row;
        ASSERT_EQ(s.turning, row % 7 == 0) << row;
        const Friction expected = row >= high_from  ? Friction::high
                                  : row >= low_from ? Friction::low
                                                    : Friction::none;
        ASSERT_EQ(record.friction_of(row), expected) << row;
    }
}

TEST(RunRecord, StopsKeepingAtItsBoundAndCountsTheRest) {
    RunRecord record(100);
    record_run(record, 250, 1000, 1000);
    EXPECT_EQ(record.size(), 100u) << "the start and 99 iterations";
    EXPECT_EQ(record.left_out(), 151u);
    EXPECT_EQ(record[99].x, 99.0);
    EXPECT_FALSE(record.friction_changed());
}

TEST(RunRecord, ANewRunForgetsTheLastOne) {
    RunRecord record(100);
    record_run(record, 250, 10, 20);
    record.start(moment(5), Friction::moderate);
    EXPECT_EQ(record.size(), 1u);
    EXPECT_EQ(record[0].x, 5.0);
    EXPECT_EQ(record.left_out(), 0u);
    EXPECT_FALSE(record.friction_changed());
    EXPECT_EQ(record.friction_of(0), Friction::moderate);
}

} // namespace
} // namespace vibrano
