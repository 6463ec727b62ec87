/*
 * Tests of the runner's --sweep, each run in process through sim and read back through table into
 * rows indexed by column names such as Mass, Period and Decay. They check that each value gets one
 * row carrying the model's period, plus a period and a peak ratio measured from turning points.
 * They also check that a swept row matches the same value run alone, and that badly formed or
 * refused sweeps exit with 2 and print no rows. Finally, they check that values run block by block
 * stay in order, and that a refused value past the first block stops the sweep after the rows
 * before it.
 */
#include "sim/sweep.h"
#include "model/oscillator.h"
#include "sim_outcome.h"
#include "sweep_table.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace vibrano {
namespace {

// The rows of a sweep that must succeed.
std::vector<std::vector<std::string>> sweep_rows(std::vector<std::string> args) {
    const Outcome o = sim(args);
    // A failing code is reported, but the rows that did come out are still returned, so the
    // caller's size check shows what went wrong.
    EXPECT_EQ(o.code, 0) << o.err;
    return table(lines(o.out));
}

TEST(Sweep, OneRowPerValueWithTheModelsPeriodAndAMeasuredOneCloseToIt) {
    const auto rows = sweep_rows({"--sweep", "mass=1:10:10", "--k", "3"});
    ASSERT_EQ(rows.size(), 10u);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // From 1 to 10 over 10 values steps by 1, so row i has mass 1 + i, held as a float the way
        // the run loads it.
        const float mass = float(1 + i), k = 3;
        EXPECT_EQ(number(rows[i][Mass]), double(mass));
        EXPECT_EQ(number(rows[i][K]), 3.0);
        // Compared exactly, so this must be computed as the model does; mass 3 with k 3 gives
        // 6.2832 * sqrt(1) = 6.2832.
        const double period = 6.2832 * std::sqrt(double(mass) / k);
        EXPECT_EQ(number(rows[i][Period]), period) << rows[i][Period];
        const std::optional<double> measured = number(rows[i][MeasuredPeriod]);
        ASSERT_TRUE(measured) << rows[i][MeasuredPeriod];
        // Turning points fall on steps of 0.002 s.
        EXPECT_NEAR(*measured, period, 0.002);
        // Without friction the peaks keep their height, so the ratio of the last to the first
        // stays within 1e-4 of 1.
        EXPECT_NEAR(*number(rows[i][Decay]), 1, 1e-4);
    }
    EXPECT_EQ(sweep_rows({"--sweep", "k=2:2:1"}).size(), 1u);
    // Seven values from -1 to 1 step by 1/3.
    EXPECT_EQ(sweep_rows({"--sweep", "v0=-1:1:7"}).size(), 7u);
}

TEST(Sweep, FrictionDampsThePeaks) {
    const auto rows = sweep_rows({"--sweep", "mass=0.5:1.5:5", "--friction", "high"});
    for (const auto& row : rows) {
        // Column 4 holds the friction as its text, not a number.
        EXPECT_EQ(row[4], "high");
        ASSERT_TRUE(number(row[MeasuredPeriod])) << "fewer than two turning points";
        EXPECT_LT(*number(row[Decay]), 1);
    }
}

TEST(Sweep, RowsEqualSingleRunsMadeOneByOne) {
    std::vector<std::string> args = {"--sweep", "mass=0.25:9:13", "--k", "7", "--x0",
                                     "0.3",     "--friction",     "low"};
    const auto rows = sweep_rows(args);
    ASSERT_EQ(rows.size(), 13u);
    for (const auto& row : rows) {
        // The same value alone: one run, on one thread.
        args[1] = "mass=" + row[Mass] + ":0:1";
        EXPECT_EQ(sweep_rows(args).at(0), row);
    }
    // The measured columns against a single run's CSV.
    const auto alone = sweep_rows({"--sweep", "mass=2:2:1", "--friction", "low"});
    const Outcome single = sim({"--mass", "2", "--friction", "low"});
    std::vector<double> t, x;
    for (const std::string& line : lines(single.out))
        if (line.ends_with(",1")) {
            const auto f = fields(line);
            t.push_back(*number(f[0]));
            x.push_back(*number(f[1]));
        }
    ASSERT_GE(t.size(), 2u);
    // The mean gap between the first and last turning points: turning points at 1.0, 2.0 and 3.0
    // give (3.0 - 1.0) / 2 = 1.0.
    EXPECT_EQ(number(alone[0][MeasuredPeriod]), (t.back() - t.front()) / double(t.size() - 1));
    EXPECT_EQ(number(alone[0][Decay]), x.back() / x.front());
}

