#pragma once
#include "options/preset.h"
#include "options/window_choices.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace vibrano {

// What students may see of their runs in the window.
struct Shown {
    bool report = true; // REPORT is offered
    bool period = true; // the period is shown: REPORT's line and closed form, the lab numbers
    bool operator==(const Shown&) const = default;
};

// What a lesson says for the teacher who opens it in an editor.
struct LessonNotes {
    std::string title, description;
    bool operator==(const LessonNotes&) const = default;
};

// A teacher's setup, as a lesson file holds it. What the file does not say
// is the window's start: the start values, no friction chosen, no drive,
// everything shown, and the desktop's language and the panel's own size.
struct Lesson {
    LessonNotes notes;
    Preset preset;            // the fields' texts, the friction chosen, the drive
    std::string language;     // a code of window_languages; empty: not said
    std::optional<Zoom> zoom; // none: not said
    Shown shown;
};

// The keys of the four parameter fields, in the fields' order (mass, k, xo, vo).
inline constexpr std::array<std::string_view, 4> field_keys{"mass", "k", "x0", "v0"};

// The version of the format this program reads and writes.
inline constexpr int lesson_version = 1;
// The largest lesson file read, bytes: a lesson is a few lines.
inline constexpr std::size_t most_lesson_bytes = 64 * 1024;

} // namespace vibrano
