#include "lesson/lesson_reader.h"

#include "model/parameters.h"
#include "model/quoted_text.h"
#include "model/user_text.h"
#include "options/command_options.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <functional>
#include <vector>

namespace vibrano {
namespace {

constexpr std::string_view version_key = "vibrano-lesson";
constexpr std::string_view blanks = " \t";
constexpr std::size_t most_title = 100, most_description = 1000, most_field = 100;

// Only spaces and tabs count as blanks; an all-blank text gives an empty view.
std::string_view trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

// The length of the UTF-8 character that starts `text`, or 0 when it starts
// with no well-formed one (a stray byte, an overlong form, a surrogate, a code
// point beyond U+10FFFF, a cut-off end). `code` is its code point.
std::size_t utf8_character(std::string_view text, char32_t& code) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    // text must not be empty. For "é", bytes C3 A9: the lead gives length 2, code 3, least 0x80,
    // and the continuation makes code (3 << 6) | 0x29 = 0xE9. The overlong C0 80 decodes to 0,
    // below least, and is refused.
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    char32_t least = 0;
    if (lead < 0x80) {
        code = lead;
        return 1;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2, code = lead & 0x1Fu, least = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, code = lead & 0x0Fu, least = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, code = lead & 0x07u, least = 0x10000;
    } else {
        return 0;
    }
    // A multi-byte character cut off by the end of the text is refused.
    if (text.size() < length) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) return 0;
        code = (code << 6) | (byte(i) & 0x3Fu);
    }
    if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
    return length;
}

// Why a line is no text a lesson holds, or nothing: a NUL byte, bytes that
// are not UTF-8, a control character (a tab is a blank).
std::optional<std::string> unreadable(std::string_view line) {
    for (std::size_t at = 0; at < line.size();) {
        char32_t code = 0;
        const std::size_t length = utf8_character(line.substr(at), code);
        // A NUL is a well-formed one-byte character, so it is told apart before the UTF-8 check.
        if (code == 0 && length == 1)
            return user_text("vibrano::LessonReader", "a NUL byte: this is no text file");
        if (length == 0) return user_text("vibrano::LessonReader", "the text is not UTF-8");
        // C0 controls except tab, plus DEL and the C1 range; byte 0x1B, for instance, is reported
        // as "U+001B". A CR ending the line was removed before this check.
        if ((code < 0x20 && code != '\t') || (code >= 0x7F && code < 0xA0)) {
            char hex[16];
            std::snprintf(hex, sizeof hex, "U+%04X", unsigned(code));
            return fill(user_text("vibrano::LessonReader",
                                  "a control character (%1): a lesson is plain text"),
                        {hex});
        }
        at += length;
    }
    return std::nullopt;
}

