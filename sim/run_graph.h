#pragma once
#include "model/run_stepper.h"
#include "model/state.h"
#include "picture/surface.h"

namespace vibrano {

// The graph of a run the runner makes, drawn as the window draws it during a
// run, into an image of the window's graph at 96 dpi: no window and no
// display are needed.
class RunGraph {
public:
    // The graph as a run of freshly loaded `state` begins: empty, with the
    // time axis of the run's span and the scale of its peaks.
    explicit RunGraph(const OscillatorState& state);

    // A finished iteration, placed with the amplitude `ampl` (m) it was
    // stepped with. From the first one the window could not draw, where its
    // run would have stopped, nothing more is drawn.
    void add(const Sample& sample, float ampl);

    const Surface& surface() const { return graph_; }

private:
    Surface graph_;
    double peak_;
    bool ended_ = false;
};

} // namespace vibrano
