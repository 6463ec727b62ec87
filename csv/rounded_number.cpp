#include "csv/rounded_number.h"

#include <charconv>

namespace vibrano {

// to_chars, unlike printf, never reads the locale: the runner's Qt sets the
// user's, and a decimal comma would split a CSV field in two.
char* write_rounded(char* out, double value, int digits) {
    return std::to_chars(out, out + rounded_number_size, value, std::chars_format::general, digits)
        .ptr;
}

} // namespace vibrano
