#pragma once
#include <QString>

namespace vibrano {

// What the window asks of the system it runs on, answered in one file per
// kind of system: system_unix.cpp (X11 and Wayland), system_other.cpp
// (Windows and macOS, where there is always a screen).

// The folder SAVE writes into: the program's working folder.
struct WorkingFolder {
    QString path;
    // Why the folder can take no file (it was deleted), in the system's
    // words; empty when it is there.
    QString problem;
};

// The working folder now. One that was deleted is still named where the
// system keeps its name.
WorkingFolder working_folder();

// Whether Qt has somewhere to draw: a display, or a window system named on
// the command line (argv as main gets it).
bool display_named(int argc, const char* const argv[]);

} // namespace vibrano
