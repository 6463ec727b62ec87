#include "lesson/lesson_file.h"

#include "model/user_text.h"

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace vibrano {

std::optional<LessonRefusal> read_lesson_file(const std::string& path, Lesson& lesson) {
    // A UTF-8 name reaches the system as it is on POSIX, as wide characters on Windows.
    const std::filesystem::path name(std::u8string(path.begin(), path.end()));
    std::error_code error;
    if (std::filesystem::is_directory(name, error))
        return LessonRefusal{0, user_text("vibrano::LessonFile", "it is a folder")};
    errno = 0;
    std::ifstream file(name, std::ios::binary);
    if (!file) {
        const int code = errno;
        return LessonRefusal{0, code ? std::generic_category().message(code)
                                     : user_text("vibrano::LessonFile", "it could not be opened")};
    }
    // One byte more than a lesson may have tells a larger file, of any kind
    // (a pipe, a device) and without reading the rest of it.
    std::string text(most_lesson_bytes + 1, '\0');
    file.read(text.data(), std::streamsize(text.size()));
    if (file.bad())
        return LessonRefusal{0, user_text("vibrano::LessonFile", "it could not be read")};
    text.resize(std::size_t(file.gcount()));
    return read_lesson(text, lesson);
}

} // namespace vibrano
