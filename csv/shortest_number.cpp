#include "csv/shortest_number.h"

// fmt is used header-only, for Dragonbox alone, with its full table of
// powers of ten (about 10 KB): a third faster than the compressed one.
#define FMT_USE_FULL_CACHE_DRAGONBOX 1
#include <fmt/format.h>

#include <bit>
#include <cstdint>
#include <cstring>

namespace vibrano {
namespace {

using uint128 = unsigned __int128;

constexpr char digit_pairs[] = "00010203040506070809101112131415161718192021222324"
                               "25262728293031323334353637383940414243444546474849"
                               "50515253545556575859606162636465666768697071727374"
                               "75767778798081828384858687888990919293949596979899";

void write_pair(char* out, unsigned n) { std::memcpy(out, digit_pairs + 2 * n, 2); }

// Writes exactly eight digits, leading zeros included: four independent pairs.
void write_eight(char* out, std::uint32_t n) {
    const std::uint32_t high = n / 10000, low = n % 10000;
    write_pair(out, high / 100);
    write_pair(out + 2, high % 100);
    write_pair(out + 4, low / 100);
    write_pair(out + 6, low % 100);
}

// Writes n's `length` digits so that they end just before `end`.
void digits_before(char* end, std::uint64_t n, int length) {
    if (length > 8) {
        // Eight digits at a time: their divisions run side by side instead
        // of in one long chain. Most numbers of a run have 16 or 17 digits.
        const std::uint64_t high = n / 100000000;
        write_eight(end - 8, std::uint32_t(n - high * 100000000));
        end -= 8;
        n = high;
        if (length >= 16) {
            write_eight(end - 8, std::uint32_t(n % 100000000));
            if (length == 17) end[-9] = char('0' + n / 100000000);
            return;
        }
    }
    auto m = std::uint32_t(n);
    while (m >= 100) {
        end -= 2;
        write_pair(end, m % 100);
        m /= 100;
    }
    if (m >= 10)
        write_pair(end - 2, m);
    else
        end[-1] = char('0' + m);
}

// Known before writing, so that the digits go straight to their places.
int digit_count(std::uint64_t n) {
    // clang-format off
    static constexpr std::uint64_t powers[] = {
        1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000, 1000000000,
        10000000000, 100000000000, 1000000000000, 10000000000000, 100000000000000,
        1000000000000000, 10000000000000000, 100000000000000000, 1000000000000000000,
        10000000000000000000u};
    // clang-format on
    const int guess = (std::bit_width(n) * 1233) >> 12; // log10(2) is about 1233 / 4096
    return guess + 1 - (n < powers[guess]);
}

// The double's exact value when it is a whole number below 2^128.
uint128 whole_value(std::uint64_t bits) {
    const int biased = int(bits >> 52 & 0x7ff);
    const std::uint64_t hidden_bit = std::uint64_t(1) << 52;
    const std::uint64_t significand = (bits & (hidden_bit - 1)) | hidden_bit;
    const int shift = biased - 1075;
    return shift >= 0 ? uint128(significand) << shift : significand >> -shift;
}

char* write_whole(char* out, uint128 n) {
    char digits[40];
    char* first = digits + sizeof digits;
    do {
        *--first = char('0' + unsigned(n % 10));
        n /= 10;
    } while (n != 0);
    const std::size_t length = digits + sizeof digits - first;
    std::memcpy(out, first, length);
    return out + length;
}

} // namespace

char* write_shortest(char* out, double value) {
    const auto bits = std::bit_cast<std::uint64_t>(value);
    if (bits >> 63) *out++ = '-';
    // Never reached from a run, but spelt as to_chars spells them.
    if ((bits >> 52 & 0x7ff) == 0x7ff) {
        std::memcpy(out, (bits << 12) == 0 ? "inf" : "nan", 3);
        return out + 3;
    }
    if ((bits << 1) == 0) {
        *out = '0';
        return out + 1;
    }

    // Dragonbox picks the same digits as to_chars' Ryu does: the shortest
    // that read back, the nearest of those, ties to even.
    const auto decimal = fmt::detail::dragonbox::to_decimal(value);
    const std::uint64_t significand = decimal.significand;
    const int length = digit_count(significand);
    const int exponent = decimal.exponent; // value = significand * 10^exponent

    // Everything is written in place, never copied from a scratch buffer:
    // reading back just-written bytes with wider loads stalls the CPU, and
    // that cost more than the digits themselves.

    // to_chars' choice between the two forms, as libstdc++ 12 makes it: these
    // bounds on the exponent are where fixed is no longer than scientific.
    int lower = -(length + 3), upper = 5;
    if (length == 1) ++lower, --upper; // "1e+05" has no decimal point
    if (exponent < lower || exponent > upper) {
        if (length == 1) {
            *out++ = char('0' + significand);
        } else {
            // The digits go one place right, then the first moves back
            // in front of the point.
            digits_before(out + length + 1, significand, length);
            out[0] = out[1];
            out[1] = '.';
            out += length + 1;
        }
        int power = exponent + length - 1;
        *out++ = 'e';
        *out++ = power < 0 ? '-' : '+';
        if (power < 0) power = -power;
        if (power >= 100) {
            *out++ = char('0' + power / 100);
            power %= 100;
        }
        write_pair(out, unsigned(power));
        return out + 2;
    }
    if (exponent >= 0) {
        // Whole numbers beyond the 53-bit significand are written with their
        // exact digits ("as if by printf"), not the shortest digits and zeros.
        const int log2_significand = std::bit_width(significand) - 1;
        if (log2_significand + (exponent * 10 + 2) / 3 >= 51)
            return write_whole(out, whole_value(bits));
        digits_before(out + length, significand, length);
        std::memcpy(out + length, "00000", 5); // exponent is at most 5
        return out + length + exponent;
    }
    const int fraction = -exponent;
    if (length <= fraction) {
        // At most three zeros after the point: more and scientific is shorter.
        std::memcpy(out, "0.000", 5);
        out += 2 + fraction - length;
        digits_before(out + length, significand, length);
        return out + length;
    }
    // The point goes after the whole part: digits one place right, then the
    // whole part back by one (a few bytes; a library move is slower here).
    const int whole = length - fraction;
    digits_before(out + length + 1, significand, length);
    for (int i = 0; i < whole; ++i) out[i] = out[i + 1];
    out[whole] = '.';
    return out + length + 1;
}

} // namespace vibrano
