#pragma once
#include "lesson/lesson.h"
#include "model/state.h"

#include <QWidget>

#include <optional>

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
    // `shown`: what a lesson lets students see; a hidden period leaves the
    // summary without it, and no equation.
    explicit ReportWindow(QWidget* owner, Shown shown = {});

    // The report's summary, or its equation, of the state as it is now; each
    // stays until it is shown again, worded anew when the language changes.
    void show_summary(const OscillatorState& state);
    void show_equation(const OscillatorState& state);

protected:
    void changeEvent(QEvent* event) override;

private:
    // Sets the title and the report's texts in the language in use.
    void set_texts();

    QLabel* summary_;  // five lines
    QLabel* equation_; // one line
    // The states the two texts were shown of.
    std::optional<OscillatorState> summary_of_, equation_of_;
    Shown shown_;
};

} // namespace vibrano
