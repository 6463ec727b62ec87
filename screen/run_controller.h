#pragma once
#include "model/parameters.h"
#include "model/state.h"
#include "screen/window_settings.h"

#include <QString>

#include <optional>

namespace vibrano {

class RunPanel;
class RunStepper;

// RUN, STOP and RESET. A run loops inside RUN's click handler and yields to
// the window once per iteration, so STOP (and another RUN, which starts a run
// nested inside this one) are handled between two steps.
class RunController {
public:
    RunController(RunPanel& panel, OscillatorState& state, RunSettings settings);

    void run();
    void stop();
    void reset();

    bool running() const { return depth_ > 0; }
    // Whether STOP has been pressed since the last run started.
    bool stop_requested() const { return stop_requested_; }

private:
    // Loads the parameters, clears the values, shows the start position and
    // empties the graph. Refused parameters change nothing and are reported;
    // a step too coarse for the spring is told once per parameter set.
    std::optional<QString> setup();
    void loop(RunStepper& stepper, double peak);

    RunPanel& panel_;
    OscillatorState& state_;
    RunSettings settings_;
    CoarseStepNotice coarse_step_notice_;
    bool stop_requested_ = false;
    int depth_ = 0;
};

} // namespace vibrano