TEST(Sweep, NoTurningPointLeavesTheMeasuredColumnsEmpty) {
    // Moving away from the first peak, for too short a run to reach it.
    const auto rows = sweep_rows({"--sweep", "x0=-1:0:2", "--steps", "10"});
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0][MeasuredPeriod], "");
    EXPECT_EQ(rows[0][Decay], "");
    // At rest the mass "turns" every step: no period and no peak to compare.
    EXPECT_EQ(rows[1][MeasuredPeriod], "");
    EXPECT_EQ(rows[1][Decay], "");
    // Starting at 0 with no speed, both rows stay at rest for a whole run.
    for (const auto& row : sweep_rows({"--sweep", "x0=0:0:2"})) {
        EXPECT_EQ(row[MeasuredPeriod], "");
        EXPECT_EQ(row[Decay], "");
    }
}

TEST(Sweep, RefusalsAndUsageErrors) {
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    // The count must be a plain unsigned decimal that fits in 64 bits, so a sign, a space, a
    // fraction, an exponent, 0, or one past the largest value is refused.
    const Case cases[] = {
        {{"--sweep", "weight=1:2:3"}, "--sweep takes NAME=FROM:TO:COUNT"},
        {{"--sweep", "mass=a:2:3"}, "--sweep takes NAME=FROM:TO:COUNT"},
        {{"--sweep", "mass=1:2x:3"}, "--sweep takes NAME=FROM:TO:COUNT"},
        {{"--sweep", "mass=1:2:0"}, "--sweep takes NAME=FROM:TO:COUNT"},
        {{"--sweep", "mass=1:2:1.5"}, "--sweep takes NAME=FROM:TO:COUNT"},
        {{"--sweep", "mass=1:2:-1"}, "--sweep takes NAME=FROM:TO:COUNT"},
        {{"--sweep", "mass=1:2:18446744073709551616"}, "--sweep takes NAME=FROM:TO:COUNT"},
        {{"--sweep", "mass=1:2:1e3"}, "--sweep takes NAME=FROM:TO:COUNT"},
        {{"--sweep", "mass=1:2:+3"}, "--sweep takes NAME=FROM:TO:COUNT"},
        {{"--sweep", "mass=1:2: 3"}, "--sweep takes NAME=FROM:TO:COUNT"},
        {{"--sweep", "mass=1:2"}, "--sweep takes NAME=FROM:TO:COUNT"},
        {{"--sweep", "mass=1:2:3:4"}, "--sweep takes NAME=FROM:TO:COUNT"},
        {{"--sweep", "mass"}, "--sweep takes NAME=FROM:TO:COUNT"},
        {{"--sweep", ""}, "--sweep takes NAME=FROM:TO:COUNT"},
        {{"--sweep", "mass=1:2:3", "--report"},
         "it takes no --report, --every, --energy or --graph"},
        {{"--sweep", "mass=1:2:3", "--every", "2"},
         "it takes no --report, --every, --energy or --graph"},
        {{"--sweep", "mass=1:2:3", "--energy"},
         "it takes no --report, --every, --energy or --graph"},
        {{"--sweep", "mass=1:2:3", "--sweep", "k=1:2:3"},
         "--sweep is given once: a sweep varies one parameter"},
        // A refused value among the first block refuses the whole sweep, named.
        {{"--sweep", "mass=0:2:3"}, "--sweep mass=0: "},
        {{"--sweep", "k=-1:-2:2"}, "--sweep k=-1: "},
        {{"--sweep", "mass=1:-1:3"}, "--sweep mass=0: "},
        {{"--sweep",
          "mass=" + std::to_string(sweep_block - 1) + ":0:" + std::to_string(sweep_block)},
         "--sweep mass=0: "},
    };
    for (const Case& c : cases) {
        const Outcome o = sim(c.args);
        // Every refusal exits with 2 and writes nothing to stdout.
        EXPECT_EQ(o.code, 2) << c.args[1];
        EXPECT_EQ(o.out, "") << c.args[1];
        EXPECT_NE(o.err.find(c.message), std::string::npos) << o.err;
    }
    // The text is quoted as the window quotes a field's.
    EXPECT_NE(sim({"--sweep", "mass=1:2"}).err.find("\"mass=1:2\""), std::string::npos);
}

