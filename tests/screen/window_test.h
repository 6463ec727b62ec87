#pragma once
// What the window's tests share: a fresh, active main window whose runs step
// as fast as they can and whose messages are collected instead of shown, and
// the few helpers that read its drawing surfaces in user units.
#include "model/oscillator.h"
#include "screen/main_window.h"
#include "screen/run_controller.h"
#include "screen/strip.h"
#include "screen/surface_view.h"

#include <QApplication>
#include <QColor>
#include <QImage>
#include <QStringList>
#include <QTest>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <ostream>
#include <string>

// Readable failures for the Qt values the tests compare.
inline void PrintTo(const QColor& c, std::ostream* os) {
    *os << "(" << c.red() << ", " << c.green() << ", " << c.blue() << ")";
}
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QSize& s, std::ostream* os) { *os << s.width() << " x " << s.height(); }
inline void PrintTo(const QPoint& p, std::ostream* os) { *os << "(" << p.x() << ", " << p.y() << ")"; }

namespace vibrano::test {

using Texts = std::array<std::string, 4>;
inline const Texts start_texts{"5", "3", "1", "0"}; // the fields as the window opens

const QColor red(255, 0, 0), blue(0, 0, 255), black(0, 0, 0), white(255, 255, 255);
const QColor grey(100, 100, 100);

// The pixel that holds the point (x, y) of a surface's user units.
inline QPoint pixel_at(const Surface& s, double x, double y) {
    const QPointF p = s.scale().to_pixel(x, y);
    return {int(std::floor(p.x())), int(std::floor(p.y()))};
}
inline QColor colour_at(const Surface& s, double x, double y) {
    return s.image().pixelColor(pixel_at(s, x, y));
}
inline int count_colour(const QImage& image, const QColor& colour) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) n += image.pixelColor(x, y) == colour;
    return n;
}

// The parameters loaded as the window loads them, without a window.
inline OscillatorState loaded(const Texts& texts) {
    OscillatorState s;
    s.half = 372;
    EXPECT_FALSE(load_parameters(s, texts).has_value());
    return s;
}

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        form = std::make_unique<Form1>();
        form->tell_user = [this](const QString& text) { told << text; };
        form->runs().real_time = false;
        form->show();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }

    void TearDown() override {
        form.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void click(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

    // Presses RUN and, from the end of iteration `iterations`, STOP. `during`
    // sees every iteration first. A run that does not end soon after STOP
    // fails the test instead of hanging it.
    void run_for(int iterations, const std::function<void(int)>& during = {}) {
        form->runs().after_iteration = [this, iterations, during](int n) {
            if (during) during(n);
            if (n == iterations) click(form->cdStop);
            if (n == iterations + 100) {
                ADD_FAILURE() << "the run went on after STOP";
                form->state.stopped = true;
            }
        };
        click(form->cdRun);
        form->runs().after_iteration = nullptr;
        EXPECT_FALSE(form->runs().running());
    }

    void set_fields(const Texts& texts) {
        for (int i = 0; i < 4; ++i) form->Text1[i]->setText(QString::fromStdString(texts[i]));
    }

    Surface& strip() { return form->Picture1->surface(); }
    Surface& graph() { return form->Picture2->surface(); }
    QWidget* focus() const { return QApplication::focusWidget(); }

    // The strip as the window draws it with the ball at px (strip units), on a
    // surface of its own.
    QImage strip_with_ball_at(double px) {
        Surface s(strip().image().size(), form->palette().color(QPalette::Button));
        set_strip_scale(s, 372);
        draw_strip(s, px, 0);
        return s.image();
    }

    std::unique_ptr<Form1> form;
    QStringList told;
};

} // namespace vibrano::test
