#pragma once
#include "screen/surface.h"

#include <QString>

namespace vibrano {

// The time graph: x is simulated time in s from 0 to the span, y runs from
// 500 at the top to -500 at the bottom. Displacement, velocity and
// acceleration share one scale, on which the run's `peak` touches the edge.
namespace graph_colour {
const QColor axis(100, 100, 100);
const QColor x(255, 0, 0);
const QColor v(0, 0, 255);
const QColor a(0, 0, 0);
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
void plot_point(Surface& graph, double t, double y, QColor colour);
// The three traces' points at one moment: displacement, velocity, acceleration.
void plot_traces(Surface& graph, const TracePoints& points);

// Writes the graph as a Windows bitmap at `path`, replacing any file there
// only once the new one is complete. Returns an empty string, or the reason
// it could not be written, in the system's words where it has them.
QString save_graph(const Surface& graph, const QString& path);

} // namespace vibrano
