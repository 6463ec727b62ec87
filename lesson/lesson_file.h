#pragma once
#include "lesson/lesson_reader.h"

#include <optional>
#include <string>

namespace vibrano {

// Reads the lesson file at `path` (the system's own encoding of a file name:
// UTF-8 on Windows) into `lesson`, or returns why it could not: the system's
// words when it cannot be read, a file larger than most_lesson_bytes, or
// read_lesson's refusal. `lesson` changes only when the whole file is read.
std::optional<LessonRefusal> read_lesson_file(const std::string& path, Lesson& lesson);

} // namespace vibrano
