#pragma once
#include <cstdint>
#include <functional>

namespace vibrano {

// The wall clock as a run sees it: the time now, and a wait that lets the
// window go on (clicks, repaints) meanwhile. Tests hand in a clock of their
// own, whose time moves only when they say.
struct WallClock {
    std::function<std::int64_t()> now_ns;      // ns since any fixed start
    std::function<void(std::int64_t ns)> wait; // returns after about that long

    // The system's steady clock; waits run the window's event loop.
    static WallClock system();
};

} // namespace vibrano
