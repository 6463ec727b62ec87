/*
 * Allows at most one pending frame, timed frame_ms after the last shown one.
 */
#include "screen/frame_throttle.h"

#include <algorithm>

namespace vibrano {

std::optional<std::int64_t> FrameThrottle::changed(std::int64_t now_ms) {
    if (frame_pending_) return std::nullopt;
    frame_pending_ = true;
    // For example, with the last frame at 100, a change at 110 gives 6 ms; a change at 130 gives
    // 0.
    return std::max<std::int64_t>(0, frame_ms - (now_ms - last_frame_ms_));
}

void FrameThrottle::shown(std::int64_t now_ms) {
    frame_pending_ = false;
    last_frame_ms_ = now_ms;
}

} // namespace vibrano
