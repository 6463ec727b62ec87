#pragma once
#include "model/run_record.h"
#include "model/run_stepper.h"

namespace vibrano {

// The largest value one quantity reached in a run, and when it first did.
struct Peak {
    double value = 0; // the quantity's unit
    double t = 0;     // s
};

// What a run reached, for a reader that cannot see its graph: the largest x
// (m), v (m/s) and acceleration (m/s^2), each with its time, and its last
// moment (where the ball was left).
struct RunPeaks {
    Peak x, v, accel;
    Sample last{};
};

// The peaks of the run `record` holds, from its start to where it stopped,
// its moments made again as the window stepped them. A record with no run
// gives zeros.
RunPeaks run_peaks(const RunRecord& record);

} // namespace vibrano