std::size_t characters(std::string_view text) {
    // Counts every byte that is not a continuation byte (10xxxxxx), which, on text already checked
    // as UTF-8, is its code points: "héllo" is 6 bytes but 5 characters.
    return std::size_t(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

// A text of at most `most` characters.
std::string text_of(std::string_view key, std::string_view value, std::size_t most,
                    std::string& into) {
    if (characters(value) > most)
        return fill(user_text("vibrano::LessonReader", "%1 is at most %2 characters long"),
                    {key, std::to_string(most)});
    // Limits are in characters, not bytes; on refusal `into` is left as it was.
    into = value;
    return {};
}

std::string shown_or_hidden(std::string_view key, std::string_view value, bool& shown) {
    // Only these two exact lowercase words are taken.
    if (value != "shown" && value != "hidden")
        return fill(user_text("vibrano::LessonReader", "%1 is shown or hidden: %2"),
                    {key, quote_typed(value)});
    shown = value == "shown";
    return {};
}

using KeyReader = std::function<std::string(std::string_view value, Lesson& lesson)>;

struct Key {
    std::string_view name;
    KeyReader read;
    // The reader returns an empty string on success, otherwise the sentence for the user.
    int field = -1; // the parameter field it fills, if any
};

// Every key a lesson holds after its version line, in the order written.
const std::array<Key, 12>& keys() {
    // Makes the key named field_keys[f] that writes preset.texts[f] and records f as its field, so
    // a load_parameters error can be traced back to its line.
    static const auto field = [](std::size_t f) {
        const std::string_view name = field_keys[f];
        return Key{name,
                   [f, name](std::string_view v, Lesson& l) {
                       return text_of(name, v, most_field, l.preset.texts[f]);
                   },
                   int(f)};
    };
    // Built once; the index of each key here is also its slot in read_lesson's given vector, and
    // key_list names them in this order.
    static const std::array<Key, 12> all{{
        {"title", [](std::string_view v,
                     Lesson& l) { return text_of("title", v, most_title, l.notes.title); }},
        {"description",
         [](std::string_view v, Lesson& l) {
             return text_of("description", v, most_description, l.notes.description);
         }},
        field(MassField),
        field(StiffnessField),
        field(DisplacementField),
        field(VelocityField),
        {"friction",
         [](std::string_view v, Lesson& l) -> std::string {
             // This writes into the scratch Lesson, so an empty result on refusal never reaches
             // the caller.
             l.preset.friction = friction_named(v);
             if (l.preset.friction) return {};
             return fill(
                 user_text("vibrano::LessonReader", "friction is none, low, moderate or high: %1"),
                 {quote_typed(v)});
         }},
        {"drive",
         [](std::string_view v, Lesson& l) -> std::string {
             Drive drive;
             // Read into a local so a refused drive leaves the preset's drive unset; read_drive's
             // own message is replaced by this one.
             if (!read_drive(v, drive).empty())
                 return fill(
                     user_text("vibrano::LessonReader",
                               "drive is F0:OMEGA, a force in N and a frequency in rad/s: %1"),
                     {quote_typed(v)});
             l.preset.drive = drive;
             return {};
         }},
        {"language", [](std::string_view v, Lesson& l) { return read_language(v, l.language); }},
        {"zoom", [](std::string_view v, Lesson& l) { return read_zoom(v, l.zoom.emplace()); }},
        {"report", [](std::string_view v,
                      Lesson& l) { return shown_or_hidden("report", v, l.shown.report); }},
        {"period", [](std::string_view v,
                      Lesson& l) { return shown_or_hidden("period", v, l.shown.period); }},
    }};
    return all;
}

std::string key_list() {
    std::string list;
    // Gives "title, description, mass, k, x0, v0, friction, drive, language, zoom, report,
    // period".
    for (const Key& key : keys()) list += (list.empty() ? "" : ", ") + std::string(key.name);
    return list;
}

// The version line's refusal, or nothing when it names a version this reads.
std::optional<std::string> version_refused(std::string_view key, std::string_view value) {
    if (key != version_key)
        return fill(user_text("vibrano::LessonReader", "a lesson starts with the line \"%1\""),
                    {std::string(version_key) + " = " + std::to_string(lesson_version)});
    int version = 0;
    const char* end = value.data() + value.size();
    // A number too large for int counts as a newer version: "99999999999" gives the first message,
    // "2" too. "1.0" stops at the dot and gets the second message, as do "-5" and "0".
    auto [ptr, ec] = std::from_chars(value.data(), end, version);
    if (ec == std::errc::result_out_of_range ||
        (ec == std::errc() && ptr == end && version > lesson_version))
        return fill(
            user_text("vibrano::LessonReader",
                      "this lesson is of a newer version (%1) than this VIBRANO reads (%2): a "
                      "newer VIBRANO wrote it"),
            {quote_typed(value), std::to_string(lesson_version)});
    if (ec != std::errc() || ptr != end || version < 1)
        return fill(user_text("vibrano::LessonReader", "the version is a whole number from 1: %1"),
                    {quote_typed(value)});
    return std::nullopt;
}

} // namespace

std::string refusal_text(const LessonRefusal& refusal) {
    if (refusal.line == 0) return refusal.reason;
    return fill(user_text("vibrano::LessonReader", "line %1: %2"),
                {std::to_string(refusal.line), refusal.reason});
}

std::optional<LessonRefusal> read_lesson(std::string_view text, Lesson& lesson) {
    if (text.size() > most_lesson_bytes)
        return LessonRefusal{0,
                             fill(user_text("vibrano::LessonReader",
                                            "the file is larger than a lesson can be (%1 bytes)"),
                                  {std::to_string(most_lesson_bytes)})};
    // A byte order mark, as some editors write at the start, is no text.
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    Lesson read;
    std::vector<std::size_t> given(keys().size()); // the line of each key, 0: not given
    std::size_t last_field_line = 0;
    std::size_t number = 0;
    for (std::size_t start = 0; start < text.size() || number == 0;) {
        ++number;
        // The last line may have no newline; the text's end then closes it.
        const std::size_t newline = std::min(text.find('\n', start), text.size());
        std::string_view line = text.substr(start, newline - start);
        start = newline + 1;
        // Accepts lines ending in CRLF.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        const auto refused = [&](std::string reason) {
            return LessonRefusal{number, std::move(reason)};
        };
        if (auto problem = unreadable(line)) return refused(*problem);
        const std::string_view content = trimmed(line);
        const std::size_t equals = content.find('=');
        const std::string_view key =
            trimmed(content.substr(0, equals == std::string_view::npos ? 0 : equals));
        std::string_view value = equals == std::string_view::npos
                                     ? std::string_view()
                                     : trimmed(content.substr(equals + 1));
        // Quotes keep a value's blanks at either end.
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
            value = value.substr(1, value.size() - 2);
        if (number == 1) {
            if (auto problem = version_refused(key, value)) return refused(*problem);
            continue;
        }
        if (content.empty() || content[0] == '#' || content[0] == ';') continue;
        // A line like "= 3" has an equals sign but no key, and is refused here.
        if (equals == std::string_view::npos || key.empty())
            return refused(
                fill(user_text("vibrano::LessonReader", "not a line \"key = value\": %1"),
                     {quote_typed(content)}));
        if (key == version_key)
            return refused(
                user_text("vibrano::LessonReader", "the version is given twice, first on line 1"));
        const auto& all = keys();
        const auto found =
            std::find_if(all.begin(), all.end(), [&](const Key& k) { return k.name == key; });
        if (found == all.end())
            return refused(
                fill(user_text("vibrano::LessonReader", "unknown key %1; a lesson's keys are %2"),
                     {quote_typed(key), key_list()}));
        std::size_t& first = given[std::size_t(found - all.begin())];
        if (first != 0)
            return refused(
                fill(user_text("vibrano::LessonReader", "%1 is given twice, first on line %2"),
                     {quote_typed(key), std::to_string(first)}));
        first = number;
        if (std::string problem = found->read(value, read); !problem.empty())
            return refused(problem);
        // Kept for a load_parameters failure in a field the lesson does not give.
        if (found->field >= 0) last_field_line = number;
    }
    OscillatorState state;
    if (auto error = load_parameters(state, read.preset.texts)) {
        // The line of the field at fault; where the lesson leaves it at its
        // start value, the last parameter it gives.
        const auto& all = keys();
        const auto at_fault = std::find_if(all.begin(), all.end(),
                                           [&](const Key& k) { return k.field == error->field; });
        // When the lesson gives no parameter at all, last_field_line is still 0 and the refusal is
        // for the file as a whole.
        const std::size_t line = given[std::size_t(at_fault - all.begin())];
        return LessonRefusal{line != 0 ? line : last_field_line, error->message};
    }
    // The caller's lesson changes only here, after every line and the parameters have passed.
    lesson = std::move(read);
    return std::nullopt;
}

} // namespace vibrano
