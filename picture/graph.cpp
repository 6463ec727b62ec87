#include "picture/graph.h"

#include "files/saved_file.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>

namespace vibrano {

double graph_ordinate(double q, double peak) {
    if (peak == 0) return 0;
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

void plot_iteration(Surface& graph, bool turning, const TracePoints& points) {
    if (turning) mark_turning_point(graph, points.t);
    plot_traces(graph, points);
}

const char* graph_format(const QString& path) {
    const QString ending = QFileInfo(path).suffix().toLower();
    if (ending == "bmp") return "BMP";
    if (ending == "png") return "PNG";
    return nullptr;
}

QString save_graph(const Surface& graph, const QString& path) {
    const char* format = graph_format(path);
    if (!format)
        return QStringLiteral("%1 ends in neither .png nor .bmp, the two kinds of picture a graph "
                              "is saved as")
            .arg(QFileInfo(path).fileName());
    QByteArray picture;
    QBuffer encoder(&picture);
    if (!encoder.open(QIODevice::WriteOnly) || !graph.image().save(&encoder, format))
        return QStringLiteral("the picture could not be encoded as %1").arg(format);
    const std::string reason =
        save_file(QFile::encodeName(path).toStdString(), [&](const FileWriter& write) {
            return write(picture.constData(), std::size_t(picture.size()));
        });
    return QString::fromLocal8Bit(reason);
}

} // namespace vibrano
