// The record of a run: what the run was given, and its moments made again from
// that, each with its friction, bit for bit as the run made them; forgotten
// when a new run starts.
#include "model_fixtures.h"

#include "model/run_record.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace vibrano {
namespace {

using fixtures::Texts;

// A stepped or replayed moment paired with the friction in force for it, so both can be compared
// row by row.
struct Moment {
    Sample sample;
    Friction friction;
};

std::vector<Moment> replayed(const RunRecord& record) {
    std::vector<Moment> moments;
    // Returning true asks for every moment; returning false ends the replay early, as the last
    // test checks.
    record.replay([&](const Sample& s, Friction f) {
        moments.push_back({s, f});
        return true;
    });
    return moments;
}

// ASSERT returns only from this helper, so rows after a mismatch are still compared. Equality is
// exact because the replay must reproduce the run bit for bit.
void expect_same(const Moment& made, const Moment& expected, std::uint64_t row) {
    ASSERT_EQ(made.sample.t, expected.sample.t) << row;
    ASSERT_EQ(made.sample.x, expected.sample.x) << row;
    ASSERT_EQ(made.sample.v, expected.sample.v) << row;
    ASSERT_EQ(made.sample.accel, expected.sample.accel) << row;
    ASSERT_EQ(made.sample.turning, expected.sample.turning) << row;
    ASSERT_EQ(made.friction, expected.friction) << row;
}

// The friction of each iteration: the start's, then from given iterations on.
struct FrictionStep {
    std::uint64_t from;
    Friction friction;
};

struct RunCase {
    const char* name;
    Texts texts;
    std::vector<FrictionStep> friction; // the first from 0: the start's
    std::uint64_t iterations;
    // changed is whether friction ever differs from the start's. Picking the same friction again,
    // as in chosen_again, does not count.
    bool changed;
};

// The cases change friction at the first iteration, for the single iteration 400, and on the last
// iteration, the edges a record must keep.
const RunCase run_cases[] = {
    {"steady", {"5", "3", "1", "0"}, {{0, Friction::none}}, 3000, false},
    {"chosen_again",
     {"2", "8", "0.5", "0.3"},
     {{0, Friction::low}, {700, Friction::low}},
     1500,
     false},
    {"from_the_first_iteration",
     {"5", "3", "1", "0"},
     {{0, Friction::none}, {1, Friction::high}},
     800,
     true},
    {"there_and_back",
     {"1", "300", "-0.2", "4"},
     {{0, Friction::moderate},
      {400, Friction::high},
      {401, Friction::none},
      {900, Friction::moderate}},
     1200,
     true},
    {"on_the_last_iteration",
     {"5", "3", "1", "0"},
     {{0, Friction::none}, {50, Friction::low}},
     50,
     true},
};

// Every step whose from is at or before the iteration overrides the one before it, so the last
// match wins. In there_and_back, iteration 400 gets high and 401 gets none.
Friction friction_at(const RunCase& c, std::uint64_t iteration) {
    Friction friction = c.friction.front().friction;
    for (const FrictionStep& step : c.friction)
        if (step.from <= iteration) friction = step.friction;
    return friction;
}

// The run stepped as the window steps it, recorded on the way; returns its moments.
std::vector<Moment> run_and_record(const RunCase& c, RunRecord& record) {
    OscillatorState state = fixtures::loaded(c.texts);
    record.start(state, friction_at(c, 0));
    // The start moment comes first with iteration 0's friction, so a run of n iterations yields n
    // + 1 moments.
    std::vector<Moment> moments{{start_sample(state), friction_at(c, 0)}};
    RunStepper stepper(state);
    // Each iteration steps the state and tells the record the same friction, so the record and the
    // expected moments stay in step.
    for (std::uint64_t i = 1; i <= c.iterations; ++i) {
        const Friction friction = friction_at(c, i);
        moments.push_back({fixtures::iterate(stepper, state, friction), friction});
        record.add(friction);
    }
    return moments;
}

TEST(RunRecord, MakesEveryMomentAgainWithTheFrictionItHad) {
    for (const RunCase& c : run_cases) {
        SCOPED_TRACE(c.name);
        RunRecord record;
        // A fresh record is not started and replays nothing.
        EXPECT_FALSE(record.started());
        EXPECT_TRUE(replayed(record).empty()) << "no run, no moments";
        const std::vector<Moment> expected = run_and_record(c, record);

        EXPECT_TRUE(record.started());
        EXPECT_EQ(record.iterations(), c.iterations);
        EXPECT_EQ(record.friction_changed(), c.changed);
        const std::vector<Moment> made = replayed(record);
        ASSERT_EQ(made.size(), expected.size());
        for (std::size_t row = 0; row < made.size(); ++row)
            expect_same(made[row], expected[row], row);
        // Twice alike: a replay leaves the record as it was.
        expect_same(replayed(record).back(), expected.back(), c.iterations);
    }
}

TEST(RunRecord, ANewRunForgetsTheLastOne) {
    RunRecord record;
    run_and_record(run_cases[3], record);
    // Three iterations at one friction: the count and the changed flag must come from this run,
    // not from there_and_back before it.
    const RunCase next{"next", {"5", "3", "1", "0"}, {{0, Friction::low}}, 3, false};
    const std::vector<Moment> expected = run_and_record(next, record);

    EXPECT_EQ(record.iterations(), 3u);
    EXPECT_FALSE(record.friction_changed());
    const std::vector<Moment> made = replayed(record);
    // The start plus three iterations.
    ASSERT_EQ(made.size(), 4u);
    for (std::size_t row = 0; row < made.size(); ++row) expect_same(made[row], expected[row], row);
}

TEST(RunRecord, AReplayEndsWhereItsMomentsAreRefused) {
    RunRecord record;
    run_and_record(run_cases[0], record);
    std::vector<double> times;
    record.replay([&](const Sample& s, Friction) {
        times.push_back(s.t);
        // Refusing after the tenth moment must stop the replay right there.
        return times.size() < 10;
    });
    ASSERT_EQ(times.size(), 10u) << "the start and nine iterations, then no more";
    EXPECT_EQ(times[0], 0.0);
}

} // namespace
} // namespace vibrano
