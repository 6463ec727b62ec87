#pragma once
#include "lesson/lesson.h"

#include <string>

namespace vibrano {

// The text of a lesson file that reads back as `lesson`: the version line, a
// comment, then every key (language and zoom only when the lesson says them,
// friction and drive only when there is one). A value with blanks at either
// end is written in quotes.
std::string lesson_text(const Lesson& lesson);

} // namespace vibrano
