// write_rounded is what --digits writes: each number rounded to N significant
// digits in printf's "%.Ng" form, never longer than its room, with a period.
#include "csv/rounded_number.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <random>
#include <string>

namespace {

std::string written(double value, int digits) {
    std::array<char, vibrano::rounded_number_size> text;
    return {text.data(), vibrano::write_rounded(text.data(), value, digits)};
}

struct RoundingCase {
    double value;
    int digits;
    const char* text;
};

// clang-format off
const RoundingCase rounding_cases[] = {
    // Zeros keep their sign, as the exact CSV writes them.
    {0.0, 3, "0"}, {-0.0, 3, "-0"}, {1.0, 17, "1"},
    // Trailing zeros and a bare point are left out.
    {48.002, 3, "48"}, {-0.6000000238418579, 3, "-0.6"}, {12345.678, 17, "12345.678"},
    {-0.6000000238418579, 8, "-0.60000002"}, {-0.0011999993276836584, 4, "-0.0012"},
    // Rounding carries into a new leading digit.
    {0.9999988000006723, 6, "0.999999"}, {0.9999988000006723, 5, "1"},
    // The double's exact value is rounded, half to even: 0.95 is 0.94999...
    {1.5, 1, "2"}, {2.5, 1, "2"}, {0.125, 2, "0.12"}, {0.375, 2, "0.38"}, {1234.5, 4, "1234"},
    {0.95, 1, "0.9"}, {-9.5, 1, "-1e+01"}, {-123.456, 4, "-123.5"},
    // Seventeen digits read back exactly, but show the binary value's digits.
    {0.1, 16, "0.1"}, {0.1, 17, "0.10000000000000001"},
    // Scientific from 10^digits on and below 1e-4, both after rounding.
    {123456, 6, "123456"}, {123456, 5, "1.2346e+05"}, {99999.5, 5, "1e+05"},
    {1e16, 17, "10000000000000000"}, {1e17, 17, "1e+17"}, {1e21, 3, "1e+21"},
    {0.0001, 3, "0.0001"}, {0.00001, 3, "1e-05"}, {0.000099996, 4, "0.0001"},
    {-1.5e-5, 2, "-1.5e-05"},
    // The tiniest and the largest doubles, the longest texts among them.
    {5e-324, 1, "5e-324"}, {5e-324, 3, "4.94e-324"},
    {-2.2250738585072014e-308, 17, "-2.2250738585072014e-308"},
    {1.7976931348623157e308, 5, "1.7977e+308"},
    {-1.7976931348623157e308, 17, "-1.7976931348623157e+308"},
    // Never reached from a run.
    {std::numeric_limits<double>::infinity(), 3, "inf"},
    {-std::numeric_limits<double>::infinity(), 3, "-inf"},
    {std::numeric_limits<double>::quiet_NaN(), 3, "nan"},
};
// clang-format on

TEST(RoundedNumber, RoundsToTheGivenDigits) {
    for (const RoundingCase& c : rounding_cases)
        EXPECT_EQ(written(c.value, c.digits), c.text) << c.value << " to " << c.digits;
}

// Any double at any number of digits, against the C library in the "C"
// locale: the same text, and never more than the room the writer keeps.
TEST(RoundedNumber, AsPrintfForAnyDouble) {
    std::mt19937_64 engine;
    int failures = 0;
    for (int n = 0; n < 200'000 && failures < 10; ++n) {
        const double value = n % 2 ? std::bit_cast<double>(engine())
                                   : std::ldexp(double(engine() >> 11), int(engine() % 80) - 93);
        const int digits = int(engine() % 17) + 1;
        char expected[64];
        std::snprintf(expected, sizeof expected, "%.*g", digits, value);
        // A NaN's sign is written as glibc's printf writes it, on every
        // system: Windows' printf leaves it out.
        if (std::isnan(value))
            std::snprintf(expected, sizeof expected, "%s", std::signbit(value) ? "-nan" : "nan");
        const std::string actual = written(value, digits);
        if (actual != expected) {
            ++failures;
            ADD_FAILURE() << "bits 0x" << std::hex << std::bit_cast<std::uint64_t>(value)
                          << std::dec << " to " << digits << ": printf wrote \"" << expected
                          << "\", write_rounded \"" << actual << "\"";
        }
    }
}

} // namespace
