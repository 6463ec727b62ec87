// RUN pressed during a run starts a second run inside the first; one STOP
// ends both, and the first run has the last word on the strip.
#include "window_test.h"

namespace vibrano::test {
namespace {

class NestedRun : public WindowTest {};

TEST_F(NestedRun, OneStopEndsBothAndTheStripShowsTheFirstRunsBall) {
    // The outer run presses RUN at the end of its iteration 900; the inner run
    // is stopped at the end of its iteration 300.
    constexpr int outer_presses_at = 900, inner_stops_at = 300;
    std::vector<int> outer, inner; // the iterations each run went through
    // Every iteration after the press is the inner run's: the outer run
    // steps no more until STOP, and then ends before its next watch.
    bool pressed = false;
    on_iteration = [&](int n) {
        const bool in_inner = pressed;
        (in_inner ? inner : outer).push_back(n);
        if (!in_inner && n == outer_presses_at) {
            pressed = true;
            click(run_button);
            EXPECT_TRUE(form->runs().running()) << "the outer run is still on";
            return;
        }
        if (in_inner && n == inner_stops_at) click(stop_button);
        if (n > 5000) click(stop_button); // a runaway run ends the test, not the machine
    };
    click(run_button);
    on_iteration = nullptr;

    EXPECT_FALSE(form->runs().running()) << "both runs have ended";
    ASSERT_FALSE(outer.empty());
    ASSERT_FALSE(inner.empty());
    EXPECT_EQ(outer.back(), outer_presses_at) << "the outer run ends in its next iteration";
    EXPECT_EQ(inner.back(), inner_stops_at);
    EXPECT_EQ(inner.front(), 1) << "the inner run starts from the beginning";

    // The outer run took one more step after the inner one returned, drew its
    // own ball, found the flag and ended.
    const double outer_position = position_after(start_texts, outer_presses_at + 1);
    const double inner_position = position_after(start_texts, inner_stops_at + 1);
    ASSERT_NE(strip_with_ball_at(outer_position), strip_with_ball_at(inner_position));
    EXPECT_EQ(as_qimage(strip().image()), strip_with_ball_at(outer_position));

    // The labels and the graph are the inner run's: the outer plotted nothing more.
    EXPECT_EQ(time_value->text(), QString("t [s]  0.6"));
    EXPECT_TRUE(reset_button->isEnabled() && save_button->isEnabled());
    EXPECT_EQ(focus(), reset_button);
}

TEST_F(NestedRun, TheInnerRunUsesTheParametersOfItsOwnPress) {
    // Fields changed during the outer run take effect with the second RUN; the
    // outer run keeps its own start values but steps with the reloaded spring and mass.
    constexpr int outer_presses_at = 400, inner_stops_at = 250;
    const Texts second{"2", "8", "0.5", "-1"};
    bool pressed = false; // every iteration after the press is the inner run's
    on_iteration = [&](int n) {
        if (!pressed && n == outer_presses_at) {
            set_fields(second);
            pressed = true;
            click(run_button);
        } else if (pressed && n == inner_stops_at) {
            click(stop_button);
        }
        if (n > 5000) click(stop_button);
    };
    click(run_button);
    on_iteration = nullptr;

    EXPECT_EQ(form->state().mass, 2.0f);
    EXPECT_EQ(form->state().stiffness, 8.0f);
    EXPECT_EQ(time_value->text(), QString("t [s]  0.5"));

    // The outer run's last step: its own x and v, the state as the inner run left it.
    OscillatorState s = loaded(start_texts);
    RunStepper outer(s);
    for (int i = 0; i < outer_presses_at; ++i) fixtures::iterate(outer, s);
    OscillatorState reloaded = loaded(second);
    const double position = strip_position(reloaded.ampl, outer.step(reloaded, Friction::none)->x);
    EXPECT_EQ(as_qimage(strip().image()), strip_with_ball_at(position));
}

TEST_F(NestedRun, TenThousandPressesThenOneStopEndEveryRun) {
    // The oldest run presses RUN at the end of its iteration 50, each newer
    // one at the end of its first; the newest is stopped at the end of its
    // iteration 20. Each press is a restart that the loop that is going takes
    // over: no press waits inside another.
    constexpr int presses = 10'000, oldest_presses_at = 50, newest_stops_at = 20;
    int pressed = 0, watching = 0, deepest = 0;
    on_iteration = [&](int n) {
        ++watching;
        deepest = std::max(deepest, watching);
        if (pressed < presses && n == (pressed == 0 ? oldest_presses_at : 1)) {
            ++pressed;
            click(run_button);
        } else if (pressed == presses && n == newest_stops_at) {
            click(stop_button);
        } else if (n > 5000) {
            click(stop_button); // a runaway run ends the test, not the machine
        }
        --watching;
    };
    click(run_button);
    on_iteration = nullptr;

    EXPECT_EQ(pressed, presses);
    EXPECT_EQ(deepest, 1) << "a press during a run returns before the new run steps";
    EXPECT_FALSE(form->runs().running()) << "every run has ended";
    EXPECT_TRUE(told.isEmpty()) << told.join(" | ").toStdString();

    // The oldest run had the last step: its ball is the one on the strip.
    const double oldest_position = position_after(start_texts, oldest_presses_at + 1);
    ASSERT_NE(strip_with_ball_at(oldest_position),
              strip_with_ball_at(position_after(start_texts, 2)));
    EXPECT_EQ(as_qimage(strip().image()), strip_with_ball_at(oldest_position));

    // The window is as after any STOP, and QUIT closes it.
    for (QPushButton* b :
         {run_button, stop_button, reset_button, quit_button, save_button, report_button})
        EXPECT_TRUE(b->isEnabled()) << b->text().toStdString();
    EXPECT_EQ(focus(), reset_button);
    click(quit_button);
    EXPECT_FALSE(form->isVisible());
}

} // namespace
} // namespace vibrano::test
