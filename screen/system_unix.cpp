/*
 * Answers the window's questions of a Unix system. The working folder comes from getcwd, or, when
 * that fails, from the kernel's link for a deleted one. The display check looks for a display or
 * platform named in the environment or on the command line before Qt starts.
 */
#include "screen/system.h"

#include <QtGlobal>

#include <array>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string_view>
#include <unistd.h>

namespace vibrano {

WorkingFolder working_folder() {
    // getcwd with a null buffer and size 0 allocates the path itself, and free releases it when
    // path goes out of scope.
    const std::unique_ptr<char, decltype(&std::free)> path(::getcwd(nullptr, 0), &std::free);
    if (path) return {QString::fromLocal8Bit(path.get()), {}};
    // errno is read here, before readlink can overwrite it.
    const QString problem = QString::fromLocal8Bit(std::strerror(errno));

    // Linux names a deleted working folder "<path> (deleted)".
    std::array<char, PATH_MAX> link{};
    // readlink writes no terminating null, so the length bounds the name; a result of -1 or 0
    // leaves the path empty.
    const ssize_t length = ::readlink("/proc/self/cwd", link.data(), link.size());
    QString name = length > 0 ? QString::fromLocal8Bit(link.data(), length) : QString();
    const QString deleted = " (deleted)";
    if (name.endsWith(deleted)) name.chop(deleted.size());
    return {name, problem};
}

bool display_named(int argc, const char* const argv[]) {
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        if (!qEnvironmentVariableIsEmpty(variable)) return true;
    // The bound i + 1 < argc counts -platform only with a value after it, so a trailing one names
    // nothing.
    for (int i = 1; i + 1 < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "-platform" || argument == "--platform") return true;
    }
    return false;
}

} // namespace vibrano
