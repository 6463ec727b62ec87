#pragma once
// Two ways to make a write fail, for the tests of saving: a file size limit,
// which stops root too, and a small file system that fills up, where the
// system lets the tests mount one.
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <string>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

namespace vibrano::test {

// While it lives, no file can grow beyond `bytes`: a write past that fails
// with "File too large" instead of ending the program.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) : old_handler_(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &old_limit_);
        struct rlimit small = old_limit_;
        small.rlim_cur = bytes;
        in_force_ = setrlimit(RLIMIT_FSIZE, &small) == 0;
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &old_limit_);
        std::signal(SIGXFSZ, old_handler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

    bool in_force() const { return in_force_; }

private:
    struct rlimit old_limit_ {};
    void (*old_handler_)(int);
    bool in_force_ = false;
};

// While it lives, a file system of `bytes` lies over the folder `path`, which
// then looks empty. mounted() is false where the system does not allow it.
class SmallDisk {
public:
    SmallDisk(std::string path, long long bytes) : path_(std::move(path)) {
        const std::string options = "size=" + std::to_string(bytes);
        mounted_ = mount("tmpfs", path_.c_str(), "tmpfs", 0, options.c_str()) == 0;
    }
    ~SmallDisk() {
        if (mounted_) umount2(path_.c_str(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool mounted() const { return mounted_; }

    // Fills the disk up with the file `name` in it; true once the disk says
    // it is full.
    bool fill_up(const std::string& name) const {
        const int fd = ::open((path_ + "/" + name).c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd < 0) return false;
        const std::string block(4096, '\0');
        while (::write(fd, block.data(), block.size()) > 0) {}
        const bool full = errno == ENOSPC;
        ::close(fd);
        return full;
    }

private:
    std::string path_;
    bool mounted_ = false;
};

} // namespace vibrano::test
