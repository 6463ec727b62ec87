#include "model/quoted_text.h"

namespace vibrano {
namespace {

// A UTF-8 byte that continues a character rather than starting one.
bool continues(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

} // namespace

std::string quote_typed(std::string_view typed) {
    // Where each character starts; the cut falls before character 40 at the
    // latest, so that a multi-byte character is never split.
    std::size_t characters = 0, cut = typed.size();
    for (std::size_t i = 0; i < typed.size(); ++i) {
        if (continues(typed[i])) continue;
        if (characters == quote_length - 1) cut = i;
        ++characters;
    }
    if (characters <= quote_length) return '"' + std::string(typed) + '"';
    return '"' + std::string(typed.substr(0, cut)) + "\u2026\"";
}

} // namespace vibrano
