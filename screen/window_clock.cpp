/*
 * Builds the window's RunSettings from a WallClock and toolkit::yield between steps. The WallClock
 * takes its time from steady_now_ns, and its waits spin a nested event loop.
 */
#include "screen/window_clock.h"

#include "screen/toolkit.h"

#include <QEventLoop>
#include <QTimer>

namespace vibrano {

WallClock window_clock() {
    return {
        steady_now_ns,
        [](std::int64_t ns) {
            QEventLoop loop;
            // The wait rounds up to whole milliseconds so that the rounding never shortens it:
            // 1,500,000 ns waits 2 ms.
            QTimer::singleShot(int((ns + 999'999) / 1'000'000), Qt::PreciseTimer, &loop,
                               &QEventLoop::quit);
            loop.exec();
        },
    };
}

RunSettings window_run_settings() {
    RunSettings settings;
    settings.clock = window_clock();
    settings.yield = toolkit::yield;
    return settings;
}

} // namespace vibrano
