#pragma once
#include <string>
#include <string_view>

namespace vibrano {

// What the user typed, in double quotes for a message. A text longer than
// quote_length characters is cut to its first ones and an ellipsis, so that
// a pasted page does not fill the message.
std::string quote_typed(std::string_view typed);

// The most characters (Unicode code points) a quote shows, ellipsis included.
inline constexpr std::size_t quote_length = 40;

} // namespace vibrano
