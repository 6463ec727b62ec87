#pragma once
// What the window's tests share: a fresh, active main window whose runs step
// as fast as they can and whose messages are collected instead of shown, its
// controls found by their names, and the few helpers that read its drawing
// surfaces in user units.
#include "image_view.h"
#include "model_fixtures.h"

#include "model/oscillator.h"
#include "picture/strip.h"
#include "screen/friction_list.h"
#include "screen/main_window.h"
#include "screen/report_window.h"
#include "runs/run_controller.h"
#include "screen/surface_view.h"

#include <QApplication>
#include <QColor>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <memory>
#include <ostream>
#include <string>
#include <utility>

// Readable failures for the Qt values the tests compare.
inline void PrintTo(const QColor& c, std::ostream* os) {
    *os << "(" << c.red() << ", " << c.green() << ", " << c.blue() << ")";
}
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QSize& s, std::ostream* os) { *os << s.width() << " x " << s.height(); }
inline void PrintTo(const QPoint& p, std::ostream* os) {
    *os << "(" << p.x() << ", " << p.y() << ")";
}

namespace vibrano::test {

using fixtures::loaded;
using fixtures::start_texts;
using fixtures::Texts;

const QColor red(255, 0, 0), blue(0, 0, 255), black(0, 0, 0), white(255, 255, 255);
const QColor grey(100, 100, 100);

// The pixel that holds the point (x, y) of a surface's user units.
inline QPoint pixel_at(const Surface& s, double x, double y) {
    const QPointF p = as_qpointf(s.scale().to_pixel(x, y));
    return {int(std::floor(p.x())), int(std::floor(p.y()))};
}
inline QColor colour_at(const Surface& s, double x, double y) {
    return as_qimage(s.image()).pixelColor(pixel_at(s, x, y));
}
inline int count_colour(const QImage& image, const QColor& colour) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) n += image.pixelColor(x, y) == colour;
    return n;
}

// The ball's place on the strip after `steps` iterations of a run of these parameters.
inline double position_after(const Texts& texts, int steps) {
    return strip_position(loaded(texts).ampl, fixtures::sample_after(texts, steps).x);
}

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        WindowSettings settings;
        settings.runs.clock = std::nullopt;
        settings.runs.after_iteration = [this](long long n) {
            if (on_iteration) on_iteration(int(n));
        };
        settings.tell_user = [this](const QString& text) { told << text; };
        adjust(settings);
        form = std::make_unique<MainWindow>(std::move(settings));
        find_controls();
        form->show();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }

    void TearDown() override {
        form.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // A test's own changes to the window's settings.
    virtual void adjust(WindowSettings&) {}

    template <class Control> Control* find(const char* name) const {
        auto* control = form->findChild<Control*>(name);
        EXPECT_NE(control, nullptr) << "no control named " << name;
        return control;
    }

    void click(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

    // Presses RUN and, from the end of iteration `iterations`, STOP. `during`
    // sees every iteration first. A run that does not end soon after STOP
    // fails the test instead of hanging it.
    void run_for(int iterations, const std::function<void(int)>& during = {}) {
        on_iteration = [this, iterations, during](int n) {
            if (during) during(n);
            if (n == iterations) click(stop_button);
            if (n == iterations + 100) {
                ADD_FAILURE() << "the run went on after STOP";
                click(stop_button);
            }
        };
        click(run_button);
        on_iteration = nullptr;
        EXPECT_FALSE(form->runs().running());
    }

    void set_fields(const Texts& texts) {
        for (std::size_t i = 0; i < 4; ++i) fields[i]->setText(QString::fromStdString(texts[i]));
    }

    // The text of a label of the open report window: "summary" or "equation".
    QString report_text(const char* label) const {
        return form->report_window()->findChild<QLabel*>(label)->text();
    }

    Surface& strip() { return strip_view->surface(); }
    Surface& graph() { return graph_view->surface(); }
    QWidget* focus() const { return QApplication::focusWidget(); }

    // The strip as the window draws it with the ball at px (strip units), on a
    // surface of its own.
    QImage strip_with_ball_at(double px) {
        Surface s(pixel_size(size_of(strip().image())),
                  as_colour(form->palette().color(QPalette::Button)));
        set_strip_scale(s);
        draw_strip(s, px, 0);
        return as_qimage(s.image());
    }

    std::unique_ptr<MainWindow> form;
    QStringList told;
    // Called after every iteration of a run with its number, from 1.
    std::function<void(int)> on_iteration;

    QPushButton *run_button, *stop_button, *reset_button, *quit_button, *save_button,
        *report_button;
    std::array<QLineEdit*, 4> fields; // mass, k, xo, vo
    FrictionList* friction_list;
    QLabel *x_caption, *v_caption, *accel_caption;
    QLabel *x_value, *v_value, *accel_value, *time_value;
    SurfaceView *strip_view, *graph_view;

private:
    // Points each member at the control named in its pair.
    template <class Control>
    void find_all(std::initializer_list<std::pair<Control**, const char*>> controls) {
        for (auto [control, name] : controls) *control = find<Control>(name);
    }

    // Each control by its object name, which is its role.
    void find_controls() {
        find_all<QPushButton>({{&run_button, "run_button"},
                               {&stop_button, "stop_button"},
                               {&reset_button, "reset_button"},
                               {&quit_button, "quit_button"},
                               {&save_button, "save_button"},
                               {&report_button, "report_button"}});
        find_all<QLineEdit>({{&fields[0], "mass_field"},
                             {&fields[1], "stiffness_field"},
                             {&fields[2], "displacement_field"},
                             {&fields[3], "velocity_field"}});
        find_all<FrictionList>({{&friction_list, "friction_list"}});
        find_all<QLabel>({{&x_caption, "x_caption"},
                          {&v_caption, "v_caption"},
                          {&accel_caption, "accel_caption"},
                          {&x_value, "x_value"},
                          {&v_value, "v_value"},
                          {&accel_value, "accel_value"},
                          {&time_value, "time_value"}});
        find_all<SurfaceView>({{&strip_view, "strip"}, {&graph_view, "graph"}});
    }
};

} // namespace vibrano::test
