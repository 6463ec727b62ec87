#pragma once
#include "picture/resolution.h"
#include "picture/surface.h"

#include <string>

namespace vibrano {

// The time graph: x is simulated time in s from 0 to the span, y runs from
// 500 at the top to -500 at the bottom. Displacement, velocity and
// acceleration share one scale, on which the run's `peak` touches the edge.
// The graph's size in twips, and in pixels at 96 dpi (15 twips a pixel): the
// size of Graph.bmp on most screens.
constexpr int graph_width_twips = 11175, graph_height_twips = 3015;
constexpr PixelSize graph_pixels_at_96_dpi{graph_width_twips / 15, graph_height_twips / 15};

namespace graph_colour {
constexpr Colour axis{100, 100, 100};
constexpr Colour x{255, 0, 0};
constexpr Colour v{0, 0, 255};
constexpr Colour a{0, 0, 0};
} // namespace graph_colour

// A value q on the graph's vertical scale of +-500 units, where +-peak (q's
// unit) touches the edge. With peak 0 (a mass at rest) everything is 0.
double graph_ordinate(double q, double peak);

// Where one moment of a run goes on the graph, graph units.
struct TracePoints {
    double t;
    double x, v, accel;
};

// The graph with a time span of `span` s and its grey time axis, without clearing.
void draw_time_axis(Surface& graph, double span);
// Empties the graph, axis included.
void clear_graph(Surface& graph);
// A grey vertical line at time t (s): a turning point.
void mark_turning_point(Surface& graph, double t);
// One point of a trace at time t (s), ordinate y (graph units).
void plot_point(Surface& graph, double t, double y, Colour colour);
// The three traces' points at one moment: displacement, velocity, acceleration.
void plot_traces(Surface& graph, const TracePoints& points);
// One finished iteration of a run: the mark of its turning point, if it is
// one, then its traces.
void plot_iteration(Surface& graph, bool turning, const TracePoints& points);

// The picture format a graph is saved in at `path`, by the name's ending in
// any case: "BMP" (a Windows bitmap) for .bmp, "PNG" for .png, else none.
const char* graph_format(const std::string& path);

// Writes the graph at `path` (in the system's encoding) in the format of its
// ending, stating `resolution` (the screen's where the window saves it),
// replacing any file there only once the new one is complete. Returns an
// empty string, or the reason it could not be written, in the system's words
// where it has them.
std::string save_graph(const Surface& graph, const std::string& path, Resolution resolution = {});

} // namespace vibrano
