// A spring too stiff for the step, and a decimal comma: RESET or RUN tells
// the user that the motion shown loses amplitude the real spring keeps, and
// what a number with a comma is read as, once per parameter set, the comma
// first; a run goes on after it.
#include "window_test.h"

namespace vibrano::test {
namespace {

class CoarseStep : public WindowTest {
protected:
    static QString warning_for(const Texts& texts) {
        return QString::fromStdString(coarse_step_warning(loaded(texts)).value());
    }
    static QString comma_warning_for(const Texts& texts) {
        return QString::fromStdString(decimal_comma_warning(texts).value());
    }
    static QString refusal_of(const Texts& texts) {
        OscillatorState state;
        return QString::fromStdString(load_parameters(state, texts).value().message);
    }
};

TEST_F(CoarseStep, ToldOncePerParameterSetOnResetOrRunAndTheRunGoesOn) {
    const Texts stiff{"5", "3e6", "1", "0"}, same_numbers{"5.0", "3000000", "1", "0"},
        other_start{"5", "3e6", "0.5", "0"}, refused{"0", "3e6", "1", "0"},
        comma{"5", "3", "0,5", "0"}, stiff_comma{"5", "3e6", "1,5", "0"};
    struct Press {
        const char* what;
        Texts texts;
        QPushButton* button;
        QStringList told;
    };
    const Press presses[] = {
        {"first RUN", stiff, run_button, {warning_for(stiff)}},
        {"RUN again", stiff, run_button, {}},
        {"RESET with the same numbers typed otherwise", same_numbers, reset_button, {}},
        {"RESET with another start", other_start, reset_button, {warning_for(other_start)}},
        {"RUN after it", other_start, run_button, {}},
        {"a refused RESET", refused, reset_button, {refusal_of(refused)}},
        {"RUN after the refusal", other_start, run_button, {}},
        {"RESET with the start values", start_texts, reset_button, {}},
        {"RUN back on the first set", stiff, run_button, {warning_for(stiff)}},
        {"RESET with a decimal comma", comma, reset_button, {comma_warning_for(comma)}},
        {"RUN with the same texts", comma, run_button, {}},
        {"RUN with both",
         stiff_comma,
         run_button,
         {comma_warning_for(stiff_comma) + "\n\n" + warning_for(stiff_comma)}},
        {"RESET with both again", stiff_comma, reset_button, {}},
    };
    for (const Press& p : presses) {
        SCOPED_TRACE(p.what);
        click(stop_button); // every button on
        told.clear();
        set_fields(p.texts);
        if (p.button == run_button) {
            int iterations = 0;
            QStringList told_before_the_first_step;
            run_for(50, [&](int n) {
                if (n == 1) told_before_the_first_step = told;
                iterations = n;
            });
            EXPECT_EQ(told_before_the_first_step, p.told);
            EXPECT_EQ(iterations, 50) << "the run goes on";
        } else {
            click(reset_button);
        }
        EXPECT_EQ(told, p.told);
    }
}

} // namespace
} // namespace vibrano::test
