#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace vibrano {

// The number a field's text begins with (dimensionless; the field gives the
// unit). Blanks, tabs and line feeds are skipped anywhere, even between
// digits; a sign, digits, one period, and an exponent with E or D are read;
// &H and &O read a hexadecimal or octal integer. Reading stops at the first
// character that cannot continue the number; no number reads as 0. A value
// beyond the range of a double reads as +-infinity, one too small as 0.
double parse_number(std::string_view text);

// Where parse_number stopped at a comma with a digit right after it, as in
// "1,5" (read as 1) or "-3,0e2" (read as -3): the comma's index in `text`.
// Such a comma is most likely meant as a decimal point. None for any other
// text, and for &H and &O texts.
std::optional<std::size_t> decimal_comma_at(std::string_view text);

// The two fixed-decimal patterns the window and the report print with.
enum class Pattern { OneDecimal /* "0.0" */, TwoDecimals /* "0.00" */ };

// `value` (any unit) as text: at least one digit before the point, exactly
// one or two after it, halfway cases rounded away from zero, a period as the
// decimal point whatever the locale, a minus sign for a negative value.
std::string format_fixed(double value, Pattern pattern);

// `value` (any unit) in the fewest digits that read back as it, with a
// period whatever the locale.
std::string shortest_text(double value);

} // namespace vibrano
