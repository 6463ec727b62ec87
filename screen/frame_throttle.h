#pragma once
#include <cstdint>
#include <optional>

namespace vibrano {

// Decides when a drawing surface's view shows its next frame. A surface may
// change hundreds of times a second; the screen gets at most one frame per
// display frame, and every change is shown by the next one.
class FrameThrottle {
public:
    static constexpr std::int64_t frame_ms = 16;

    // `now_ms`: when the view was made, on any clock that only goes forward.
    explicit FrameThrottle(std::int64_t now_ms) : last_frame_ms_(now_ms) {}

    // The surface changed at `now_ms`. Returns in how many ms a frame is due
    // to be shown, or none when one is already on its way.
    std::optional<std::int64_t> changed(std::int64_t now_ms);

    // A frame was shown at `now_ms`: it showed every change so far.
    void shown(std::int64_t now_ms);

private:
    std::int64_t last_frame_ms_;
    bool frame_pending_ = false;
};

} // namespace vibrano
