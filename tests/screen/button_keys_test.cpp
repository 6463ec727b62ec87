// The six buttons' keys: each presses its button wherever the focus is in
// the window, as a click does, and does nothing while the button is disabled;
// its tooltip names it.
#include "window_test.h"

#include <QSignalSpy>

#include <map>
#include <vector>

namespace vibrano::test {
namespace {

// The buttons' keys, pressed wherever the focus is, with the button enabled or not.
class ButtonKeys : public WindowTest {
protected:
    void press(const QKeySequence& key) {
        QTest::keyClick(focus(), Qt::Key(key[0].key()), key[0].keyboardModifiers());
    }
    void SetUp() override {
        WindowTest::SetUp();
        // QUIT's key is tried without ending the tests.
        QObject::disconnect(quit_button, &QPushButton::clicked, form.get(), nullptr);
    }
};

struct KeyCase {
    const char* button;
    std::vector<QKeySequence> keys;
};

const KeyCase key_cases[] = {
    {"reset_button", {QKeySequence("Ctrl+N")}},
    {"stop_button", {QKeySequence("Esc"), QKeySequence("Ctrl+.")}},
    {"quit_button", {QKeySequence("Ctrl+Q")}},
    {"save_button", {QKeySequence("Ctrl+S")}},
    {"report_button", {QKeySequence("Ctrl+I")}},
};

TEST_F(ButtonKeys, PressTheirButtonWhileItIsEnabled) {
    // SAVE writes into the working folder: the test's own, for this.
    QObject::disconnect(save_button, &QPushButton::clicked, form.get(), nullptr);
    for (const KeyCase& c : key_cases) {
        auto* button = find<QPushButton>(c.button);
        QSignalSpy clicks(button, &QPushButton::clicked);
        for (const QKeySequence& key : c.keys) {
            for (QWidget* where :
                 {static_cast<QWidget*>(fields[0]), static_cast<QWidget*>(graph_view)}) {
                where->setFocus();
                press(key);
                // REPORT's window takes the keys while it is in front.
                if (form->report_window()) form->report_window()->close();
                form->activateWindow();
                ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
            }
            EXPECT_TRUE(button->toolTip().contains(key.toString(QKeySequence::NativeText)))
                << c.button;
        }
        EXPECT_EQ(clicks.count(), int(2 * c.keys.size())) << c.button;
    }
}

TEST_F(ButtonKeys, RunAndStopARun) {
    for (const QKeySequence& run : {QKeySequence("F5"), QKeySequence("Ctrl+R")}) {
        int iterations = 0;
        on_iteration = [&](int n) {
            iterations = n;
            if (n == 30) press(QKeySequence("Esc"));
        };
        fields[0]->setFocus();
        press(run);
        on_iteration = nullptr;
        EXPECT_EQ(iterations, 30) << run.toString().toStdString();
        EXPECT_FALSE(form->runs().running());
        EXPECT_TRUE(run_button->toolTip().contains(run.toString(QKeySequence::NativeText)));
    }
}

TEST_F(ButtonKeys, DoNothingWhileTheirButtonIsDisabled) {
    std::map<std::string, int> clicked;
    run_for(20, [&](int n) {
        if (n != 5) return;
        // During a run RESET, QUIT, SAVE and REPORT are off.
        for (const KeyCase& c : key_cases) {
            if (std::string(c.button) == "stop_button") continue;
            auto* button = find<QPushButton>(c.button);
            ASSERT_FALSE(button->isEnabled()) << c.button;
            QSignalSpy clicks(button, &QPushButton::clicked);
            for (const QKeySequence& key : c.keys) press(key);
            clicked[c.button] = int(clicks.count());
        }
    });
    for (const auto& [button, count] : clicked) EXPECT_EQ(count, 0) << button;
    EXPECT_EQ(clicked.size(), 4u);
    // After RESET, SAVE and REPORT stay off until STOP.
    click(reset_button);
    QSignalSpy report_clicks(report_button, &QPushButton::clicked);
    press(QKeySequence("Ctrl+I"));
    EXPECT_EQ(report_clicks.count(), 0);
    EXPECT_EQ(form->report_window(), nullptr);
}

} // namespace
} // namespace vibrano::test
