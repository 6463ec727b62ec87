#include "files/saved_file.h"

#include <QSaveFile>

#include <cerrno>
#include <cstring>
#ifndef _WIN32
#include <unistd.h>
#endif

namespace vibrano {
namespace {

// Qt names no reason for a write that stopped part way (a full disk, a file
// size limit); the system's error number still does.
QString reason_of(const QSaveFile& file) {
    if (errno != 0) return QString::fromLocal8Bit(std::strerror(errno));
    return file.errorString();
}

// Whether everything written has reached the disk. QSaveFile::commit() keeps
// its buffer's last bytes until it closes, and reports success even when
// they cannot be written; a small file is all buffer, so on a full disk it
// would replace the earlier file with an empty one. Flushing and syncing
// here, where their failures are seen, leaves commit() only the rename.
bool reached_disk(QSaveFile& file) {
    if (!file.flush()) return false;
#ifndef _WIN32
    // Some file systems say a disk is full only when the data is synced.
    if (::fsync(file.handle()) != 0 && errno != EINVAL && errno != EROFS) return false;
#endif
    errno = 0;
    return true;
}

} // namespace

QString save_file(const QString& path, const std::function<bool(QIODevice&)>& write) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return file.errorString();
    errno = 0;
    // An unfinished file is removed when `file` goes out of scope uncommitted.
    if (!write(file) || !reached_disk(file)) return reason_of(file);
    if (!file.commit()) return file.errorString();
    return {};
}

} // namespace vibrano
