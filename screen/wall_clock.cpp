/*
 * Builds the system WallClock: a time in steady-clock nanoseconds, and a wait that runs a nested
 * event loop until a precise single-shot timer quits it.
 */
#include "screen/wall_clock.h"

#include <QEventLoop>
#include <QTimer>

#include <chrono>

namespace vibrano {

WallClock WallClock::system() {
    return {
        [] {
            const auto since = std::chrono::steady_clock::now().time_since_epoch();
            return std::int64_t(
                std::chrono::duration_cast<std::chrono::nanoseconds>(since).count());
        },
        [](std::int64_t ns) {
            QEventLoop loop;
            // The wait rounds up to whole milliseconds: 1 ns waits 1 ms, and 2,000,001 ns waits 3
            // ms.
            QTimer::singleShot(int((ns + 999'999) / 1'000'000), Qt::PreciseTimer, &loop,
                               &QEventLoop::quit);
            loop.exec();
        },
    };
}

} // namespace vibrano
