#pragma once
#include <cstdio>
#include <optional>

namespace vibrano {

// vibrano's own options, answered before Qt looks for a display, so that
// --help and --version work where there is none. Returns the exit code when
// the command line has been answered, or nothing when the window is to open;
// every other argument is left to Qt.
std::optional<int> answer_without_window(int argc, const char* const argv[], std::FILE* out);

} // namespace vibrano
