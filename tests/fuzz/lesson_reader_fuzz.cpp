// A lesson file's text as it may arrive: anything at all. What must hold:
// - a refused text leaves the lesson it was read into as it was, and names
//   a line the text has (or none, for a text too large as a whole);
// - a text that is read makes a lesson whose written text reads back as the
//   same lesson, and is written again the same.
#include "fuzz_check.h"
#include "lesson/lesson_reader.h"
#include "lesson/lesson_text.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

using namespace vibrano;
using fuzz::fail;
using fuzz::shown;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    Lesson lesson;
    lesson.notes.title = "untouched";
    const auto refusal = read_lesson(text, lesson);
    if (refusal) {
        const auto lines = std::size_t(std::count(text.begin(), text.end(), '\n')) + 1;
        if (lesson.notes.title != "untouched" || refusal->line > lines ||
            (refusal->line == 0 && size <= most_lesson_bytes) || refusal->reason.empty())
            fail("refusal at line %zu of %zu (%s) of \"%s\"", refusal->line, lines,
                 refusal->reason.c_str(), shown(text).c_str());
        return 0;
    }
    const std::string written = lesson_text(lesson);
    Lesson again;
    if (const auto reread = read_lesson(written, again))
        fail("\"%s\" was read, but its written text is refused: %s", shown(text).c_str(),
             refusal_text(*reread).c_str());
    if (lesson_text(again) != written)
        fail("\"%s\" reads back as another lesson: \"%s\"", shown(text).c_str(),
             shown(lesson_text(again)).c_str());
    return 0;
}
