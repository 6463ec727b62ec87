#pragma once
#include "screen/window_settings.h"

#include <QStringList>

#include <cstdio>
#include <optional>

namespace vibrano {

// vibrano's command line, read in two passes around the QApplication.

// Before Qt looks for a display: answers --help and --version, and refuses to
// start where there is no display (no DISPLAY, no WAYLAND_DISPLAY, no
// QT_QPA_PLATFORM and no -platform), which Qt would answer by aborting.
// Returns the exit code when the command line has been answered (1 when the
// answer could not be written), or nothing when the window is to open. Qt's own options are left for Qt.
std::optional<int> answer_without_window(int argc, const char* const argv[], std::FILE* out,
                                         std::FILE* err);

// Once Qt has taken its own options out of `arguments`: the window's settings
// with the preset the rest give, or nothing when they are not understood
// (the reason and the usage are then written to `err`; the exit code is 2).
std::optional<WindowSettings> window_settings(const QStringList& arguments, std::FILE* err);

} // namespace vibrano
