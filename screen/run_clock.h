#pragma once
#include <QElapsedTimer>

namespace vibrano {

// Keeps a run's simulated time with the wall clock since RUN. A run that is
// ahead waits inside the event loop, so clicks and repaints go on while the
// CPU idles; a run that is behind is never held back.
class RunClock {
public:
    RunClock();

    // Waits until `t` seconds have passed since the clock started.
    void keep_pace(double t);
    double elapsed() const; // s

private:
    QElapsedTimer wall_;
};

} // namespace vibrano
