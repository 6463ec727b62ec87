// The two spellings of a CSV: the ordinary one, and the one for a spreadsheet
// that reads a decimal comma, whose numbers differ only in the mark.
#include "csv/csv_format.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <string>
#include <string_view>

namespace vibrano {
namespace {

// Writes into a stack buffer of csv_number_size and builds the string from its start up to the end
// that write_number returns.
std::string written(double value, const CsvFormat& format) {
    char buf[csv_number_size];
    return std::string(buf, write_number(buf, value, format));
}

// A digits of nullopt asks for the exact spelling, a count for rounding to that many significant
// digits, so -1234.5678 at 6 becomes "-1234.57". Texts without a point, such as "3" and "1e+21",
// are the same in both columns.
TEST(CsvFormat, NumbersAreSpeltWithAPointOrAComma) {
    struct Case {
        double value;
        std::optional<int> digits;
        const char* point;
        const char* comma;
    };
    const Case cases[] = {
        {0.25, std::nullopt, "0.25", "0,25"},
        {-0.6000000238418579, std::nullopt, "-0.6000000238418579", "-0,6000000238418579"},
        {1.5e-05, std::nullopt, "1.5e-05", "1,5e-05"},
        {-1.2345678901234567e-308, std::nullopt, "-1.2345678901234567e-308",
         "-1,2345678901234567e-308"},
        {3, std::nullopt, "3", "3"},
        {1e21, std::nullopt, "1e+21", "1e+21"},
        {-1234.5678, 6, "-1234.57", "-1234,57"},
        {0.000123456, 2, "0.00012", "0,00012"},
        {2e6, 1, "2e+06", "2e+06"},
        {1.5e-05, 3, "1.5e-05", "1,5e-05"},
        {std::numeric_limits<double>::max(), 17, "1.7976931348623157e+308",
         "1,7976931348623157e+308"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.point);
        // The format's second member picks the mark: false for a point, true for a decimal comma.
        EXPECT_EQ(written(c.value, {c.digits, false}), c.point);
        EXPECT_EQ(written(c.value, {c.digits, true}), c.comma);
    }
}

// The comma format parts fields with ';', since ',' is its decimal mark.
TEST(CsvFormat, HeadersAndLinesPartTheirFieldsByTheFormatsSeparator) {
    constexpr std::array<std::string_view, 3> names{"t", "x", "turning"};
    EXPECT_EQ(csv_header(names, {}), "t,x,turning\n");
    EXPECT_EQ(csv_header(names, {std::nullopt, true}), "t;x;turning\n");

    // Three digits with a comma: 2.5 stays "2,5", and -0.0001234 rounds to "-0,000123". No line
    // end is added unless text("\n") is written.
    CsvLine line({3, true});
    line.number(2.5);
    line.separator();
    line.text("low");
    line.separator();
    line.number(-0.0001234);
    EXPECT_EQ(line.str(), "2,5;low;-0,000123");
}

} // namespace
} // namespace vibrano
