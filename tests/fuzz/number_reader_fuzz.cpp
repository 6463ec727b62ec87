// The number reader on any text. It must never crash nor read a NaN, and on a
// plain decimal text (a sign, digits with at most one period, an exponent
// with e or E) it must read exactly the double that strtod reads: the field
// texts a user types are mostly of this kind. The C library works in the C
// locale here: nothing calls setlocale.
#include "fuzz_check.h"
#include "model/number_text.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

using vibrano::fuzz::fail;
using vibrano::fuzz::shown;

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// The plain decimal text the bytes spell when every byte that cannot continue
// one is dropped: "x-1.2.3e+q4" gives "-1.23e+4". Empty without a digit
// before the exponent; an exponent without digits is left out.
std::string plain_decimal(std::string_view bytes) {
    std::string text;
    bool mantissa_digit = false, point = false;
    std::size_t exponent_at = std::string::npos; // where the 'e' is, once there is one
    bool exponent_digit = false;
    for (char c : bytes) {
        const bool in_exponent = exponent_at != std::string::npos;
        const bool takes =
            is_digit(c) ||
            ((c == '+' || c == '-') && text.size() == (in_exponent ? exponent_at + 1 : 0)) ||
            (c == '.' && !point && !in_exponent) ||
            ((c == 'e' || c == 'E') && mantissa_digit && !in_exponent);
        if (!takes) continue;
        if (c == '.') point = true;
        if (c == 'e' || c == 'E') exponent_at = text.size();
        if (is_digit(c)) (in_exponent ? exponent_digit : mantissa_digit) = true;
        text += c;
    }
    if (!mantissa_digit) return {};
    if (exponent_at != std::string::npos && !exponent_digit) text.resize(exponent_at);
    return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    if (std::isnan(vibrano::parse_number(bytes))) fail("\"%s\" reads as NaN", shown(bytes).c_str());

    const std::string text = plain_decimal(bytes);
    if (text.empty()) return 0;
    char* end = nullptr;
    const double expected = std::strtod(text.c_str(), &end);
    if (end != text.c_str() + text.size())
        fail("the fuzzer's own plain decimal \"%s\" is not one for strtod", shown(text).c_str());
    const double read = vibrano::parse_number(text);
    // The same bits: the nearest double, and the sign of a zero kept.
    if (std::bit_cast<std::uint64_t>(read) != std::bit_cast<std::uint64_t>(expected))
        fail("\"%s\" reads as %a, strtod reads %a", shown(text).c_str(), read, expected);
    return 0;
}
