#pragma once
#include <cstdio>

namespace vibrano {

// Whether everything written to `out` so far has reached it: the exit code 0,
// or 1 with a message on `err` when something did not (a full disk, a closed
// pipe).
inline int written(std::FILE* out, std::FILE* err) {
    if (std::fflush(out) == 0 && !std::ferror(out)) return 0;
    std::fprintf(err, "vibrano-sim: the output could not be written.\n");
    return 1;
}

} // namespace vibrano
