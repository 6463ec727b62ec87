#include "model/run_peaks.h"

#include <cmath>

namespace vibrano {
namespace {

// Largest in size, whichever way: a swing to the left is as far as one to the right.
void raise(Peak& peak, double value, double t, bool first) {
    if (first || std::abs(value) > std::abs(peak.value)) peak = {value, t};
}

} // namespace

RunPeaks run_peaks(const RunRecord& record) {
    RunPeaks peaks;
    if (!record.started()) return peaks;
    bool first = true;
    record.replay([&](const Sample& s, Friction) {
        raise(peaks.x, s.x, s.t, first);
        raise(peaks.v, s.v, s.t, first);
        raise(peaks.accel, s.accel, s.t, first);
        peaks.last = s;
        first = false;
        return true;
    });
    return peaks;
}

} // namespace vibrano
