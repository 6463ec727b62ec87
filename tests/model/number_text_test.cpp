#include "model/number_text.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdio>
#include <limits>
#include <locale>
#include <sstream>
#include <string>
#include <utility>

namespace vibrano {
namespace {

constexpr double inf = std::numeric_limits<double>::infinity();

struct ParseCase {
    std::string text;
    double value;
};

const ParseCase parse_cases[] = {
    {"5", 5},
    {"1 2", 12}, // blanks are skipped even between digits
    {"  -\t3\n", -3},
    {"1 . 5", 1.5},
    {"+7", 7},
    {".5", 0.5},
    {"-.5", -0.5},
    {"5.", 5},
    {"0.1", 0.1}, // the double nearest to the text, not a sum of digits
    {"123456789012345678901234567890", 123456789012345678901234567890.0},
    {"1.2.3", 1.2}, // a second period ends the number
    {"1E3", 1000},
    {"1e+3", 1000},
    {"1.5D2", 150}, // D introduces an exponent like E
    {"2d-1", 0.2},
    {"1e", 1}, // an exponent without digits is no exponent
    {"2.5E-", 2.5},
    {"3.5degrees", 3.5},
    {"&H1F", 31},
    {"&hff", 255},
    {"&H 1 F", 31},
    {"&O17", 15},
    {"&o8", 0}, // 8 is no octal digit
    {"&H", 0},
    {"&X12", 0},
    {"1,5", 1}, // the comma ends the number, whatever the locale
    {"3.5abc", 3.5},
    {"", 0},
    {"   ", 0},
    {"abc", 0},
    {"-", 0},
    {"+", 0},
    {".", 0},
    {"--5", 0},
    {"1e400", inf},
    {"-1e400", -inf},
    {"1" + std::string(400, '0'), inf},
    {"1e-400", 0},
    {"0." + std::string(400, '0') + "1", 0},
    {"1e-320", 1e-320}, // a subnormal double still reads as itself
    // Past 100,000 digits the magnitude still decides, from the digit count
    // and the whole exponent together.
    {"1" + std::string(100050, '0') + "e-1000000", 0},
    {"-1" + std::string(100050, '0') + "e-1000000", 0},
    {"0." + std::string(100050, '0') + "1e1000000", inf},
    {"-0." + std::string(100050, '0') + "1e1000000", -inf},
    {"1" + std::string(100050, '0') + "e-100050", 1},
    {"0." + std::string(100050, '0') + "15e100051", 1.5},
    {"1" + std::string(100050, '0') + "e-100360", 1e-310},
    {"1" + std::string(100050, '0'), inf},
    {"0." + std::string(100050, '0') + "1", 0},
    {"1e99999999999999999999999999", inf},
    {"1e-99999999999999999999999999", 0},
    {"0e99999999999999999999999999", 0},
};

// A text as a failure shows it: a long one by its start, its end and its length.
std::string shown(const std::string& text) {
    if (text.size() <= 60) return '"' + text + '"';
    return '"' + text.substr(0, 25) + "..." + text.substr(text.size() - 25) + "\" (" +
           std::to_string(text.size()) + " characters)";
}

TEST(ParseNumber, ReadsTheLeadingNumber) {
    for (const ParseCase& c : parse_cases) {
        EXPECT_EQ(parse_number(c.text), c.value) << shown(c.text);
    }
}

TEST(DecimalComma, OnlyAtACommaWithADigitWhereTheNumberEnds) {
    constexpr std::size_t none = std::string::npos;
    const std::pair<std::string, std::size_t> cases[] = {
        {"1,5", 1},      {"0,25", 1},
        {"-3,0e2", 2},   {"1 2,5", 3}, // the blank is skipped, as the reader skips it
        {"1 ,5", 2},                   // and so is one before the comma
        {"1.5,5", 3},                  // a second decimal mark
        {",5", 0},                     // no digit before it: read as 0
        {"  -,5", 3},    {"1,5,6", 1},
        {"5 kg", none},  {"1, 2", none}, // a list more than a decimal
        {"1,", none},    {"1,x", none},
        {"1e,5", none},                   // the number ended at the E, which had no exponent
        {"abc,5", none}, {"&H1,5", none}, // hexadecimal has no decimals
        {"1.5", none},   {"", none},
    };
    for (const auto& [text, at] : cases) {
        EXPECT_EQ(decimal_comma_at(text).value_or(none), at) << shown(text);
    }
}

struct FormatCase {
    double value;
    Pattern pattern;
    const char* text;
};

constexpr Pattern one = Pattern::OneDecimal, two = Pattern::TwoDecimals;

const FormatCase format_cases[] = {
    {0, two, "0.00"},
    {0, one, "0.0"},
    {-0.0, two, "0.00"},
    {0.002, one, "0.0"},
    {0.70710677, two, "0.71"},
    {7, one, "7.0"},
    {-1.5, two, "-1.50"},
    {3.14159, two, "3.14"},
    {2.5e-7, two, "0.00"},
    // Exact halfway cases go away from zero.
    {0.125, two, "0.13"},
    {-0.125, two, "-0.13"},
    {0.375, two, "0.38"},
    {0.25, one, "0.3"},
    {-0.25, one, "-0.3"},
    // These texts are halfway, but their doubles lie just below or above.
    {2.675, two, "2.67"},
    {1.005, two, "1.00"},
    {0.15, one, "0.1"},
    {0.05, one, "0.1"},
    // Rounding carries into the integer digits.
    {0.96, one, "1.0"},
    {99.96, one, "100.0"},
    {-9.999, two, "-10.00"},
    {1234567.891, two, "1234567.89"},
    {1e20, one, "100000000000000000000.0"},
};

void expect_format_table() {
    for (const FormatCase& c : format_cases) {
        EXPECT_EQ(format_fixed(c.value, c.pattern), c.text) << "value " << c.value;
    }
}

TEST(FormatFixed, RoundsToThePattern) { expect_format_table(); }

// A locale whose decimal point is a comma, in C++ streams and, where the
// machine has one installed, in the C library too.
struct CommaPoint : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
};

class CommaLocale : public ::testing::Test {
protected:
    void SetUp() override {
        saved_c_ = std::setlocale(LC_ALL, nullptr);
        std::locale::global(std::locale(std::locale::classic(), new CommaPoint));
        // The C library's names for such locales on Linux, and Windows' own.
        for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE", "fr_FR.UTF-8", "fr_FR.utf8",
                                 "fr_FR", "nl_NL.UTF-8", "es_ES.UTF-8", "it_IT.UTF-8",
                                 "ru_RU.UTF-8", "pt_BR.UTF-8", "German_Germany.1252"}) {
            if (std::setlocale(LC_ALL, name) && *std::localeconv()->decimal_point == ',') {
                c_locale_ = name;
                break;
            }
        }
        if (c_locale_.empty()) std::setlocale(LC_ALL, saved_c_.c_str());
    }
    void TearDown() override {
        std::locale::global(std::locale::classic());
        std::setlocale(LC_ALL, saved_c_.c_str());
    }
    std::string saved_c_, c_locale_;
};

TEST_F(CommaLocale, FormatStillWritesAPeriod) {
    std::ostringstream stream;
    stream << 1.5;
    ASSERT_EQ(stream.str(), "1,5") << "the comma locale is not in effect";
    if (c_locale_.empty()) {
        std::printf(
            "note: no C locale with a decimal comma installed; checked with the C++ one only\n");
    } else {
        char buf[16];
        std::snprintf(buf, sizeof buf, "%.1f", 1.5);
        ASSERT_STREQ(buf, "1,5") << c_locale_;
    }
    expect_format_table();
}

TEST_F(CommaLocale, ParseStillTakesThePeriod) {
    EXPECT_EQ(parse_number("1.5"), 1.5);
    EXPECT_EQ(parse_number("1,5"), 1);
    EXPECT_EQ(parse_number("2.5E-1"), 0.25);
}

} // namespace
} // namespace vibrano
