#pragma once
#include <QWidget>

class QLabel;

namespace vibrano {

// The report window: the summary of the oscillation and, without friction,
// its equation. It has no behaviour of its own; the main window fills it.
// Its two labels are named "summary" and "equation".
// A window of its own, with a title bar and its buttons, owned by the main
// window: the desktop keeps it above its owner, which covers the screen and
// has no title bar to be brought back by. It is not modal.
class ReportWindow : public QWidget {
    Q_OBJECT
public:
    explicit ReportWindow(QWidget* owner);

    void show_summary(const QString& text);
    void show_equation(const QString& text);

private:
    QLabel* summary_;  // five lines
    QLabel* equation_; // one line
};

} // namespace vibrano
