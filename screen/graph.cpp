/*
 * Draws the time graph onto a Surface in graph units and writes it out as a bitmap. draw_time_axis
 * sets the scale that every later line and point uses, so it must run before any plotting.
 * clear_graph removes the axis along with the traces.
 */
#include "screen/graph.h"

#include <QBuffer>
#include <QSaveFile>

#include <cerrno>
#include <cstring>

namespace vibrano {

double graph_ordinate(double q, double peak) {
    if (peak == 0) return 0;
    // For example, q 0.02 with peak 0.04 gives 250, half way to the top edge.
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

void plot_point(Surface& graph, double t, double y, QColor colour) { graph.point(t, y, colour); }

void plot_traces(Surface& graph, const TracePoints& points) {
    plot_point(graph, points.t, points.x, graph_colour::x);
    plot_point(graph, points.t, points.v, graph_colour::v);
    plot_point(graph, points.t, points.accel, graph_colour::a);
}

QString save_graph(const Surface& graph, const QString& path) {
    QByteArray bitmap;
    QBuffer encoder(&bitmap);
    if (!encoder.open(QIODevice::WriteOnly) || !graph.image().save(&encoder, "BMP"))
        return QStringLiteral("the image could not be encoded as a bitmap");

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return file.errorString();
    // errno is reset first, so a value left over from an earlier call is not reported as this
    // write's reason.
    errno = 0;
    if (file.write(bitmap) != bitmap.size()) {
        // Qt names no reason for a write that stopped part way (a full disk,
        // a file size limit); the system's error number still does.
        if (errno != 0) return QString::fromLocal8Bit(std::strerror(errno));
        return file.errorString();
    }
    // Only commit replaces the file at path. On every earlier return, the uncommitted QSaveFile is
    // discarded and any old file stays as it was.
    if (!file.commit()) return file.errorString();
    return {};
}

} // namespace vibrano
