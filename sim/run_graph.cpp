/*
 * Draws a run into a Surface with the window's graph routines. The constructor draws the time axis
 * of the loaded state's span and fixes the scale from its peaks. add stops drawing for good at the
 * first sample place cannot show.
 */
#include "sim/run_graph.h"

#include "model/oscillator.h"
#include "picture/graph.h"
#include "picture/placement.h"

namespace vibrano {

RunGraph::RunGraph(const OscillatorState& state)
    : graph_(graph_pixels_at_96_dpi, colours::white),
      peak_(largest_of(state.ampl, state.vmax, state.amax)) {
    clear_graph(graph_);
    draw_time_axis(graph_, graph_span(state));
}

void RunGraph::add(const Sample& sample, float ampl) {
    if (ended_) return;
    const std::optional<Placement> shown = place(sample, ampl, peak_);
    ended_ = !shown;
    if (shown) plot_iteration(graph_, sample.turning, shown->traces);
}

} // namespace vibrano
