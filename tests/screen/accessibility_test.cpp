// What a screen reader and a keyboard user get of the window: every control
// named and described, the values, the strip and the graph told when a run
// stops and never during it, the six buttons' keys (only while a button is
// enabled), the focus drawn on the strip and the graph when the keyboard puts
// it there, and the high-contrast colours.
#include "window_test.h"

#include "picture/contrast.h"
#include "screen/lab_window.h"

#include <QAccessible>
#include <QSignalSpy>
#include <QTabWidget>

#include <map>
#include <vector>

namespace vibrano::test {
namespace {

QAccessibleInterface* reader_view(QObject* control) {
    return QAccessible::queryAccessibleInterface(control);
}
QString reader_name(QObject* control) { return reader_view(control)->text(QAccessible::Name); }
QString reader_description(QObject* control) {
    return reader_view(control)->text(QAccessible::Description);
}

using AccessibilityWindow = WindowTest;

TEST_F(AccessibilityWindow, NamesAndDescribesEveryControl) {
    struct Expected {
        QWidget* control;
        QString name;
        QAccessible::Role role;
    };
    const Expected expected[] = {
        {fields[0], "Mass, in kilograms", QAccessible::EditableText},
        {fields[1], "Spring constant k, in newtons per metre", QAccessible::EditableText},
        {fields[2], "Initial displacement xo, in metres", QAccessible::EditableText},
        {fields[3], "Initial velocity vo, in metres per second", QAccessible::EditableText},
        {x_value, "x, no value", QAccessible::StaticText},
        {time_value, "t, no value", QAccessible::StaticText},
        {strip_view, "Strip: the mass on its track", QAccessible::Animation},
        {graph_view, "Graph of x, v and acceleration against time", QAccessible::Chart},
        {run_button, "RUN", QAccessible::Button},
        {report_button, "REPORT", QAccessible::Button},
    };
    for (const Expected& e : expected) {
        SCOPED_TRACE(e.control->objectName().toStdString());
        EXPECT_EQ(reader_name(e.control), e.name);
        EXPECT_EQ(reader_view(e.control)->role(), e.role);
    }
    // Whatever takes the focus or shows a text has a name and a description.
    for (QWidget* w : form->findChildren<QWidget*>()) {
        const bool shown_text = qobject_cast<QLabel*>(w) != nullptr;
        if (w->focusPolicy() == Qt::NoFocus && !shown_text) continue;
        if (w->window() != form.get() || friction_list->isAncestorOf(w))
            continue; // the list's own edit box and its pop-up
        SCOPED_TRACE(w->objectName().toStdString() + " " + w->metaObject()->className());
        EXPECT_FALSE(reader_name(w).isEmpty());
        EXPECT_FALSE(reader_description(w).isEmpty());
    }
    // A list's name on this desktop is what it shows; its description says what it is.
    EXPECT_EQ(reader_view(friction_list)->role(), QAccessible::ComboBox);
    EXPECT_TRUE(reader_description(friction_list).startsWith("Friction"));
    EXPECT_EQ(reader_description(strip_view), "No ball yet: RESET or RUN puts it on the track");
    EXPECT_TRUE(reader_description(graph_view)
                    .startsWith("Empty but for its time axis, from 0 to 20.0 seconds"));
}

TEST_F(AccessibilityWindow, ReportAndLabViewAreNamedToo) {
    click(report_button);
    ReportWindow* report = form->report_window();
    auto* summary = report->findChild<QLabel*>("summary");
    // A label's name is its text: the reader reads the report as it is shown.
    EXPECT_EQ(reader_name(summary), summary->text());
    EXPECT_FALSE(summary->text().isEmpty());
    EXPECT_FALSE(reader_description(summary).isEmpty());
    EXPECT_FALSE(reader_description(report->findChild<QLabel*>("equation")).isEmpty());

    run_for(50);
    form->open_lab_view();
    LabWindow* lab = form->lab_window();
    for (const char* name : {"lab_pages", "motion_plot", "energy_plot", "phase_plot", "exact_plot",
                             "copy_button", "numbers_table", "copy_numbers_button"}) {
        SCOPED_TRACE(name);
        auto* control = lab->findChild<QWidget*>(name);
        ASSERT_NE(control, nullptr);
        EXPECT_FALSE(reader_name(control).isEmpty());
        EXPECT_FALSE(reader_description(control).isEmpty());
    }
}

TEST_F(AccessibilityWindow, TellsWhereTheRunStopped) {
    // 5 kg on 3 N/m from 1 m, stopped after 1 s: x = cos(0.7746) = 0.71 m,
    // a = -0.6 x, v = -0.7746 sin(0.7746) = -0.54 m/s.
    run_for(500);
    EXPECT_EQ(reader_name(x_value), "x, 0.7 metres");
    EXPECT_EQ(reader_name(v_value), "v, -0.5 metres per second");
    EXPECT_EQ(reader_name(accel_value), "acceleration, -0.4 metres per second squared");
    EXPECT_EQ(reader_name(time_value), "t, 1.0 seconds");
    EXPECT_EQ(reader_description(strip_view), "The ball is 0.7 metres right of the middle");
    const QString graph_text = reader_description(graph_view);
    EXPECT_TRUE(graph_text.contains("from 0 to 48.0 seconds; the run went to 1.0 seconds"))
        << graph_text.toStdString();
    EXPECT_TRUE(graph_text.contains("Largest x: 1.00 metres at 0.00 seconds."));
    EXPECT_TRUE(graph_text.contains("Largest v: 0.00 metres per second at 0.00 seconds."));
    // The acceleration -0.6 x grows as x falls: largest at the stop.
    EXPECT_TRUE(graph_text.contains("Largest acceleration: -0.43 metres per second squared at "
                                    "1.00 seconds."))
        << graph_text.toStdString();

    // RESET empties the values and the graph, and puts the ball at xo.
    fields[2]->setText("-0.5");
    click(reset_button);
    EXPECT_EQ(reader_name(x_value), "x, no value");
    EXPECT_EQ(reader_description(strip_view), "The ball is 0.5 metres left of the middle");
    EXPECT_TRUE(reader_description(graph_view).startsWith("Empty: RUN"));
}

// What the reader is told of the values, the strip and the graph.
std::vector<QString> reader_texts(const std::vector<QWidget*>& shown) {
    std::vector<QString> texts;
    for (QWidget* w : shown) texts.push_back(reader_name(w) + " / " + reader_description(w));
    return texts;
}

TEST_F(AccessibilityWindow, AnnouncesTheResultsAtTheStopOnly) {
    // A reader hears of a text that changes (the toolkit sends the event it
    // listens to then): the texts stay as they were through the run's steps,
    // while the labels' own texts change, and change at the stop.
    const std::vector<QWidget*> shown = {x_value,    v_value,    accel_value,
                                         time_value, strip_view, graph_view};
    const std::vector<QString> before = reader_texts(shown);
    int steps_told = 0;
    QString last_shown;
    run_for(200, [&](int) {
        steps_told += reader_texts(shown) != before;
        last_shown = x_value->text();
    });
    EXPECT_EQ(steps_told, 0) << "the reader was told of a run's steps";
    EXPECT_FALSE(last_shown.isEmpty());
    const std::vector<QString> after = reader_texts(shown);
    for (std::size_t i = 0; i < shown.size(); ++i)
        EXPECT_NE(after[i], before[i]) << shown[i]->objectName().toStdString();
    // A label with a name of its own sends no event of its text: the values always have one.
    for (QWidget* value : {x_value, v_value, accel_value, time_value})
        EXPECT_FALSE(value->accessibleName().isEmpty());
}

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

TEST_F(AccessibilityWindow, StripAndGraphShowTheFocusTheKeyboardGives) {
    QWidget* strip_frame = strip_view->findChild<QWidget*>("focus_frame");
    QWidget* graph_frame = graph_view->findChild<QWidget*>("focus_frame");
    ASSERT_NE(strip_frame, nullptr);
    // A click gives the focus and keeps the look.
    QTest::mouseClick(strip_view, Qt::LeftButton);
    ASSERT_EQ(focus(), strip_view);
    EXPECT_FALSE(strip_frame->isVisible());
    // Tab from the strip goes to QUIT, then to the graph: framed.
    QTest::keyClick(focus(), Qt::Key_Tab);
    EXPECT_EQ(focus(), quit_button);
    QTest::keyClick(focus(), Qt::Key_Tab);
    ASSERT_EQ(focus(), graph_view);
    EXPECT_TRUE(graph_frame->isVisible());
    EXPECT_EQ(graph_frame->geometry(), graph_view->rect());
    QTest::keyClick(focus(), Qt::Key_Backtab);
    QTest::keyClick(focus(), Qt::Key_Backtab);
    EXPECT_EQ(focus(), strip_view);
    EXPECT_TRUE(strip_frame->isVisible());
    EXPECT_FALSE(graph_frame->isVisible());
}

// The colours of each text and its background, and of the focus outline.
struct ColourPair {
    std::string what;
    QColor text, background;
    double needed; // 4.5 for text, 3 for a focus indicator
};

std::vector<ColourPair> colour_pairs(MainWindow& form) {
    auto text_of = [&](const char* name) {
        auto* w = form.findChild<QWidget*>(name);
        return w->palette().color(w->foregroundRole());
    };
    auto background_of = [&](const char* name) {
        // The labels of the control panel show the panel's pink behind them.
        auto* w = form.findChild<QWidget*>(name)->parentWidget();
        return w->palette().color(QPalette::Window);
    };
    const QPalette buttons = form.findChild<QPushButton*>("run_button")->palette();
    const QPalette fields = form.findChild<QLineEdit*>("mass_field")->palette();
    std::vector<ColourPair> pairs = {
        {"title", text_of("title"), form.palette().color(QPalette::Window), 4.5},
        {"mass caption", text_of("mass_caption"), background_of("mass_caption"), 4.5},
        {"x caption", text_of("x_caption"), background_of("x_caption"), 4.5},
        {"v caption", text_of("v_caption"), background_of("v_caption"), 4.5},
        {"acc caption", text_of("accel_caption"), background_of("accel_caption"), 4.5},
        {"x value", text_of("x_value"), background_of("x_value"), 4.5},
        {"button", buttons.color(QPalette::ButtonText), buttons.color(QPalette::Button), 4.5},
        {"disabled button", buttons.color(QPalette::Disabled, QPalette::ButtonText),
         buttons.color(QPalette::Disabled, QPalette::Button), 4.5},
        {"field", fields.color(QPalette::Text), fields.color(QPalette::Base), 4.5},
        {"selected text", fields.color(QPalette::HighlightedText),
         fields.color(QPalette::Highlight), 4.5},
        // The style's focus outline: the highlight, darkened.
        {"focus outline", buttons.color(QPalette::Highlight).darker(125),
         buttons.color(QPalette::Button), 3},
    };
    return pairs;
}

double ratio(const ColourPair& pair) {
    return contrast_ratio(picture_colour(pair.text), picture_colour(pair.background));
}

class HighContrastWindow : public WindowTest {
protected:
    void adjust(WindowSettings& settings) override {
        saved_ = QApplication::palette();
        settings.high_contrast = true;
    }
    void TearDown() override {
        WindowTest::TearDown();
        QApplication::setPalette(saved_);
    }
    QPalette saved_;
};

TEST_F(HighContrastWindow, MeetsTheGuidelinesForEveryPair) {
    for (const ColourPair& pair : colour_pairs(*form))
        EXPECT_GE(ratio(pair), pair.needed) << pair.what;
    // The REPORT window takes the program's palette: its text on its face.
    click(report_button);
    const QPalette report = form->report_window()->findChild<QLabel*>("summary")->palette();
    EXPECT_GE(contrast_ratio(picture_colour(report.color(QPalette::WindowText)),
                             picture_colour(report.color(QPalette::Window))),
              4.5);
    // The traces keep their colours' meaning: x still red, v still blue.
    EXPECT_EQ(x_caption->palette().color(QPalette::WindowText), QColor(160, 0, 0));
    EXPECT_EQ(v_caption->palette().color(QPalette::WindowText), QColor(0, 0, 200));
}

TEST_F(AccessibilityWindow, KeepsItsOwnColoursAtNormalContrast) {
    // The red caption on the pink is the one pair below the text's 4.5:1.
    for (const ColourPair& pair : colour_pairs(*form)) {
        std::cout << "  " << pair.what << ": " << ratio(pair) << ":1\n";
        if (pair.what == "x caption") {
            EXPECT_NEAR(ratio(pair), 2.71, 0.005);
        }
    }
    EXPECT_EQ(x_caption->palette().color(QPalette::WindowText), red);
    EXPECT_EQ(v_caption->palette().color(QPalette::WindowText), blue);
}

} // namespace
} // namespace vibrano::test
