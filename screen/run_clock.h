#pragma once
#include <QElapsedTimer>

namespace vibrano {

// Keeps a run's simulated time with the wall clock since RUN. A run that is
// ahead waits inside the event loop, so clicks and repaints go on while the
// CPU idles; a run that is behind is never held back. Waits last at least a
// display frame: the screen shows one state per frame anyway, and a run then
// steps in bursts of a frame's worth of iterations instead of waking for
// every 2 ms step. Simulated time never runs ahead of the wall clock and lags
// it by at most about a frame.
class RunClock {
public:
    RunClock();

    // Waits while `t` seconds have not yet passed since the clock started.
    void keep_pace(double t);

    static constexpr qint64 frame_ns = 16'000'000;
    double elapsed() const; // s

private:
    QElapsedTimer wall_;
};

} // namespace vibrano
