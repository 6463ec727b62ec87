// Which buttons take clicks before, during and after a run, and where the
// focus goes; STOP's flag with and without a run.
#include "screen/report_window.h"
#include "window_test.h"

#include <map>

namespace vibrano::test {
namespace {

using Buttons = std::map<std::string, bool>;

// The enabled state of each button, by its label: at start and after STOP, during a run, and after
// RESET.
const Buttons all_on{{"RUN", true},  {"STOP", true}, {"RESET", true},
                     {"QUIT", true}, {"SAVE", true}, {"REPORT", true}};
const Buttons running{{"RUN", true},   {"STOP", true},  {"RESET", false},
                      {"QUIT", false}, {"SAVE", false}, {"REPORT", false}};
const Buttons after_reset{{"RUN", true},  {"STOP", true},  {"RESET", true},
                          {"QUIT", true}, {"SAVE", false}, {"REPORT", false}};

class RunButtons : public WindowTest {
protected:
    // Read live from the six buttons. Comparing two maps gives one equality check, and a failure
    // prints both maps.
    Buttons buttons() const {
        return {{"RUN", run_button->isEnabled()},     {"STOP", stop_button->isEnabled()},
                {"RESET", reset_button->isEnabled()}, {"QUIT", quit_button->isEnabled()},
                {"SAVE", save_button->isEnabled()},   {"REPORT", report_button->isEnabled()}};
    }
};

TEST_F(RunButtons, FollowTheRunFromStartToStopToReset) {
    EXPECT_EQ(buttons(), all_on) << "at start";
    EXPECT_EQ(focus(), reset_button) << "RESET holds the focus when the window opens";

    Buttons during;
    QWidget* focus_during = nullptr;
    // The callback gets each iteration's number; iteration 10 is well inside the 50, so the
    // buttons are seen mid-run.
    run_for(50, [&](int n) {
        if (n != 10) return;
        during = buttons();
        focus_during = focus();
    });
    EXPECT_EQ(during, running) << "while running";
    EXPECT_EQ(focus_during, stop_button) << "RUN hands the focus to STOP";
    EXPECT_EQ(buttons(), all_on) << "after STOP";
    EXPECT_EQ(focus(), reset_button) << "STOP hands the focus to RESET";

    click(reset_button);
    // RESET turns off SAVE and REPORT until a STOP.
    EXPECT_EQ(buttons(), after_reset) << "after RESET";

    // A disabled SAVE or REPORT takes no clicks: no report window opens.
    click(report_button);
    // The report window pointer stays null because the disabled button ignored the click.
    EXPECT_EQ(form->report_window(), nullptr);

    // STOP without a run brings SAVE and REPORT back.
    click(stop_button);
    EXPECT_EQ(buttons(), all_on) << "after STOP with no run";
}

TEST_F(RunButtons, StopWithoutRunSetsTheFlagAndTheNextRunClearsIt) {
    ASSERT_FALSE(form->runs().stop_requested());
    click(reset_button);
    click(stop_button);
    EXPECT_TRUE(form->runs().stop_requested());
    EXPECT_EQ(buttons(), all_on);
    EXPECT_EQ(focus(), reset_button);

    // The flag left over from that STOP must not end the next run at once.
    bool stopped_while_running = true;
    int iterations = 0;
    run_for(20, [&](int n) {
        iterations = n;
        if (n == 1) stopped_while_running = form->runs().stop_requested();
    });
    EXPECT_FALSE(stopped_while_running);
    // All 20 iterations ran: the leftover flag did not cut the run short.
    EXPECT_EQ(iterations, 20);
    EXPECT_TRUE(form->runs().stop_requested()) << "set again by the STOP that ended the run";
}

TEST_F(RunButtons, AWindowCloseDuringARunIsRefused) {
    bool closed_during_run = true;
    run_for(20, [&](int n) {
        // close() returns false when the window refuses to close, so false here means it was
        // refused.
        if (n == 10) closed_during_run = form->close();
    });
    EXPECT_FALSE(closed_during_run);
    EXPECT_TRUE(form->isVisible());
    // The same close() is accepted once the run has ended, so it is the run that causes the
    // refusal.
    EXPECT_TRUE(form->close()) << "once the run has ended";
}

TEST_F(RunButtons, QuitClosesEveryWindow) {
    click(report_button);
    ASSERT_NE(form->report_window(), nullptr);
    ASSERT_TRUE(form->report_window()->isVisible());

    click(quit_button);
    EXPECT_FALSE(form->isVisible());
    // QUIT may either destroy the report window or hide it; both count as closed.
    EXPECT_TRUE(form->report_window() == nullptr || !form->report_window()->isVisible());
}

} // namespace
} // namespace vibrano::test
