/*
 * Turns a laid-out Drawing into Qt painting calls on any painter: every line, then every curve as
 * one polyline, then every text. drawing_image runs this on a white RGB32 image whose size is the
 * drawing's rounded up to whole pixels. Pens have flat caps and round joins.
 */
#include "screen/plot_painter.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPolygonF>

#include <cmath>

namespace vibrano {
namespace {

QColor as_qcolor(Rgb c) { return QColor(c.red, c.green, c.blue); }

QPen pen(Rgb colour, double width) {
    QPen p(as_qcolor(colour), width);
    p.setCapStyle(Qt::FlatCap);
    p.setJoinStyle(Qt::RoundJoin);
    return p;
}

void paint_text(QPainter& painter, const TextShape& t) {
    QFont font("sans-serif");
    font.setPixelSize(int(std::lround(t.size)));
    painter.setFont(font);
    painter.setPen(as_qcolor(t.colour));
    const QString text = QString::fromStdString(t.text);
    const double width = QFontMetricsF(font).horizontalAdvance(text);
    // Measures the advance in the chosen font to put the start, centre or end at the point; a
    // 40-pixel text anchored in the middle starts at x-20.
    const double shift =
        t.anchor == TextAnchor::start ? 0 : t.anchor == TextAnchor::middle ? width / 2 : width;
    // Moving and turning happen about the anchor point, so an upright text reads bottom to top
    // around it; save and restore return the painter's transform for the next text.
    painter.save();
    painter.translate(t.at.x, t.at.y);
    if (t.upright) painter.rotate(-90);
    painter.drawText(QPointF(-shift, 0), text);
    painter.restore();
}

} // namespace

void paint_drawing(QPainter& painter, const Drawing& d) {
    painter.setRenderHint(QPainter::Antialiasing);
    for (const LineShape& l : d.lines) {
        painter.setPen(pen(l.colour, l.width));
        painter.drawLine(QPointF(l.from.x, l.from.y), QPointF(l.to.x, l.to.y));
    }
    for (const CurveShape& c : d.curves) {
        QPolygonF points;
        points.reserve(qsizetype(c.points.size()));
        for (const PlotPoint& p : c.points) points << QPointF(p.x, p.y);
        painter.setPen(pen(c.colour, c.width));
        painter.drawPolyline(points);
    }
    for (const TextShape& t : d.texts) paint_text(painter, t);
}

QImage drawing_image(const Drawing& d) {
    QImage image(int(std::ceil(d.width)), int(std::ceil(d.height)), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    paint_drawing(painter, d);
    return image;
}

} // namespace vibrano
