#pragma once
#include <cstddef>
#include <functional>
#include <string>

namespace vibrano {

// Hands bytes on to the file being written: false when they could not all
// be written.
using FileWriter = std::function<bool(const char* bytes, std::size_t size)>;

// Writes a file at `path` (the system's own encoding of a file name) through
// `fill`, which hands its bytes to the writer it is given and returns false
// when a write fell short. Any file at `path` is replaced only once the new
// one is complete and on the disk: a write that fails leaves the earlier
// file as it was, and nothing beside it. A link is followed, and the earlier
// file's permissions are kept. Returns an empty string, or the reason the
// file could not be written, in the system's words.
std::string save_file(const std::string& path, const std::function<bool(const FileWriter&)>& fill);

} // namespace vibrano
