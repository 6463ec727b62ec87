#include "picture/saved_file.h"

#include <QSaveFile>

#include <cerrno>
#include <cstring>

namespace vibrano {

QString save_file(const QString& path, const std::function<bool(QIODevice&)>& write) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return file.errorString();
    errno = 0;
    if (!write(file)) {
        // Qt names no reason for a write that stopped part way (a full disk,
        // a file size limit); the system's error number still does.
        if (errno != 0) return QString::fromLocal8Bit(std::strerror(errno));
        return file.errorString();
    }
    if (!file.commit()) return file.errorString();
    return {};
}

} // namespace vibrano
