// write_shortest must give std::to_chars' bytes for every double: the CSV is
// read back by people's tools, and a changed digit is a changed number.
#include "csv/shortest_number.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <string_view>

namespace {

std::string reference(double value) {
    std::array<char, 64> text;
    return {text.data(), std::to_chars(text.data(), text.data() + text.size(), value).ptr};
}

std::string written(double value) {
    std::array<char, vibrano::shortest_number_size> text;
    return {text.data(), vibrano::write_shortest(text.data(), value)};
}

// Checks many values, reporting only the first few that differ so that a
// fault in a common case does not flood the log.
class Comparison {
public:
    void check(double value) {
        const std::string expected = reference(value), actual = written(value);
        if (expected != actual && ++failures_ <= 10)
            ADD_FAILURE() << "bits 0x" << std::hex << std::bit_cast<std::uint64_t>(value)
                          << ": to_chars wrote \"" << expected << "\", write_shortest \"" << actual
                          << "\"";
    }
    ~Comparison() { EXPECT_EQ(failures_, 0) << "values written differently"; }

private:
    long failures_ = 0;
};

double parsed(const std::string& text) { return std::strtod(text.c_str(), nullptr); }

TEST(ShortestNumber, EdgeValuesAsToChars) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // A table, a few values a line.
    // clang-format off
    const double cases[] = {
        0.0, -0.0, DBL_TRUE_MIN, -DBL_TRUE_MIN, DBL_MIN, std::nextafter(DBL_MIN, 0.0), DBL_MAX,
        -DBL_MAX, 1, -1, 0.1, 0.2, 0.30000000000000004, 1.0 / 3, 2.0 / 3, 0.002, 0.004, 0.006,
        1e-5, 1e-4, 1.5e-5, 1.25e-4, 0.001, 123456, 1e5, 1e6, 1234567, 1.5e20, 1e15, 1e16, 1e17,
        1e21, 1e22, 1e23, 9007199254740991, 9007199254740992, 9007199254740993.0,
        123456789012345680000.0, 5e-324, 2.2250738585072014e-308, 1.7976931348623157e308,
        4.9406564584124654e-324, 9.999999999999999e22, 0.3, 2.5, 1e-7, 5e-7, 12345e-10,
        inf, -inf, nan, -nan,
    };
    // clang-format on
    Comparison comparison;
    for (double value : cases) comparison.check(value);
}

// Every power of two (the cases whose rounding interval is lopsided) and
// every power of ten, where the choice between fixed and scientific turns.
TEST(ShortestNumber, PowersAsToChars) {
    Comparison comparison;
    for (int e = -1074; e <= 1023; ++e) {
        comparison.check(std::ldexp(1.0, e));
        comparison.check(-std::ldexp(1.0, e));
    }
    for (int e = -324; e <= 308; ++e) {
        const double power = parsed("1e" + std::to_string(e));
        comparison.check(power);
        comparison.check(std::nextafter(power, 0.0));
        comparison.check(std::nextafter(power, DBL_MAX));
    }
}

struct Draws {
    const char* name;
    std::function<double(std::mt19937_64&)> draw;
};

double signed_log_uniform(std::mt19937_64& engine, double low_exponent, double high_exponent) {
    const double magnitude =
        std::pow(10.0, std::uniform_real_distribution<double>(low_exponent, high_exponent)(engine));
    return engine() & 1 ? -magnitude : magnitude;
}

TEST(ShortestNumber, RandomValuesAsToChars) {
    const Draws tables[] = {
        {"any bit pattern", [](std::mt19937_64& e) { return std::bit_cast<double>(e()); }},
        {"1e-6 to 1e6, both signs",
         [](std::mt19937_64& e) { return signed_log_uniform(e, -6, 6); }},
        {"whole numbers 1e15 to 1e23",
         [](std::mt19937_64& e) { return signed_log_uniform(e, 15, 23); }},
        {"denormals",
         [](std::mt19937_64& e) { return std::bit_cast<double>(e() & 0x800fffffffffffff); }},
        // Short decimals at every scale around the turn between the two
        // forms: "120000", "1.2e+06", "0.00012", "1.2e-05".
        {"few digits, exponent -25 to 25",
         [](std::mt19937_64& e) {
             const int digits = int(e() % 17) + 1;
             const auto significand =
                 std::to_string(e() % 100000000000000000 + 1).substr(0, digits);
             const int exponent = int(e() % 51) - 25;
             return parsed(significand + "e" + std::to_string(exponent));
         }},
        // What a run writes: times summed from 0.002 s steps.
        {"sums of 0.002", [t = 0.0](std::mt19937_64&) mutable { return t += 0.002; }},
    };
    for (const Draws& table : tables) {
        SCOPED_TRACE(table.name);
        std::mt19937_64 engine;
        Comparison comparison;
        for (int n = 0; n < 1'000'000; ++n) comparison.check(table.draw(engine));
    }
}

} // namespace
