/*
 * show_figure stores the figure and schedules a repaint; each paint fills white and lays the
 * figure out again at the widget's current size.
 */
#include "screen/plot_view.h"

#include "plot/drawing.h"
#include "screen/plot_painter.h"

#include <QPainter>

namespace vibrano {

PlotView::PlotView(QWidget* parent) : QWidget(parent) {
    setMinimumSize(420, 300);
    setAutoFillBackground(false);
}

void PlotView::show_figure(Figure figure) {
    figure_ = std::move(figure);
    update();
}

void PlotView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    paint_drawing(painter, lay_out(figure_, width(), height()));
}

} // namespace vibrano
