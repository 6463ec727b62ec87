#pragma once
#include <QString>

namespace vibrano {

// The folder SAVE writes into: the program's working folder.
struct WorkingFolder {
    QString path;
    // Why the folder can take no file (it was deleted), in the system's
    // words; empty when it is there.
    QString problem;
};

// The working folder now. One that was deleted is still named: the system
// keeps its name.
WorkingFolder working_folder();

} // namespace vibrano
