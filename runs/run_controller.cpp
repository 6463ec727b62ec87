#include "runs/run_controller.h"

#include "model/oscillator.h"
#include "model/user_text.h"
#include "picture/graph.h"
#include "picture/placement.h"
#include "picture/strip.h"
#include "runs/run_panel.h"

#include <utility>

namespace vibrano {

RunController::RunController(RunPanel& panel, OscillatorState& state, RunSettings settings)
    : panel_(panel), state_(state), settings_(std::move(settings)) {}

void RunController::show_buttons(const ButtonStates& buttons) {
    buttons_ = buttons;
    panel_.show_buttons(buttons);
}

std::optional<std::string> RunController::setup() {
    // Parameters are read first, so that refused ones leave everything as it was.
    const std::array<std::string, 4> texts = panel_.parameter_texts();
    if (auto error = load_parameters(state_, texts)) return error->message;
    if (auto notice = parameter_notice_.after_load(state_, texts))
        panel_.tell_user(*notice); // the run goes on
    panel_.clear_values();
    draw_strip(panel_.strip(), strip_position(state_.ampl, state_.xo), 0);
    clear_graph(panel_.graph());
    return std::nullopt;
}

void RunController::reset() {
    if (auto error = setup()) {
        panel_.tell_user(*error);
        return;
    }
    show_buttons(reset_buttons(buttons_));
}

void RunController::stop() {
    stop_requested_ = true;
    show_buttons(stopped_buttons());
}

void RunController::run() {
    show_buttons(running_buttons());
    if (auto error = setup()) {
        // A run that cannot start leaves the buttons as STOP would; a run that
        // is going goes on as if RUN had not been pressed.
        if (!running()) stop();
        panel_.tell_user(*error);
        return;
    }
    stop_requested_ = false;
    // The graph's scale and span are taken once, for the whole run.
    const double peak = largest_of(state_.ampl, state_.vmax, state_.amax);
    runs_.push_back({RunStepper(state_, settings_.drive), peak, 0, std::nullopt});
    record_.start(state_, panel_.friction(), settings_.drive);
    panel_.show_run_captions();
    draw_time_axis(panel_.graph(), graph_span(state_));
    if (settings_.clock) runs_.back().clock.emplace(*settings_.clock);
    // During a run, the loop that is going steps the new run from now on.
    if (runs_.size() == 1) loop();
}

void RunController::loop() {
    while (!runs_.empty()) {
        const std::size_t depth = runs_.size();
        ActiveRun& newest = runs_.back();
        // A RUN pressed during the wait or the yield puts a newer run on top,
        // and that one steps first.
        const auto still_newest = [&] { return runs_.size() == depth; };
        // Pace first, then yield: a frame whose timer fired during the wait is
        // painted now, before this step hands the strip a newer redraw, so the
        // strip is drawn once a frame, not twice.
        if (newest.clock) newest.clock->keep_pace(newest.stepper.time() + RunStepper::dt);
        if (still_newest() && settings_.yield) settings_.yield();
        // By its place: a run started while the user is told why this one
        // ended stays.
        if (still_newest() && !iterate(newest))
            runs_.erase(runs_.begin() + std::ptrdiff_t(depth - 1));
    }
}

bool RunController::iterate(ActiveRun& run) {
    const Friction friction = panel_.friction();
    const std::optional<Sample> sample = run.stepper.step(state_, friction);
    // The spring and amplitude of now: a newer run may have reloaded them.
    const std::optional<Placement> shown =
        sample ? place(*sample, state_.ampl, run.peak) : std::nullopt;
    if (!shown) {
        stop();
        panel_.tell_user(fill(user_text("vibrano::RunController", "The run has stopped: %1"),
                              {motion_lost_text(run.stepper.time())}));
        return false;
    }
    panel_.strip().redraw_later([px = shown->ball](Surface& s) { draw_strip(s, px, 0); });
    // A stopped run ends once its ball has moved this last time.
    if (stop_requested_) return false;

    run.stepper.finish(state_);
    plot_iteration(panel_.graph(), sample->turning, shown->traces);
    panel_.show_values(*sample);
    // Only the newest run finishes iterations: an older one ends at its next step.
    record_.add(friction);
    ++run.iterations;
    // Last, as the watcher may press RUN and put a newer run on top of this one.
    if (settings_.after_iteration) settings_.after_iteration(run.iterations);
    return true;
}

} // namespace vibrano
