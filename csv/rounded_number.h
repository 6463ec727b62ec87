#pragma once
#include <cstddef>

namespace vibrano {

// The fewest and the most significant digits write_rounded takes.
inline constexpr int fewest_digits = 1, most_digits = 17;

// The most characters write_rounded ever writes: "-1.2345678901234567e-308".
inline constexpr std::size_t rounded_number_size = 24;

// Writes value rounded to `digits` significant digits (fewest_digits to
// most_digits), in the form C's printf gives with "%.{digits}g" in the "C"
// locale: the exact value rounded half to even, trailing zeros and a bare
// point left out, and scientific ("1.5e-05", "2e+06") when the rounded value
// is below 1e-4 or reaches 10^digits. Always a period, whatever the locale.
// `out` needs rounded_number_size characters of room; returns the end of what
// was written.
char* write_rounded(char* out, double value, int digits);

} // namespace vibrano
