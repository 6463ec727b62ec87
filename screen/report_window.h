#pragma once
#include <QWidget>

class QLabel;

namespace vibrano {

// The report window: the summary of the oscillation and, without friction,
// its equation. It has no behaviour of its own; the main window fills it.
// Its two labels are named "summary" and "equation".
class ReportWindow : public QWidget {
    Q_OBJECT
public:
    ReportWindow();

    void show_summary(const QString& text);
    void show_equation(const QString& text);

private:
    QLabel* summary_;  // five lines
    QLabel* equation_; // one line
};

} // namespace vibrano
