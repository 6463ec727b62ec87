#pragma once
#include <array>
#include <string>
#include <string_view>

namespace vibrano {

// How large the window's panel is drawn: a factor of its own size, or as
// large as the screen's height allows ("fit").
struct Zoom {
    double factor = 1.0; // 1: the panel's own size
    bool fit = false;    // true: the factor follows the screen
};

// The smallest and largest zoom factors taken.
inline constexpr double smallest_zoom = 0.5, largest_zoom = 4.0;

// Reads "fit" or a plain number from smallest_zoom to largest_zoom into
// `zoom`, or returns the reason the text is neither.
std::string read_zoom(std::string_view text, Zoom& zoom);

// The languages the window speaks, English first (its own).
inline constexpr std::array<std::string_view, 4> window_languages{"en", "de", "fr", "es"};

// Reads a language code of window_languages ("de"; a region, "de_AT" or
// "de-AT", is taken and dropped) into `language`, or returns the reason the
// text is none.
std::string read_language(std::string_view text, std::string& language);

} // namespace vibrano
