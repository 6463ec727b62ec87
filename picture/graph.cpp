/*
 * Draws the time graph on a Surface and saves it as a picture file. draw_time_axis sets the
 * surface's scale before drawing the axis; the mark and plot functions then draw in seconds and
 * graph units, which graph_ordinate supplies. save_graph picks the format by the name's ending and
 * encodes the whole image in memory before save_file writes anything.
 */
#include "picture/graph.h"

#include "files/saved_file.h"
#include "picture/bmp_file.h"
#include "picture/png_file.h"

#include <algorithm>
#include <cctype>
#include <optional>

namespace vibrano {
namespace {

// The last part of a path: what follows the last separator.
std::string file_name(const std::string& path) {
    // Both separators are searched, so a path with either kind works; with none, the whole path is
    // the name.
    const std::size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool ends_in(const std::string& name, const std::string& ending) {
    if (name.size() < ending.size()) return false;
    // Only the tail is lowered, so "Graph.BMP" matches ".bmp"; the ending must be given in lower
    // case.
    std::string tail = name.substr(name.size() - ending.size());
    std::transform(tail.begin(), tail.end(), tail.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return tail == ending;
}

} // namespace

double graph_ordinate(double q, double peak) {
    // Guards the division below, which would give an infinity or NaN.
    if (peak == 0) return 0;
    // For example, q 2 with peak 4 gives 250, half way to the edge.
    return q * 500 / peak;
}

void draw_time_axis(Surface& graph, double span) {
    graph.set_scale(0, 500, span, -500);
    graph.line(0, 0, span, 0, graph_colour::axis);
}

void clear_graph(Surface& graph) { graph.clear(); }

void mark_turning_point(Surface& graph, double t) {
    graph.line(t, -500, t, 500, graph_colour::axis);
}

void plot_point(Surface& graph, double t, double y, Colour colour) { graph.point(t, y, colour); }

void plot_traces(Surface& graph, const TracePoints& points) {
    plot_point(graph, points.t, points.x, graph_colour::x);
    plot_point(graph, points.t, points.v, graph_colour::v);
    plot_point(graph, points.t, points.accel, graph_colour::a);
}

// The mark goes first so that the trace points are drawn over it.
void plot_iteration(Surface& graph, bool turning, const TracePoints& points) {
    if (turning) mark_turning_point(graph, points.t);
    plot_traces(graph, points);
}

const char* graph_format(const std::string& path) {
    const std::string name = file_name(path);
    if (ends_in(name, ".bmp")) return "BMP";
    if (ends_in(name, ".png")) return "PNG";
    return nullptr;
}

std::string save_graph(const Surface& graph, const std::string& path, Resolution resolution) {
    const char* format = graph_format(path);
    // Fails before any encoding; the message is the returned error.
    if (!format)
        return file_name(path) +
               " ends in neither .png nor .bmp, the two kinds of picture a graph is saved as";
    // bmp_file's string always fills the optional, so an empty one can only come from png_file.
    const std::optional<std::string> picture = std::string(format) == "BMP"
                                                   ? bmp_file(graph.image(), resolution)
                                                   : png_file(graph.image(), resolution);
    if (!picture) return std::string("the picture could not be encoded as ") + format;
    // The encoded bytes go out in one write; save_file's result is returned as it is.
    return save_file(path, [&](const FileWriter& write) {
        return write(picture->data(), picture->size());
    });
}

} // namespace vibrano
