#pragma once
#include <cstddef>

namespace vibrano {

// The most characters write_shortest ever writes: "-1.2345678901234567e-308".
inline constexpr std::size_t shortest_number_size = 24;

// Writes value exactly as std::to_chars(first, last, value) does, in about
// half the time: the fewest digits that read back to the same double, in
// fixed or scientific form, whichever is shorter (fixed on a tie), exponents
// as in "1e-05". `out` needs shortest_number_size characters of room;
// returns the end of what was written.
char* write_shortest(char* out, double value);

} // namespace vibrano
