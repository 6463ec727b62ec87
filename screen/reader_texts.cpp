#include "screen/reader_texts.h"

#include "model/number_text.h"
#include "model/parameters.h"
#include "runs/run_controller.h"
#include "screen/accessible_texts.h"
#include "screen/surface_view.h"
#include "screen/toolkit.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace vibrano {
namespace {

// The strip moves, the graph plots: roles a reader names as such, where a
// plain widget would be an anonymous pane. A picture has no parts to visit
// (its focus frame is only drawn).
class SurfaceInterface : public QAccessibleWidget {
public:
    using QAccessibleWidget::QAccessibleWidget;
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
};

QAccessibleInterface* surface_interface(const QString& key, QObject* object) {
    if (key != QLatin1String(SurfaceView::staticMetaObject.className())) return nullptr;
    auto* view = static_cast<QWidget*>(object);
    return new SurfaceInterface(view, view->objectName() == QLatin1String("strip")
                                          ? QAccessible::Animation
                                          : QAccessible::Chart);
}

template <class Control> Control* control(QWidget& window, const char* name) {
    auto* found = window.findChild<Control*>(name);
    Q_ASSERT(found);
    return found;
}

} // namespace

ReaderTexts::ReaderTexts(QWidget& window, const OscillatorState& state, const RunController& runs)
    : state_(state), runs_(runs), x_value_(control<QLabel>(window, "x_value")),
      v_value_(control<QLabel>(window, "v_value")),
      accel_value_(control<QLabel>(window, "accel_value")),
      time_value_(control<QLabel>(window, "time_value")),
      strip_(control<SurfaceView>(window, "strip")), graph_(control<SurfaceView>(window, "graph")) {
    static const bool installed = [] {
        QAccessible::installFactory(surface_interface);
        return true;
    }();
    (void)installed;
    set_texts();
}

void ReaderTexts::set_texts() {
    QWidget& window = *x_value_->window();
    accessible::name_controls(window, accessible::main_window_texts());
    // The list's edit box and the frames that hold the controls, which have
    // no object names of their own.
    auto* friction = control<QComboBox>(window, "friction_list");
    if (QLineEdit* edit = friction->lineEdit()) {
        edit->setAccessibleName(friction->accessibleName());
        edit->setAccessibleDescription(friction->accessibleDescription());
    }
    const accessible::FrameNames frames = accessible::frame_names();
    control<QWidget>(window, "panel")->setAccessibleName(frames.panel);
    x_value_->parentWidget()->setAccessibleName(frames.controls);
    control<QWidget>(window, "run_button")->parentWidget()->setAccessibleName(frames.buttons);
    // A label with a name of its own sends nothing when its text changes:
    // the values are named from the start, so a run's steps stay silent.
    refresh();
}

void ReaderTexts::refresh() {
    using accessible::Quantity;
    // The values are emptied by RESET and by a RUN that starts: shown, they
    // are the latest run's, where it stopped.
    std::optional<RunPeaks> run;
    if (!x_value_->text().isEmpty()) run = run_peaks(runs_.record());
    const QString time =
        run ? toolkit::fixed_number(run->last.t) : QString();
    x_value_->setAccessibleName(accessible::value_name(Quantity::x, x_value_->text()));
    v_value_->setAccessibleName(accessible::value_name(Quantity::v, v_value_->text()));
    accel_value_->setAccessibleName(accessible::value_name(Quantity::accel, accel_value_->text()));
    time_value_->setAccessibleName(accessible::value_name(Quantity::t, time));

    // Before the first RESET or RUN the strip is blank; after RESET its ball is at xo.
    std::optional<double> ball;
    if (run)
        ball = run->last.x;
    else if (state_.mass != 0)
        ball = double(state_.xo);
    strip_->setAccessibleDescription(accessible::strip_description(ball));
    // Until the first RESET or RUN the graph shows the axis of the load's 20 s.
    std::optional<double> span;
    if (run)
        span = graph_span(runs_.record().start_state());
    else if (state_.mass == 0)
        span = double(state_.ampl);
    graph_->setAccessibleDescription(accessible::graph_description(span, run));
}

} // namespace vibrano
