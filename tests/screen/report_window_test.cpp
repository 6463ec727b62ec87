// REPORT: the summary and the equation in the report window, the friction
// rule for the equation, and the one window that a second press brings back.
#include "screen/friction_list.h"
#include "screen/report_window.h"
#include "screen/toolkit.h"
#include "window_test.h"

#include <QWindow>

namespace vibrano::test {
namespace {

const QString summary_2_8 = "amplitude = 0.71 m\n"
                            "vmax = 1.41 m/s\n"
                            "amax = 2.83 m/s^2\n"
                            "period = 3.14 s\n"
                            "total energy = 2.00 J";
const QString equation_2_8 = "x(t) = 0.71 cos (2.00 t + 0.79 )";

class Report : public WindowTest {
protected:
    // RESET loads the parameters; STOP brings REPORT back.
    void load(const Texts& texts) {
        set_fields(texts);
        click(reset_button);
        click(stop_button);
    }
    // The selector's item as chosen with the arrow keys (the selector starts on item 0).
    void choose_friction(int index) {
        while (friction_list->currentIndex() < index) QTest::keyClick(friction_list, Qt::Key_Down);
        ASSERT_EQ(friction_list->chosen_index(), index);
    }
    int open_report_windows() {
        int n = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            n += qobject_cast<ReportWindow*>(w) && w->isVisible();
        return n;
    }
    void close_report() {
        form->report_window()->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

TEST_F(Report, ShowsTheFiveLinesAndTheEquationWithoutFriction) {
    load({"2", "8", "0.5", "-1"});
    for (int chosen : {-1, 0}) { // nothing chosen yet, then "no friction " from the list
        if (chosen == 0) {
            choose_friction(1);
            QTest::keyClick(friction_list, Qt::Key_Up);
            ASSERT_EQ(friction_list->chosen_index(), 0);
        }
        click(report_button);
        ReportWindow* report = form->report_window();
        ASSERT_NE(report, nullptr);
        EXPECT_TRUE(report->isVisible());
        EXPECT_EQ(report->windowTitle(), QString("REPORT"));
        EXPECT_EQ(report_text("summary"), summary_2_8) << "chosen index " << chosen;
        EXPECT_EQ(report_text("equation"), equation_2_8) << "chosen index " << chosen;
        close_report();
    }
}

TEST_F(Report, WithFrictionAFreshWindowHasNoEquation) {
    load({"2", "8", "0.5", "-1"});
    for (int level : {1, 2, 3}) {
        choose_friction(level);
        click(report_button);
        ASSERT_NE(form->report_window(), nullptr);
        EXPECT_EQ(report_text("summary"), summary_2_8) << "level " << level;
        EXPECT_TRUE(report_text("equation").isEmpty()) << "level " << level;
        close_report();
        ASSERT_EQ(form->report_window(), nullptr) << "closing discards the window";
    }
}

TEST_F(Report, FrictionKeepsTheEquationOfTheWindowStillOpen) {
    load({"2", "8", "0.5", "-1"});
    click(report_button);
    ReportWindow* first = form->report_window();
    ASSERT_NE(first, nullptr);

    load(start_texts);
    choose_friction(3);
    click(report_button);
    EXPECT_EQ(form->report_window(), first) << "the same window, not a second one";
    EXPECT_EQ(open_report_windows(), 1);
    EXPECT_EQ(report_text("summary"), QString("amplitude = 1.00 m\n"
                                              "vmax = 0.77 m/s\n"
                                              "amax = 0.60 m/s^2\n"
                                              "period = 8.11 s\n"
                                              "total energy = 1.50 J"));
    EXPECT_EQ(report_text("equation"), equation_2_8) << "the first report's equation stays";
}

TEST_F(Report, PressedTwiceReusesTheWindowAndAfterClosingOpensAFreshOne) {
    load({"2", "8", "0.5", "-1"});
    click(report_button);
    ReportWindow* first = form->report_window();
    ASSERT_NE(first, nullptr);
    first->move(first->pos() + QPoint(40, 30));
    const QPoint placed = first->pos();

    form->activateWindow();
    click(report_button);
    EXPECT_EQ(form->report_window(), first);
    EXPECT_EQ(open_report_windows(), 1);
    EXPECT_EQ(first->pos(), placed) << "it keeps its position";

    // Closed, it comes back empty: with friction chosen, the equation stays empty.
    close_report();
    EXPECT_EQ(open_report_windows(), 0);
    choose_friction(2);
    click(report_button);
    ASSERT_NE(form->report_window(), nullptr);
    EXPECT_EQ(open_report_windows(), 1);
    EXPECT_EQ(report_text("summary"), summary_2_8);
    EXPECT_TRUE(report_text("equation").isEmpty());
}

TEST_F(Report, StaysAboveTheMainWindowWithoutHoldingItUp) {
    load({"2", "8", "0.5", "-1"});
    click(report_button);
    ReportWindow* report = form->report_window();
    ASSERT_NE(report, nullptr);
    // A window of its own, which the desktop keeps above the one it belongs to.
    EXPECT_TRUE(report->isWindow());
    ASSERT_NE(report->windowHandle(), nullptr);
    EXPECT_EQ(report->windowHandle()->transientParent(), form->windowHandle());
    EXPECT_NE(report->windowHandle(), form->windowHandle());
    // With the title bar and buttons of an ordinary window, its size and its texts.
    const Qt::WindowFlags flags = report->windowFlags();
    for (Qt::WindowType hint : {Qt::WindowTitleHint, Qt::WindowMinimizeButtonHint,
                                Qt::WindowMaximizeButtonHint, Qt::WindowCloseButtonHint})
        EXPECT_TRUE(flags.testFlag(hint)) << std::hex << hint;
    EXPECT_FALSE(flags.testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(report->size(), QSize(toolkit::twips_to_pixels(4305, report),
                                    toolkit::twips_to_pixels(2955, report)));
    EXPECT_EQ(report->windowTitle(), QString("REPORT"));
    EXPECT_EQ(report_text("summary"), summary_2_8);
    EXPECT_EQ(report->font(), QApplication::font(report)) << "not the main window's font";
    // Not modal: the main window goes on taking clicks.
    EXPECT_EQ(report->windowModality(), Qt::NonModal);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    click(reset_button);
    EXPECT_FALSE(report_button->isEnabled()) << "RESET was handled";
    EXPECT_TRUE(report->isVisible());
}

TEST_F(Report, BeforeAnyResetShowsTheWindowsFirstState) {
    // Amplitude 20 (the graph's first span), no spring, no period yet.
    click(report_button);
    ASSERT_NE(form->report_window(), nullptr);
    const QString summary = report_text("summary");
    EXPECT_TRUE(summary.startsWith("amplitude = 20.00 m\n")) << summary.toStdString();
    EXPECT_TRUE(summary.endsWith("\ntotal energy = 0.00 J")) << summary.toStdString();
    EXPECT_TRUE(report_text("equation").startsWith("x(t) = 20.00 cos ("));
}

} // namespace
} // namespace vibrano::test
