#pragma once
#include "model/parameter_notice.h"
#include "model/parameters.h"
#include "model/run_record.h"
#include "model/run_stepper.h"
#include "model/state.h"
#include "runs/run_buttons.h"
#include "runs/run_clock.h"
#include "runs/run_settings.h"

#include <deque>
#include <optional>
#include <string>

namespace vibrano {

class RunPanel;

// RUN, STOP and RESET, and the buttons they leave on. Runs step inside the
// press of the RUN that started the first of them, yielding to the panel
// once per iteration (RunSettings::yield), so that STOP and another RUN are
// handled between two steps. A RUN pressed during a run restarts: its run
// goes on top of the running ones and is the one that steps. One STOP ends
// them all: the newest first, then each older one after one more step of its
// own motion, down to the oldest.
class RunController {
public:
    RunController(RunPanel& panel, OscillatorState& state, RunSettings settings);

    void run();
    void stop();
    void reset();

    bool running() const { return !runs_.empty(); }
    // The buttons as the last press left them.
    const ButtonStates& buttons() const { return buttons_; }
    // Whether STOP has been pressed since the last run started.
    bool stop_requested() const { return stop_requested_; }
    // What the latest run was given, from its start to where it is now.
    const RunRecord& record() const { return record_; }
    // The force that drives the runs from the next one on; none: the spring alone.
    const std::optional<Drive>& drive() const { return settings_.drive; }
    void set_drive(std::optional<Drive> drive) { settings_.drive = drive; }

private:
    // What a run keeps from one iteration to the next. Runs that a newer one
    // has interrupted wait here instead of on the C++ stack, so that a RUN
    // pressed during a run costs one of these and no deeper call.
    struct ActiveRun {
        RunStepper stepper;
        double peak;              // the graph's scale, taken once for the whole run
        long long iterations = 0; // finished ones
        std::optional<RunClock> clock;
    };

    // Loads the parameters, clears the values, shows the start position and
    // empties the graph. Refused parameters change nothing and are reported;
    // a decimal comma and a step too coarse for the spring are told once per
    // parameter set.
    std::optional<std::string> setup();
    // Keeps the buttons' states and has the panel show them.
    void show_buttons(const ButtonStates& buttons);
    // Steps the newest run until no run is left.
    void loop();
    // One iteration of `run`; false once the run has ended.
    bool iterate(ActiveRun& run);

    RunPanel& panel_;
    OscillatorState& state_;
    RunSettings settings_;
    ParameterNotice parameter_notice_;
    ButtonStates buttons_;
    bool stop_requested_ = false;
    // The newest last. A deque: a run keeps its place in memory while newer
    // ones are pushed during its yield or its wait.
    std::deque<ActiveRun> runs_;
    RunRecord record_;
};

} // namespace vibrano
