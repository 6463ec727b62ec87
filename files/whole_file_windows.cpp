/*
 * The Windows side of WholeFile: open() creates a uniquely named .part file beside the target,
 * write() appends to it, and commit() flushes, closes and moves it over the target in one call.
 * Every name reaches the system as UTF-16 through wide(). While temporary_ is set, the destructor
 * deletes the .part file, so a failure leaves the earlier file untouched.
 */
#include "files/whole_file.h"

#include <windows.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <utility>

namespace vibrano {
namespace {

// File names come in UTF-8; Windows takes them as UTF-16.
std::wstring wide(const std::string& text) {
    // The first call, with no buffer, only counts the UTF-16 units needed; the second fills a
    // string of exactly that size.
    const int size = MultiByteToWideChar(CP_UTF8, 0, text.data(), int(text.size()), nullptr, 0);
    std::wstring result(std::size_t(size), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), int(text.size()), result.data(), size);
    return result;
}

std::string temporary_name(const std::string& path, unsigned attempt) {
    static std::atomic<unsigned> made{0};
    return path + "." + std::to_string(GetCurrentProcessId()) + "-" + std::to_string(made++) + "-" +
           std::to_string(attempt) + ".part";
}

// The system's words for its last error.
std::string system_reason(DWORD error) {
    char text[512] = {};
    const DWORD size = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                                      nullptr, error, 0, text, sizeof text, nullptr);
    // size is the count written, so a failed lookup gives an empty reason; the trailing line break
    // and full stop are trimmed.
    std::string reason(text, size);
    while (!reason.empty() && (reason.back() == '\n' || reason.back() == '\r' ||
                               reason.back() == '.' || reason.back() == ' '))
        reason.pop_back();
    return reason;
}

} // namespace

WholeFile::WholeFile(std::string path) : path_(std::move(path)) {}

WholeFile::~WholeFile() {
    if (descriptor_ >= 0) _close(descriptor_);
    if (!temporary_.empty()) _wunlink(wide(temporary_).c_str());
}

bool WholeFile::fail() {
    reason_ = std::strerror(errno);
    return false;
}

bool WholeFile::open() {
    const DWORD attributes = GetFileAttributesW(wide(path_).c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY)) {
        errno = EISDIR;
        return fail();
    }
    for (unsigned attempt = 0; attempt < 100; ++attempt) {
        const std::string name = temporary_name(path_, attempt);
        // _O_EXCL fails with EEXIST on a taken name, and the loop then tries the next attempt's
        // name.
        descriptor_ = _wopen(wide(name).c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY,
                             _S_IREAD | _S_IWRITE);
        if (descriptor_ >= 0) {
            temporary_ = name;
            return true;
        }
        if (errno != EEXIST) return fail();
    }
    return fail();
}

bool WholeFile::write(const char* bytes, std::size_t size) {
    while (size > 0) {
        // _write takes an unsigned count and returns an int, so at most 2^30 bytes go per call.
        const unsigned chunk = unsigned(std::min<std::size_t>(size, 1u << 30));
        const int written = _write(descriptor_, bytes, chunk);
        if (written < 0) return fail();
        bytes += written;
        size -= std::size_t(written);
    }
    return true;
}

bool WholeFile::commit() {
    if (_commit(descriptor_) != 0) return fail();
    const int descriptor = descriptor_;
    // Cleared before closing, so the destructor never closes it again, even when _close fails;
    // temporary_ stays set until the move succeeds.
    descriptor_ = -1;
    if (_close(descriptor) != 0) return fail();
    if (!MoveFileExW(wide(temporary_).c_str(), wide(path_).c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        // MoveFileExW reports through GetLastError, not errno.
        reason_ = system_reason(GetLastError());
        return false;
    }
    temporary_.clear();
    return true;
}

} // namespace vibrano
