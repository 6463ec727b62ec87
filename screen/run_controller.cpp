#include "screen/run_controller.h"

#include "model/oscillator.h"
#include "screen/graph.h"
#include "screen/run_clock.h"
#include "screen/run_panel.h"
#include "screen/strip.h"
#include "screen/toolkit.h"

#include <cmath>
#include <utility>

namespace vibrano {
namespace {

// Where a moment of the run shows: the ball on the strip and the traces on
// the graph; none when any of it would not be a finite number.
struct Placement {
    double ball; // strip units
    TracePoints traces;
};

std::optional<Placement> place(const Sample& s, float ampl, double peak) {
    const Placement p{
        strip_position(ampl, s.x),
        {s.t, graph_ordinate(s.x, peak), graph_ordinate(s.v, peak), graph_ordinate(s.accel, peak)}};
    const bool finite = std::isfinite(float(p.ball)) && std::isfinite(p.traces.x) &&
                        std::isfinite(p.traces.v) && std::isfinite(p.traces.accel);
    if (!finite) return std::nullopt;
    return p;
}

} // namespace

RunController::RunController(RunPanel& panel, OscillatorState& state, RunSettings settings)
    : panel_(panel), state_(state), settings_(std::move(settings)) {}

std::optional<QString> RunController::setup() {
    // Parameters are read first, so that refused ones leave everything as it was.
    if (auto error = load_parameters(state_, panel_.parameter_texts()))
        return QString::fromStdString(error->message);
    if (auto warning = coarse_step_notice_.after_load(state_))
        panel_.tell_user(QString::fromStdString(*warning)); // the run goes on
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
    panel_.show_reset_buttons();
}

void RunController::stop() {
    stop_requested_ = true;
    panel_.show_stopped_buttons();
}

void RunController::run() {
    panel_.show_running_buttons();
    if (auto error = setup()) {
        // A run that cannot start leaves the window as STOP would.
        stop();
        panel_.tell_user(*error);
        return;
    }
    stop_requested_ = false;
    // The graph's scale and span are taken once, for the whole run.
    const double peak = largest_of(state_.ampl, state_.vmax, state_.amax);
    RunStepper stepper(state_);
    panel_.show_run_captions();
    draw_time_axis(panel_.graph(), graph_span(state_));
    loop(stepper, peak);
}

void RunController::loop(RunStepper& stepper, double peak) {
    ++depth_;
    std::optional<RunClock> clock;
    if (settings_.clock) clock.emplace(*settings_.clock);
    for (long long n = 1;; ++n) {
        // Pace first, then yield: a frame whose timer fired during the wait is
        // painted now, before this step hands the strip a newer redraw, so the
        // strip is drawn once a frame, not twice.
        if (clock) clock->keep_pace(stepper.time() + RunStepper::dt);
        toolkit::yield();
        const std::optional<Sample> sample = stepper.step(state_, panel_.friction());
        // The spring and amplitude of now: a nested run may have reloaded them.
        const std::optional<Placement> shown =
            sample ? place(*sample, state_.ampl, peak) : std::nullopt;
        if (!shown) {
            stop();
            panel_.tell_user("The run has stopped: " +
                             QString::fromStdString(motion_lost_text(stepper.time())));
            break;
        }
        panel_.strip().redraw_later([px = shown->ball](Surface& s) { draw_strip(s, px, 0); });
        if (stop_requested_) break;

        stepper.finish(state_);
        if (sample->turning) mark_turning_point(panel_.graph(), sample->t);
        plot_traces(panel_.graph(), shown->traces);
        panel_.show_values(*sample);
        if (settings_.after_iteration) settings_.after_iteration(n);
    }
    --depth_;
}

} // namespace vibrano
