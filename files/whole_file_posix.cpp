#include "files/whole_file.h"

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace vibrano {
namespace {

// The file a link leads to, so that the link stays a link; the path itself
// for anything else, a link to nothing included.
std::string followed(const std::string& path) {
    struct stat status {};
    if (lstat(path.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) return path;
    const std::unique_ptr<char, decltype(&std::free)> real(realpath(path.c_str(), nullptr),
                                                           &std::free);
    return real ? std::string(real.get()) : path;
}

// A name beside `path` that no other writer of this process or another picks.
std::string temporary_name(const std::string& path, unsigned attempt) {
    static std::atomic<unsigned> made{0};
    return path + "." + std::to_string(getpid()) + "-" + std::to_string(made++) + "-" +
           std::to_string(attempt) + ".part";
}

} // namespace

WholeFile::WholeFile(std::string path) : path_(followed(path)) {}

WholeFile::~WholeFile() {
    if (descriptor_ >= 0) ::close(descriptor_);
    if (!temporary_.empty()) ::unlink(temporary_.c_str());
}

bool WholeFile::fail() {
    reason_ = std::strerror(errno);
    return false;
}

bool WholeFile::open() {
    struct stat earlier {};
    const bool exists = ::stat(path_.c_str(), &earlier) == 0;
    if (exists && S_ISDIR(earlier.st_mode)) {
        errno = EISDIR;
        return fail();
    }
    // A new file gets what the user's file mask allows, as any new file; a
    // replaced one keeps the earlier one's permissions.
    const mode_t mode = exists ? (earlier.st_mode & 07777) : 0666;
    for (unsigned attempt = 0; attempt < 100; ++attempt) {
        const std::string name = temporary_name(path_, attempt);
        descriptor_ = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (descriptor_ >= 0) {
            temporary_ = name;
            return !exists || ::fchmod(descriptor_, mode) == 0 || fail();
        }
        if (errno != EEXIST) return fail();
    }
    return fail();
}

bool WholeFile::write(const char* bytes, std::size_t size) {
    while (size > 0) {
        const ssize_t written = ::write(descriptor_, bytes, size);
        if (written < 0) {
            if (errno == EINTR) continue;
            return fail();
        }
        bytes += written;
        size -= std::size_t(written);
    }
    return true;
}

bool WholeFile::commit() {
    // Some file systems say a disk is full only when the data is synced;
    // some files (a pipe, a terminal) cannot be synced at all.
    if (::fsync(descriptor_) != 0 && errno != EINVAL && errno != EROFS) return fail();
    const int descriptor = descriptor_;
    descriptor_ = -1;
    if (::close(descriptor) != 0) return fail();
    if (::rename(temporary_.c_str(), path_.c_str()) != 0) return fail();
    temporary_.clear();
    return true;
}

} // namespace vibrano
