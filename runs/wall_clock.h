#pragma once
#include <cstdint>
#include <functional>

namespace vibrano {

// The wall clock as a run sees it: the time now, and a wait that lets the
// window go on (clicks, repaints) meanwhile. The window hands in the
// system's clock with a wait of its own; tests hand in a clock whose time
// moves only when they say.
struct WallClock {
    std::function<std::int64_t()> now_ns;      // ns since any fixed start
    std::function<void(std::int64_t ns)> wait; // returns after about that long
};

// The system's steady clock, ns since a fixed start.
std::int64_t steady_now_ns();

} // namespace vibrano
