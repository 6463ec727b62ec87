#include "screen/system.h"

#include <filesystem>
#include <system_error>

namespace vibrano {

WorkingFolder working_folder() {
    std::error_code error;
    const std::filesystem::path path = std::filesystem::current_path(error);
    if (error) return {QString(), QString::fromStdString(error.message())};
    return {QString::fromStdWString(path.wstring()), {}};
}

// Windows and macOS always have their screen.
bool display_named(int, const char* const[]) { return true; }

} // namespace vibrano
