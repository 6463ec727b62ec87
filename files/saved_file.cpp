#include "files/saved_file.h"

#include "files/whole_file.h"

namespace vibrano {

std::string save_file(const std::string& path, const std::function<bool(const FileWriter&)>& fill) {
    WholeFile file(path);
    if (!file.open()) return file.reason();
    const bool filled =
        fill([&](const char* bytes, std::size_t size) { return file.write(bytes, size); });
    // A fill that stopped short without a failed write of its own has no
    // system's reason: the file it made is incomplete all the same.
    if (!filled && file.reason().empty()) return "the file could not be written in full";
    if (!filled || !file.commit()) return file.reason();
    return {};
}

} // namespace vibrano
