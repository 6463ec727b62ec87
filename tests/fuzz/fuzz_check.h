#pragma once
// What the fuzzers share: a broken invariant is reported with the values at
// fault and ends the process, so that libFuzzer keeps the input that broke
// it. Unlike assert, it stays on in every build.
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace vibrano::fuzz {

[[noreturn]] inline __attribute__((format(printf, 1, 2))) void fail(const char* format, ...) {
    std::va_list args;
    va_start(args, format);
    std::fputs("invariant broken: ", stderr);
    std::vfprintf(stderr, format, args);
    std::fputc('\n', stderr);
    va_end(args);
    std::abort();
}

// The text with its unprintable bytes escaped, for a failure message.
inline std::string shown(std::string_view text) {
    std::string out;
    for (unsigned char c : text) {
        char escaped[8];
        std::snprintf(escaped, sizeof escaped, c >= 32 && c < 127 ? "%c" : "\\x%02x", c);
        out += escaped;
    }
    return out;
}

} // namespace vibrano::fuzz
