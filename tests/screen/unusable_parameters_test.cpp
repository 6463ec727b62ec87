// Parameters the model refuses or cannot run: the user is told, and the
// state, the strip and the graph stay as they were; nothing NaN is drawn.
#include "picture/graph.h"
#include "window_test.h"

namespace vibrano::test {
namespace {

class UnusableParameters : public WindowTest {
protected:
    // The state's fields that a load or a run may write.
    static std::vector<double> fields(const OscillatorState& s) {
        return {s.xo, s.vo, s.mass, s.stiffness, s.ampl, s.vmax, s.amax, s.period};
    }

    // Presses RUN with these fields and returns the number of iterations the
    // run made before it ended by itself (STOP after 1000 fails the test).
    int iterations_of_a_run_of(const Texts& texts) {
        set_fields(texts);
        int iterations = 0;
        on_iteration = [&](int n) {
            iterations = n;
            if (n > 1000) click(stop_button);
        };
        click(run_button);
        on_iteration = nullptr;
        EXPECT_LE(iterations, 1000) << "the run ended by itself";
        return iterations;
    }
};

TEST_F(UnusableParameters, RefusedOnResetOrRunChangeNothing) {
    struct Case {
        const char* field;
        Texts texts;
    };
    const Case cases[] = {
        {"Mass [kg]", {"0", "3", "1", "0"}},
        {"Mass [kg]", {"abc", "3", "1", "0"}}, // no number reads as 0
        {"k [N/m]", {"5", "0", "1", "0"}},
        {"k [N/m]", {"5", "-3", "1", "0"}},
        {"xo [m]", {"5", "3", "1e39", "0"}},
    };
    run_for(600); // something on the strip and the graph to keep
    for (const Case& c : cases) {
        for (QPushButton* button : {reset_button, run_button}) {
            const std::string what = c.texts[0] + " " + c.texts[1] + " " + c.texts[2] + " " +
                                     button->text().toStdString();
            click(stop_button); // every button back on
            told.clear();
            const OscillatorState before = form->state();
            const QImage strip_before = as_qimage(strip().image()), graph_before = as_qimage(graph().image());
            const QString time_before = time_value->text();
            set_fields(c.texts);
            int iterations = 0;
            on_iteration = [&](int) {
                ++iterations;
                click(stop_button);
            };

            click(button);
            on_iteration = nullptr;

            ASSERT_EQ(told.size(), 1) << what;
            EXPECT_TRUE(told[0].contains(c.field)) << what << ": " << told[0].toStdString();
            EXPECT_EQ(fields(form->state()), fields(before)) << what;
            EXPECT_EQ(as_qimage(strip().image()), strip_before) << what;
            EXPECT_EQ(as_qimage(graph().image()), graph_before) << what;
            EXPECT_EQ(time_value->text(), time_before) << what;
            EXPECT_EQ(iterations, 0) << what << ": no run";
            EXPECT_FALSE(form->runs().running());
            if (button == run_button) { // as after STOP
                for (QPushButton* b : {run_button, stop_button, reset_button, quit_button,
                                       save_button, report_button})
                    EXPECT_TRUE(b->isEnabled()) << what << ": " << b->text().toStdString();
                EXPECT_EQ(focus(), reset_button) << what;
                EXPECT_TRUE(form->runs().stop_requested()) << what;
            }
        }
    }
}

TEST_F(UnusableParameters, TheMessageQuotesWhatWasTypedInShort) {
    set_fields({std::string(1000, 'x'), "3", "1", "0"});
    click(reset_button);
    ASSERT_EQ(told.size(), 1);
    EXPECT_EQ(told[0], "Mass [kg]: \"" + QString(39, 'x') + QChar(0x2026) +
                           "\" reads as 0; the mass must not be 0.");
}

TEST_F(UnusableParameters, RefusedRunDuringARunLetsTheRunGoOn) {
    // Mass "0" and RUN at the end of iteration 100: the user is told, and the
    // run goes on with its own values to STOP at the end of iteration 300.
    constexpr int refused_at = 100, stop_after = 300;
    const OscillatorState loaded_state = loaded(start_texts);
    bool running_after = false, stop_requested_after = true;
    std::vector<bool> enabled_after; // RUN, STOP, RESET, QUIT, SAVE, REPORT
    QWidget* focus_after = nullptr;
    int last_iteration = 0;
    run_for(stop_after, [&](int n) {
        last_iteration = n;
        if (n != refused_at) return;
        set_fields({"0", "3", "1", "0"});
        click(run_button);
        running_after = form->runs().running();
        stop_requested_after = form->runs().stop_requested();
        for (QPushButton* b :
             {run_button, stop_button, reset_button, quit_button, save_button, report_button})
            enabled_after.push_back(b->isEnabled());
        focus_after = focus();
    });

    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told[0].contains("Mass [kg]")) << told[0].toStdString();
    EXPECT_TRUE(running_after);
    EXPECT_FALSE(stop_requested_after);
    EXPECT_EQ(enabled_after, (std::vector<bool>{true, true, false, false, false, false}))
        << "the buttons as during a run";
    EXPECT_EQ(focus_after, stop_button);