TEST(Sweep, ADecimalCommaInAFixedParameterIsToldFirst) {
    const Outcome o = sim({"--sweep", "mass=1:2:2", "--x0", "0,5", "--steps", "10"});
    EXPECT_EQ(o.code, 0);
    // The warning comes once, ahead of the rows, and the output shows that the comma field runs as
    // 0.
    EXPECT_EQ(o.err, "vibrano-sim: " + *decimal_comma_warning({"", "3", "0,5", "0"}) + "\n");
    EXPECT_EQ(o.out, sim({"--sweep", "mass=1:2:2", "--x0", "0", "--steps", "10"}).out);
    // The swept field's own text is not run.
    EXPECT_EQ(sim({"--sweep", "mass=1:2:2", "--mass", "1,5", "--steps", "10"}).err, "");
}

TEST(Sweep, AMotionThatOutgrowsTheNumbersLeavesItsResultsEmpty) {
    // With k of 3 and 1e30, only the second run outgrows the numbers. Its row keeps its parameters
    // but leaves its results empty, and the error names the value in its %g spelling.
    const Outcome o = sim({"--sweep", "k=3:1e30:2", "--mass", "1", "--steps", "2000"});
    EXPECT_EQ(o.code, 1) << o.err;
    const auto rows = table(lines(o.out));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_TRUE(number(rows[0][Period]));
    EXPECT_TRUE(rows[1][5].empty());
    EXPECT_NE(o.err.find("--sweep k=1e+30: "), std::string::npos) << o.err;
}

TEST(Sweep, RowsComeInTheOrderOfTheValuesFromBlockToBlock) {
    // Two full blocks and three values more, so the last block is partial; the rows must still run
    // 1, 2, ... up to count.
    const std::uint64_t count = 2 * sweep_block + 3;
    const auto rows =
        sweep_rows({"--sweep", "mass=1:" + std::to_string(count) + ":" + std::to_string(count),
                    "--steps", "1"});
    ASSERT_EQ(rows.size(), count);
    for (std::uint64_t i = 0; i < count; ++i) EXPECT_EQ(number(rows[i][Mass]), double(i + 1)) << i;
}

TEST(Sweep, ARefusedValueAfterTheFirstBlockEndsTheSweepThere) {
    // The masses count down to 0, which comes in the second block, and on to -1.
    const std::uint64_t before = sweep_block + 5;
    const Outcome o =
        sim({"--sweep", "mass=" + std::to_string(before) + ":-1:" + std::to_string(before + 2),
             "--steps", "1"});
    EXPECT_EQ(o.code, 2);
    const auto rows = table(lines(o.out));
    ASSERT_EQ(rows.size(), before);
    EXPECT_EQ(number(rows.back()[Mass]), 1.0);
    EXPECT_NE(o.err.find("vibrano-sim: --sweep mass=0: "), std::string::npos) << o.err;
    // A refused value is not a usage error, so no usage text follows the message.
    EXPECT_EQ(o.err.find("Usage"), std::string::npos) << o.err;
}

} // namespace
} // namespace vibrano
