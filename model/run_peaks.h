#pragma once
#include "model/run_record.h"
#include "model/run_stepper.h"

namespace vibrano {

// The value of one quantity largest in size in a run, with its sign, and
// when it was first reached.
struct Peak {
    double value = 0; // the quantity's unit
    double t = 0;     // s
};

// What a run reached, for a reader that cannot see its graph: the x (m), v
// (m/s) and acceleration (m/s^2) largest in size, each with its time, and its last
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
