// What a screen reader and a keyboard user get of the window: every control
// named and described, the values, the strip and the graph told when a run
// stops and never during it, and the focus drawn on the strip and the graph
// when the keyboard puts it there.
#include "window_test.h"

#include "screen/lab_window.h"

#include <QAccessible>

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
    // The largest in size, with its sign: the ball sped up to the left.
    EXPECT_TRUE(graph_text.contains("Largest v: -0.54 metres per second at 1.00 seconds."));
    // The acceleration -0.6 x is largest in size where x is, at the start.
    EXPECT_TRUE(graph_text.contains("Largest acceleration: -0.60 metres per second squared at "
                                    "0.00 seconds."))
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

} // namespace
} // namespace vibrano::test
