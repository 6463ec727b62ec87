#pragma once
#include "model/run_stepper.h"
#include "picture/graph.h"

#include <optional>

namespace vibrano {

// Where a moment of a run shows: the ball on the strip and the traces on the
// graph.
struct Placement {
    double ball; // strip units
    TracePoints traces;
};

// The placement of `sample` when the amplitude is `ampl` m and the graph's
// scale `peak` (see graph_ordinate); none when any of it would not be a
// finite number, and a run must end there: it cannot be drawn.
std::optional<Placement> place(const Sample& sample, float ampl, double peak);

} // namespace vibrano
