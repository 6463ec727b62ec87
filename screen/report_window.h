#pragma once
#include <QLabel>
#include <QWidget>

namespace vibrano {

// The report window: the summary of the oscillation and, without friction,
// its equation. It has no behaviour of its own; the main window fills it.
class ReportWindow : public QWidget {
    Q_OBJECT
public:
    ReportWindow();

    QLabel* Label1; // the summary, five lines
    QLabel* Label2; // the equation
};

} // namespace vibrano
