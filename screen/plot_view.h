#pragma once
#include "plot/figure.h"

#include <QWidget>

namespace vibrano {

// A figure on the screen, laid out afresh at the view's size.
class PlotView : public QWidget {
    Q_OBJECT
public:
    explicit PlotView(QWidget* parent = nullptr);

    void show_figure(Figure figure);
    const Figure& figure() const { return figure_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Figure figure_;
};

} // namespace vibrano
