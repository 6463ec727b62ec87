/*
 * Keeps one process-wide translator that user_text asks on each call, and fills numbered
 * placeholders in one left-to-right pass over the pattern.
 */
#include "model/user_text.h"

#include <atomic>

namespace vibrano {
namespace {
std::atomic<Translator> translator{nullptr};
} // namespace

void set_translator(Translator t) { translator.store(t, std::memory_order_relaxed); }

std::string user_text(const char* context, const char* source) {
    const Translator t = translator.load(std::memory_order_relaxed);
    return t ? t(context, source) : std::string(source);
}

std::string fill(std::string_view pattern, std::initializer_list<std::string_view> arguments) {
    std::string text;
    text.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        const bool numbered =
            c == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9';
        // A non-placeholder gets n = arguments.size() and is copied as is; so is a %N past the
        // arguments: %3 with two arguments puts '%' and then '3'.
        const std::size_t n = numbered ? std::size_t(pattern[i + 1] - '1') : arguments.size();
        if (n < arguments.size()) {
            text += arguments.begin()[n];
            ++i;
        } else {
            text += c;
        }
    }
    return text;
}

} // namespace vibrano
