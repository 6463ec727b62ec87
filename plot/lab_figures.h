#pragma once
#include "model/run_record.h"
#include "plot/figure.h"

#include <cstddef>
#include <functional>

namespace vibrano {

// One moment of a run with its energies: t in s, x in m, v in m/s, a in
// m/s^2, the energies in J.
struct LabMoment {
    double t, x, v, a;
    double kinetic;   // m v^2 / 2
    double potential; // k x^2 / 2
    double total;     // their sum
};

// Replays the recorded run and hands over each of its moments with its
// energies, from the start; false from `moment` ends it there.
void replay_energies(const RunRecord& record, const std::function<bool(const LabMoment&)>& moment);

// The lab view's figures of a recorded run, each curve thinned to about
// `points` points however long the run (each stretch of time keeps its
// least and greatest value, so no peak is lost).
struct LabFigures {
    Figure motion; // x, v and a against t, stacked
    Figure energy; // kinetic, potential, total and what friction took, against t
    Figure phase;  // v against x
    Figure exact;  // the closed form beside the numerical x, and their difference
};
LabFigures lab_figures(const RunRecord& record, std::size_t points = 4000);

} // namespace vibrano
