#include "lesson/lesson_text.h"

#include "model/friction.h"
#include "model/number_text.h"

#include <string_view>

namespace vibrano {
namespace {

// A value as the reader gives it back: quoted when blanks at its ends, or
// quotes around it, would be lost.
std::string written(std::string_view value) {
    // A value " x" is written as "\" x\"", and a value already in quotes gets a second pair, since
    // the reader strips exactly one.
    const bool blank_end = !value.empty() && (value.front() == ' ' || value.front() == '\t' ||
                                              value.back() == ' ' || value.back() == '\t');
    const bool quoted = value.size() >= 2 && value.front() == '"' && value.back() == '"';
    std::string text(value);
    if (blank_end || quoted) text.insert(0, 1, '"').push_back('"');
    return text;
}

void line(std::string& text, std::string_view key, std::string_view value) {
    text.append(key).append(" = ").append(written(value)).push_back('\n');
}

const char* shown(bool is) { return is ? "shown" : "hidden"; }

} // namespace

std::string lesson_text(const Lesson& lesson) {
    std::string text = "vibrano-lesson = " + std::to_string(lesson_version) + "\n";
    text += "# A lesson of VIBRANO, a mass on a spring: \"vibrano FILE\" opens it,\n"
            "# \"vibrano-sim --lesson FILE\" runs it. The title and the description are\n"
            "# the teacher's; report and period say whether students see REPORT and\n"
            "# the period.\n";
    line(text, "title", lesson.notes.title);
    line(text, "description", lesson.notes.description);
    // The field texts go out as they are, unparsed, so the reader sees what the window's fields
    // held.
    for (std::size_t f = 0; f < 4; ++f) line(text, field_keys[f], lesson.preset.texts[f]);
    if (lesson.preset.friction) line(text, "friction", friction_name(*lesson.preset.friction));
    if (const auto& drive = lesson.preset.drive)
        line(text, "drive", shortest_text(drive->force) + ":" + shortest_text(drive->omega));
    if (!lesson.language.empty()) line(text, "language", lesson.language);
    if (const auto& zoom = lesson.zoom)
        line(text, "zoom", zoom->fit ? "fit" : shortest_text(zoom->factor));
    line(text, "report", shown(lesson.shown.report));
    line(text, "period", shown(lesson.shown.period));
    return text;
}

} // namespace vibrano
