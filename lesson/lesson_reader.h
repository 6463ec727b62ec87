#pragma once
#include "lesson/lesson.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace vibrano {

// Why a lesson was refused: the line at fault, from 1 (0: the file as a
// whole), and a sentence for the user.
struct LessonRefusal {
    std::size_t line = 0;
    std::string reason;
};

// "line 3: ..." or, for the file as a whole, the reason alone.
std::string refusal_text(const LessonRefusal& refusal);

// Reads the text of a lesson file (docs/lesson-format.md) into `lesson`, or
// returns why it is not one, leaving `lesson` as it was. The parameters must
// be ones RUN takes, read as the window's fields read them.
std::optional<LessonRefusal> read_lesson(std::string_view text, Lesson& lesson);

} // namespace vibrano
