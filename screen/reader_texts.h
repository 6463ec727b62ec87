#pragma once

class QLabel;
class QWidget;

namespace vibrano {

class RunController;
class SurfaceView;
struct OscillatorState;

// What a screen reader is told of the main window: every control's name and
// description, and the strip's, the graph's and the live values' texts, which
// change only when a press leaves no run going (STOP, RESET, a RUN refused),
// never during a run: each change sends the event a reader listens to, and a
// run of thousands of steps would flood it. The strip is a reader's
// animation, the graph its chart.
class ReaderTexts {
public:
    ReaderTexts(QWidget& window, const OscillatorState& state, const RunController& runs);

    // Every control's name and description in the window's language, and the
    // texts of refresh.
    void set_texts();
    // The texts of the values, the strip and the graph as they are shown now.
    void refresh();

private:
    const OscillatorState& state_;
    const RunController& runs_;
    QLabel *x_value_, *v_value_, *accel_value_, *time_value_;
    SurfaceView *strip_, *graph_;
};

} // namespace vibrano
