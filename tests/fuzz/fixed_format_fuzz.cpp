// The fixed-decimal formatter on any double, in both patterns. It must never
// crash; its text must have the pattern's shape and read back (by strtod)
// within half a unit of its last decimal; and it must be the C library's
// correctly rounded text except on an exact halfway case, which goes away
// from zero. The C library works in the C locale here: nothing calls
// setlocale.
#include "fuzz_check.h"
#include "model/number_text.h"

#include <bit>
#include <cfenv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

namespace {

using vibrano::Pattern;
using vibrano::fuzz::fail;

// "-?digits.digits" with exactly `decimals` digits after the period.
bool has_shape(const std::string& text, std::size_t decimals) {
    const std::size_t first = text.starts_with('-') ? 1 : 0;
    const std::size_t point = text.find('.');
    if (point == std::string::npos || point == first || text.size() != point + 1 + decimals)
        return false;
    for (std::size_t i = first; i < text.size(); ++i)
        if (i != point && (text[i] < '0' || text[i] > '9')) return false;
    return true;
}

// Whether |value| lies exactly halfway between two texts of `decimals`
// decimals: |value| * 10^d is k + 1/2 exactly when |value| * 2^(d+1) is an
// odd integer, as 10^d is 2^d * 5^d and 5^d is odd.
bool is_halfway(double value, int decimals) {
    const double scaled = std::ldexp(std::fabs(value), decimals + 1);
    return scaled == std::floor(scaled) && std::fmod(scaled, 2) == 1;
}

// The C library's text of the value at `decimals` decimals: the nearest, and
// on a halfway case the one away from zero (glibc's printf rounds |value| as
// the rounding mode says).
std::string nearest_text(double value, int decimals) {
    const bool halfway = is_halfway(value, decimals);
    if (halfway) std::fesetround(FE_UPWARD);
    static char digits[1500];
    std::snprintf(digits, sizeof digits, "%.*f", decimals, std::fabs(value));
    if (halfway) std::fesetround(FE_TONEAREST);
    return (value < 0 ? "-" : "") + std::string(digits);
}

void check(double value, Pattern pattern) {
    const std::string text = vibrano::format_fixed(value, pattern);
    const int decimals = pattern == Pattern::OneDecimal ? 1 : 2;
    if (!std::isfinite(value)) {
        const char* expected = std::isnan(value) ? "NaN" : value < 0 ? "-Infinity" : "Infinity";
        if (text != expected) fail("%a gives \"%s\", not \"%s\"", value, text.c_str(), expected);
        return;
    }
    if (!has_shape(text, static_cast<std::size_t>(decimals)))
        fail("%a gives \"%s\", not %d decimals", value, text.c_str(), decimals);

    const double back = std::strtod(text.c_str(), nullptr);
    const double half_unit = 0.5 * std::pow(10.0, -decimals);
    // Half a unit, and the rounding of the text to the double that reads it back.
    const double slack =
        std::fmax(std::fabs(back), std::fabs(value)) * std::numeric_limits<double>::epsilon();
    if (!(std::fabs(back - value) <= half_unit * (1 + 1e-12) + slack))
        fail("%a (%.17g) gives \"%s\", which reads back as %.17g", value, value, text.c_str(),
             back);

    const std::string nearest = nearest_text(value, decimals);
    if (text != nearest)
        fail("%a (%.17g) gives \"%s\", the nearest text is \"%s\"", value, value, text.c_str(),
             nearest.c_str());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The input as a double's bits, and as a number's text: every value is
    // reachable, and halfway cases such as 2.675 are easy to write down.
    std::uint64_t bits = 0;
    std::memcpy(&bits, data, size < sizeof bits ? size : sizeof bits);
    const std::string text(reinterpret_cast<const char*>(data), size);
    for (double value : {std::bit_cast<double>(bits), std::strtod(text.c_str(), nullptr)}) {
        check(value, Pattern::OneDecimal);
        check(value, Pattern::TwoDecimals);
    }
    return 0;
}
