#pragma once
#include "csv/rounded_number.h"
#include "csv/shortest_number.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace vibrano {

// How a CSV spells its numbers and parts its fields: the numbers exact or
// rounded; a comma between fields and a decimal point, or, for a spreadsheet
// that reads numbers with a decimal comma, a semicolon between fields and a
// comma for the point. Every other character is the same in both.
struct CsvFormat {
    std::optional<int> digits; // significant digits (rounded_number.h); none: exact
    bool decimal_comma = false;

    char separator() const { return decimal_comma ? ';' : ','; }
};

// The most characters write_number ever writes.
inline constexpr std::size_t csv_number_size = std::max(shortest_number_size, rounded_number_size);

// Writes value as `format` spells it: write_shortest's or write_rounded's
// characters, the point made a comma for a decimal comma. `out` needs
// csv_number_size characters of room; returns the end of what was written.
inline char* write_number(char* out, double value, const CsvFormat& format) {
    char* end =
        format.digits ? write_rounded(out, value, *format.digits) : write_shortest(out, value);
    if (format.decimal_comma) std::replace(out, end, '.', ',');
    return end;
}

// The names joined by the format's separator, and a line feed: a header.
std::string csv_header(std::span<const std::string_view> names, const CsvFormat& format);

// A line of a CSV made up as text, one field after another, spelt as the
// format says.
class CsvLine {
public:
    explicit CsvLine(const CsvFormat& format) : format_(format) {}

    void number(double value);
    // Text as it stands (a name, or a line feed).
    void text(std::string_view s) { text_ += s; }
    // What comes between two fields.
    void separator() { text_ += format_.separator(); }
    std::string& str() { return text_; }

private:
    CsvFormat format_;
    std::string text_;
};

} // namespace vibrano
