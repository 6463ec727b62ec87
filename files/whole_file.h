#pragma once
#include <cstddef>
#include <string>

namespace vibrano {

// A file written beside its final place and put there whole, in one step,
// by commit(); until then, and whenever anything fails, the earlier file at
// that place stays as it was. The system's calls differ on POSIX and on
// Windows: this class is where they differ, and the only place.
class WholeFile {
public:
    explicit WholeFile(std::string path);
    ~WholeFile(); // an uncommitted file is removed
    WholeFile(const WholeFile&) = delete;
    WholeFile& operator=(const WholeFile&) = delete;

    bool open();
    bool write(const char* bytes, std::size_t size);
    // Makes sure everything is on the disk, then puts the file in place.
    bool commit();
    // Why the last call failed, in the system's words; empty while none has.
    const std::string& reason() const { return reason_; }

private:
    bool fail();

    std::string path_;      // where the file goes, links followed
    std::string temporary_; // where it is written first
    int descriptor_ = -1;
    std::string reason_;
};

} // namespace vibrano
