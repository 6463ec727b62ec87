#pragma once
#include <charconv>
#include <string_view>
#include <system_error>

namespace vibrano {

// Reads all of `text` as one number (a double or a count), as the runner's
// options take their numbers: no blanks, no sign of a count, nothing after
// it. False when the text is not one.
template <class Number> bool read_all(std::string_view text, Number& value) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end && !text.empty();
}

} // namespace vibrano
