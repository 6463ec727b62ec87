#pragma once
#include <QIODevice>
#include <QString>

#include <functional>

namespace vibrano {

// Writes a file at `path` through `write`, which returns false when a write
// fell short, and replaces any file there only once the new one is complete:
// a write that fails leaves the earlier file as it was. Returns an empty
// string, or the reason the file could not be written, in the system's words
// where it has them.
QString save_file(const QString& path, const std::function<bool(QIODevice&)>& write);

} // namespace vibrano
