/*
 * Checks quote_typed, which wraps a typed text in double quotes. Texts of up to 40 characters are
 * kept whole, and longer ones are cut to 39 characters plus an ellipsis, counting UTF-8 characters
 * rather than bytes.
 */
#include "model/quoted_text.h"

#include <gtest/gtest.h>

#include <string>

namespace vibrano {
namespace {

TEST(QuoteTyped, ShowsShortTextsWholeAndCutsLongOnesWithAnEllipsis) {
    const std::string forty(40, 'x'), e_acute = "\u00e9";
    std::string accented; // 41 characters of two bytes each
    for (int i = 0; i < 41; ++i) accented += e_acute;
    struct Case {
        std::string typed, quote;
    };
    const Case cases[] = {
        {"", "\"\""},
        {"abc", "\"abc\""},
        {forty, '"' + forty + '"'},
        {forty + "y", '"' + std::string(39, 'x') + "\u2026\""},
        {std::string(100'000, '7'), '"' + std::string(39, '7') + "\u2026\""},
        // Cut between characters, never inside one.
        {accented, '"' + accented.substr(0, 39 * e_acute.size()) + "\u2026\""},
        {std::string(39, 'x') + e_acute + e_acute, '"' + std::string(39, 'x') + "\u2026\""},
    };
    for (const Case& c : cases) {
        // Only the first 50 bytes are printed on failure, which keeps the 100000-character case
        // readable.
        EXPECT_EQ(quote_typed(c.typed), c.quote) << c.typed.substr(0, 50);
    }
}

} // namespace
} // namespace vibrano
