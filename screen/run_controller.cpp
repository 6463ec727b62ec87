#include "screen/run_controller.h"

#include "model/oscillator.h"
#include "screen/friction_selector.h"
#include "screen/graph.h"
#include "screen/main_window.h"
#include "screen/run_clock.h"
#include "screen/strip.h"
#include "screen/surface_view.h"
#include "screen/toolkit.h"

namespace vibrano {
namespace {

QString one_decimal(double value) {
    return QString::fromStdString(format_fixed(value, Pattern::OneDecimal));
}

} // namespace

RunController::RunController(Form1& form) : f(form) {
    QObject::connect(f.cdRun, &QPushButton::clicked, [this] { run_clicked(); });
    QObject::connect(f.cdStop, &QPushButton::clicked, [this] { stop_clicked(); });
    QObject::connect(f.cdReset, &QPushButton::clicked, [this] { reset_clicked(); });
}

std::optional<QString> RunController::setup() {
    // Parameters are read first, so that refused ones leave everything as it was.
    if (auto error = load_parameters(f.state, f.parameter_texts()))
        return QString::fromStdString(error->message);
    for (QLabel* value : {f.Label5, f.Label7, f.Label9, f.Label11}) value->clear();
    draw_strip(f.Picture1->surface(), strip_position(f.state, f.state.xo), f.state.yo);
    clear_graph(f.Picture2->surface());
    return std::nullopt;
}

void RunController::reset_clicked() {
    if (auto error = setup()) {
        f.tell_user(*error);
        return;
    }
    f.cdSave->setEnabled(false);
    f.cdReport->setEnabled(false);
}

void RunController::stop_clicked() {
    f.state.stopped = true;
    for (QPushButton* b : {f.cdReset, f.cdRun, f.cdQuit, f.cdSave, f.cdReport}) b->setEnabled(true);
    f.cdReset->setFocus();
}

void RunController::run_clicked() {
    f.cdStop->setEnabled(true);
    f.cdStop->setFocus();
    f.cdStop->repaint();
    for (QPushButton* b : {f.cdReset, f.cdQuit, f.cdSave, f.cdReport}) b->setEnabled(false);
    if (auto error = setup()) {
        // A run that cannot start leaves the window as STOP would.
        stop_clicked();
        f.tell_user(*error);
        return;
    }
    f.state.stopped = false;
    Run run(f.state);
    f.Label4->setText("x [m]");
    f.Label6->setText("v [m/s]");
    f.Label8->setText("acc [m/s^2]");
    draw_time_axis(f.Picture2->surface(), run.span());
    loop(run);
}

void RunController::loop(Run& run) {
    ++depth_;
    RunClock clock;
    Surface& strip = f.Picture1->surface();
    Surface& graph = f.Picture2->surface();
    for (long long n = 1;; ++n) {
        toolkit::yield();
        if (real_time) clock.keep_pace(run.time() + Run::dt);
        const std::optional<double> position = run.move(f.state, f.Combo1->ListIndex());
        if (!position) {
            stop_clicked();
            f.tell_user("The run has stopped: " +
                        QString::fromStdString(motion_lost_text(run.time())));
            break;
        }
        strip.redraw_later([px = *position](Surface& s) { draw_strip(s, px, 0); });
        if (f.state.stopped) break;

        const RunSample s = run.advance(f.state);
        if (s.turning) mark_turning_point(graph, s.t);
        plot_point(graph, s.t, s.x_ordinate, graph_colour::x);
        plot_point(graph, s.t, s.v_ordinate, graph_colour::v);
        plot_point(graph, s.t, s.a_ordinate, graph_colour::a);
        f.Label7->setText(one_decimal(s.v));
        f.Label9->setText(one_decimal(s.accel));
        f.Label5->setText(one_decimal(s.x));
        f.Label11->setText("t [s]  " + one_decimal(s.t));
        if (after_iteration) after_iteration(n);
    }
    --depth_;
}

} // namespace vibrano
