/*
 * Measures wall time from construction and, when a run's time is ahead of it, waits in a nested
 * event loop.
 */
#include "screen/run_clock.h"

#include <QEventLoop>
#include <QTimer>

#include <algorithm>

namespace vibrano {

RunClock::RunClock() { wall_.start(); }

double RunClock::elapsed() const { return wall_.nsecsElapsed() * 1e-9; }

void RunClock::keep_pace(double t) {
    const qint64 ahead_ns = qint64(t * 1e9) - wall_.nsecsElapsed();
    if (ahead_ns <= 0) return;
    // A 3 ms lead still waits a whole 16 ms frame, and the nanoseconds round up to whole
    // milliseconds.
    const qint64 wait_ns = std::max(ahead_ns, frame_ns);
    QEventLoop wait;
    QTimer::singleShot(int((wait_ns + 999'999) / 1'000'000), Qt::PreciseTimer, &wait,
                       &QEventLoop::quit);
    wait.exec();
}

} // namespace vibrano
