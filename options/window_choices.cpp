/*
 * Turns the window's zoom and language option texts into checked values, and returns a
 * translatable message that quotes the typed text when it refuses one.
 */
#include "options/window_choices.h"

#include "model/quoted_text.h"
#include "model/user_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace vibrano {

std::string read_zoom(std::string_view text, Zoom& zoom) {
    if (text == "fit") {
        zoom = {1.0, true};
        return {};
    }
    double factor = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, factor);
    // Written as negated comparisons so that a NaN factor fails both; 0.5 and 4 are taken, 4.01 is
    // not.
    if (ec != std::errc() || ptr != end || text.empty() || !(factor >= smallest_zoom) ||
        !(factor <= largest_zoom))
        return fill(user_text("vibrano::WindowChoices",
                              "the zoom is \"fit\" or a factor from 0.5 to 4: %1"),
                    {quote_typed(text)});
    zoom = {factor, false};
    return {};
}

std::string read_language(std::string_view text, std::string& language) {
    // With neither separator the whole text is the code; "de-AT" gives "de", and "" matches no
    // language.
    const std::string_view code = text.substr(0, text.find_first_of("_-"));
    if (std::find(window_languages.begin(), window_languages.end(), code) == window_languages.end())
        return fill(
            user_text("vibrano::WindowChoices", "the language is one of en, de, fr, es: %1"),
            {quote_typed(text)});
    language = code;
    return {};
}

} // namespace vibrano