    EXPECT_EQ(last_iteration, stop_after);
    EXPECT_EQ(form->state().mass, loaded_state.mass);
    EXPECT_EQ(time_value->text(), QString("t [s]  0.6"));
    EXPECT_EQ(as_qimage(strip().image()), strip_with_ball_at(position_after(start_texts, stop_after + 1)));
}

TEST_F(UnusableParameters, AMassAtRestStaysAtTheCentreWithFlatTraces) {
    set_fields({"5", "3", "0", "0"});
    run_for(400);
    EXPECT_TRUE(told.isEmpty()) << told.join(" | ").toStdString();
    EXPECT_EQ(as_qimage(strip().image()), strip_with_ball_at(0));
    EXPECT_EQ(x_value->text(), QString("0.0"));
    EXPECT_EQ(v_value->text(), QString("0.0"));
    EXPECT_EQ(accel_value->text(), QString("0.0"));

    // The traces lie on the axis; off it there is nothing but white and markers.
    const QImage& g = as_qimage(graph().image());
    const int axis_row = pixel_at(graph(), 0, 0).y();
    int on_axis = 0;
    for (int y = 0; y < g.height(); ++y)
        for (int x = 0; x < g.width(); ++x) {
            const QColor c = g.pixelColor(x, y);
            if (y == axis_row)
                on_axis += c == black; // the last of the three drawn at each point
            else
                EXPECT_TRUE(c == white || c == grey) << x << ", " << y;
            if (HasFailure()) return;
        }
    EXPECT_GE(on_axis, pixel_at(graph(), 400 * RunStepper::dt, 0).x());
}

TEST_F(UnusableParameters, AMotionThatOutgrowsTheNumbersEndsTheRun) {
    // A spring far too stiff for the step: each step multiplies x many times over.
    EXPECT_LT(iterations_of_a_run_of({"1", "1e30", "1", "0"}), 100) << "the run ended by itself";
    EXPECT_FALSE(form->runs().running());
    // The step's coarseness is told as the run starts, then its end.
    ASSERT_EQ(told.size(), 2);
    EXPECT_EQ(told[0],
              QString::fromStdString(*coarse_step_warning(loaded({"1", "1e30", "1", "0"}))));
    EXPECT_TRUE(told[1].startsWith("The run has stopped: ")) << told[1].toStdString();
    for (QPushButton* b : {reset_button, quit_button, save_button, report_button})
        EXPECT_TRUE(b->isEnabled()) << b->text().toStdString();
    for (const QString& label : {x_value->text(), v_value->text(), accel_value->text()}) {
        EXPECT_FALSE(label.contains("NaN") || label.contains("Inf")) << label.toStdString();
    }
}

TEST_F(UnusableParameters, AMotionTheScreenCannotShowEndsTheRunBeforeItIsDrawn) {
    // w dt = 3.5: each step multiplies the motion about twentyfold. Long before
    // x itself outgrows a double, the ball's place outgrows what can be drawn.
    const Texts texts{"1", "3e6", "1", "0"};
    OscillatorState s = loaded(texts);
    const double peak = largest_of(s.ampl, s.vmax, s.amax);
    RunStepper stepper(s);
    int unshowable = 0; // the first iteration whose motion the screen cannot show
    for (int n = 1; n < 1000 && !unshowable; ++n) {
        const Sample sample = fixtures::iterate(stepper, s);
        const bool shows = std::isfinite(float(strip_position(s.ampl, sample.x))) &&
                           std::isfinite(graph_ordinate(sample.x, peak)) &&
                           std::isfinite(graph_ordinate(sample.v, peak)) &&
                           std::isfinite(graph_ordinate(sample.accel, peak));
        if (!shows) unshowable = n;
    }
    ASSERT_GT(unshowable, 10);

    EXPECT_EQ(iterations_of_a_run_of(texts), unshowable - 1)
        << "the last iteration drawn is the last one that shows";
    // The step's coarseness is told as the run starts, then its end.
    ASSERT_EQ(told.size(), 2);
    EXPECT_EQ(told[0], QString::fromStdString(*coarse_step_warning(loaded(texts))));
    EXPECT_TRUE(told[1].startsWith("The run has stopped: ")) << told[1].toStdString();
}

} // namespace
} // namespace vibrano::test
