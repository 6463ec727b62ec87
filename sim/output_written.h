#pragma once
#include "options/command_options.h"

#include <cstdio>

namespace vibrano {

// Whether everything vibrano-sim wrote to `out` so far has reached it: the
// exit code 0, or 1 with a message on `err` when something did not (a full
// disk, a closed pipe).
inline int written(std::FILE* out, std::FILE* err) {
    return output_written("vibrano-sim", out, err);
}

} // namespace vibrano
