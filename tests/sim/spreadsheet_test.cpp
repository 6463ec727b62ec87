// The runner's CSV for spreadsheets: --decimal-comma changes the separator
// and the decimal mark and nothing else; --energy adds the energies of each
// row's own motion.
#include "sim_outcome.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cstdio>
#include <string>
#include <vector>

namespace vibrano {
namespace {

// The ordinary CSV as --decimal-comma must spell it.
std::string with_decimal_comma(std::string text) {
    for (char& c : text) {
        if (c == ',')
            c = ';';
        else if (c == '.')
            c = ',';
    }
    return text;
}

std::vector<std::string> and_also(std::vector<std::string> args, const std::string& option) {
    args.push_back(option);
    return args;
}

TEST(DecimalComma, ChangesOnlyTheSeparatorAndTheMark) {
    const std::vector<std::string> cases[] = {
        {"--mass", "0.3", "--k", "12.5", "--x0", "-0.2", "--v0", "0.7", "--steps", "300"},
        {"--steps", "300", "--digits", "4", "--friction", "low"},
        {"--x0", "0.00001", "--steps", "50", "--digits", "2"}, // exponents
        {"--steps", "400", "--every", "9", "--energy"},
        {"--steps", "400", "--every", "9", "--energy", "--digits", "5"},
        {"--k", "3e6", "--mass", "1", "--steps", "1000"}, // outgrows the numbers, exit 1
        {"--sweep", "mass=0.5:3:6", "--friction", "low", "--steps", "2000"},
        {"--sweep", "k=1:3e6:3", "--steps", "1000", "--digits", "3"}, // an outgrown row
    };
    for (const std::vector<std::string>& args : cases) {
        SCOPED_TRACE(args[1] + " " + args.back());
        const Outcome ordinary = sim(args);
        const Outcome comma = sim(and_also(args, "--decimal-comma"));
        EXPECT_NE(ordinary.out.find('.'), std::string::npos) << "a case without a decimal point";
        EXPECT_EQ(comma.out, with_decimal_comma(ordinary.out));
        EXPECT_EQ(comma.code, ordinary.code);
        EXPECT_EQ(comma.err, ordinary.err);
    }
}

// A row of --energy: t, x, v, a, kinetic, potential, total and turning.
std::vector<double> numbers_of(const std::string& line) {
    std::vector<double> row;
    const char* p = line.data();
    const char* end = p + line.size();
    while (p < end) {
        double value = 0;
        const auto [next, ec] = std::from_chars(p, end, value);
        EXPECT_TRUE(ec == std::errc() && (next == end || *next == ',')) << line;
        if (ec != std::errc()) break;
        row.push_back(value);
        p = next + 1;
    }
    EXPECT_EQ(row.size(), 8u) << line;
    row.resize(8);
    return row;
}

// A line without its fields from `first` to `last`, counted from 0.
std::string without_fields(const std::string& line, int first, int last) {
    std::size_t from = 0;
    for (int i = 0; i < first; ++i) from = line.find(',', from) + 1;
    std::size_t to = from;
    for (int i = first; i <= last; ++i) to = line.find(',', to) + 1;
    return line.substr(0, from) + line.substr(to);
}

TEST(Energy, ColumnsAreTheEnergiesOfTheRowsOwnMotion) {
    struct Case {
        std::vector<std::string> args;
        float mass, k; // as the run loads them
        bool friction;
    };
    const Case cases[] = {
        {{"--mass", "0.3", "--k", "12.5", "--x0", "-0.2", "--v0", "0.7", "--friction", "moderate",
          "--steps", "3000"},
         0.3f,
         12.5f,
         true},
        {{"--every", "7"}, 5, 3, false},
        {{"--mass", "2", "--k", "8", "--x0", "0.5", "--v0", "-1", "--friction", "high"},
         2,
         8,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args[1]);
        const Outcome o = sim(and_also(c.args, "--energy"));
        ASSERT_EQ(o.code, 0) << o.err;
        const std::vector<std::string> rows = lines(o.out);
        const std::vector<std::string> plain = lines(sim(c.args).out);
        ASSERT_EQ(rows.size(), plain.size());
        EXPECT_EQ(rows[0], "t,x,v,a,kinetic,potential,total,turning");
        for (std::size_t n = 1; n < rows.size(); ++n) {
            // Every row, the t = 0 one too, is the plain run's with the energies before turning.
            ASSERT_EQ(without_fields(rows[n], 4, 6), plain[n]) << n;
            const std::vector<double> r = numbers_of(rows[n]);
            const double x = r[1], v = r[2], kinetic = r[4], potential = r[5], total = r[6];
            ASSERT_EQ(kinetic, double(c.mass) * v * v / 2) << rows[n];
            ASSERT_EQ(potential, double(c.k) * x * x / 2) << rows[n];
            ASSERT_EQ(total, kinetic + potential) << rows[n];
        }
        // The step keeps the energy without friction and friction takes it away.
        const double first = numbers_of(rows[1])[6], last = numbers_of(rows.back())[6];
        if (c.friction)
            EXPECT_LT(last, 0.9 * first);
        else
            EXPECT_NEAR(last, first, 1e-6 * first);
    }
}

TEST(Energy, DigitsRoundTheExactEnergies) {
    const std::vector<std::string> base = {"--x0",    "-0.25", "--v0",    "0.5",
                                           "--steps", "500",   "--energy"};
    const std::vector<std::string> exact = lines(sim(base).out);
    const std::vector<std::string> rounded =
        lines(sim(and_also(and_also(base, "--digits"), "4")).out);
    ASSERT_EQ(rounded.size(), exact.size());
    EXPECT_EQ(rounded[0], exact[0]);
    for (std::size_t n = 1; n < exact.size(); ++n) {
        const std::vector<double> r = numbers_of(exact[n]);
        char expected[256];
        std::snprintf(expected, sizeof expected, "%.4g,%.4g,%.4g,%.4g,%.4g,%.4g,%.4g,%g", r[0],
                      r[1], r[2], r[3], r[4], r[5], r[6], r[7]);
        ASSERT_EQ(rounded[n], expected) << n;
    }
}

} // namespace
} // namespace vibrano
