// The window as `vibrano --mass 2 --k 8 --x0 0.5 --v0 -1 --friction low`
// opens it: the fields show the texts, the friction is a choice from the list,
// and nothing runs until RUN.
#include "window_test.h"

namespace vibrano::test {
namespace {

// The texts the preset puts in the four fields, in field order; loaded, "2" and "8" give mass 2
// and stiffness 8.
const Texts preset_texts{"2", "8", "0.5", "-1"};

class PresetWindow : public WindowTest {
protected:
    void adjust(WindowSettings& settings) override {
        // The preset holds the texts, friction low and std::nullopt for its third member; friction
        // low is item 1 of the list, as the first test checks.
        settings.preset = {preset_texts, Friction::low, std::nullopt};
    }
    // The labels show values with one decimal, so expected values go through the same formatting
    // and compare as exact text.
    QString one_decimal(double value) const {
        return QString::fromStdString(format_fixed(value, Pattern::OneDecimal));
    }
};

TEST_F(PresetWindow, FillsTheFieldsAndChoosesFromTheListWithoutRunning) {
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_EQ(fields[i]->text().toStdString(), preset_texts[i]) << "field " << i;
    EXPECT_EQ(friction_list->chosen_index(), 1) << "a choice from the list";
    EXPECT_EQ(friction_list->currentText(), QString("friction low"));
    EXPECT_FALSE(form->runs().running());
    EXPECT_TRUE(time_value->text().isEmpty()) << "no step has been made";
    // A default OscillatorState's mass: the preset fills only the texts, and loading waits for
    // RESET or RUN.
    EXPECT_EQ(form->state().mass, OscillatorState{}.mass)
        << "nothing is loaded before RESET or RUN";
}

TEST_F(PresetWindow, RunsDampedAndReportsAsAfterAChoice) {
    run_for(777);
    // The same 777 iterations replayed from the preset texts with friction low, and again without
    // friction.
    const Sample damped = fixtures::sample_after(preset_texts, 777, Friction::low);
    const Sample undamped = fixtures::sample_after(preset_texts, 777);
    // If the two agreed to one decimal, a window that ignored the friction would still pass the
    // checks below.
    ASSERT_NE(one_decimal(damped.v), one_decimal(undamped.v)) << "the case tells them apart";
    EXPECT_EQ(x_value->text(), one_decimal(damped.x));
    EXPECT_EQ(v_value->text(), one_decimal(damped.v));
    EXPECT_EQ(accel_value->text(), one_decimal(damped.accel));

    click(report_button);
    ASSERT_NE(form->report_window(), nullptr);
    EXPECT_FALSE(report_text("summary").isEmpty());
    EXPECT_TRUE(report_text("equation").isEmpty()) << "with friction there is no closed form";
}

// `vibrano --drive 2:40`: the window's run is the driven one, and REPORT
// shows no closed form, which is the free spring's.
class DrivenWindow : public WindowTest {
protected:
    // Only the drive is set, so the fields keep start_texts, and the expected run below starts
    // from them.
    void adjust(WindowSettings& settings) override { settings.preset.drive = Drive{2, 40}; }
};

TEST_F(DrivenWindow, RunsDrivenAndReportsNoClosedForm) {
    run_for(777);
    OscillatorState state = fixtures::loaded(fixtures::start_texts);
    RunStepper stepper(state, Drive{2, 40});
    Sample driven{};
    // Each iterate returns that step's sample; after the loop, driven holds the 777th, which the
    // labels should show.
    for (int i = 0; i < 777; ++i) driven = fixtures::iterate(stepper, state);
    const Sample free = fixtures::sample_after(fixtures::start_texts, 777);
    ASSERT_NE(format_fixed(driven.accel, Pattern::OneDecimal),
              format_fixed(free.accel, Pattern::OneDecimal))
        << "the case tells them apart";
    EXPECT_EQ(accel_value->text().toStdString(), format_fixed(driven.accel, Pattern::OneDecimal));
    EXPECT_EQ(x_value->text().toStdString(), format_fixed(driven.x, Pattern::OneDecimal));

    click(report_button);
    ASSERT_NE(form->report_window(), nullptr);
    EXPECT_TRUE(report_text("equation").isEmpty()) << "a driven motion has no closed form";
}

} // namespace
} // namespace vibrano::test
