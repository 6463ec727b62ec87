/*
 * Reads std::chrono::steady_clock and returns its time since that clock's epoch in whole
 * nanoseconds.
 */
#include "runs/wall_clock.h"

#include <chrono>

namespace vibrano {

std::int64_t steady_now_ns() {
    const auto since = std::chrono::steady_clock::now().time_since_epoch();
    return std::int64_t(std::chrono::duration_cast<std::chrono::nanoseconds>(since).count());
}

} // namespace vibrano
