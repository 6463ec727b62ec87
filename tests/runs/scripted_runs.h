#pragma once
// What the tests of the runs share: a panel without a window, whose fields
// the test fills and which keeps what the runs showed on it, and a run
// controller over it whose yields make the presses the test scripted.
#include "model_fixtures.h"

#include "picture/surface.h"
#include "runs/run_controller.h"
#include "runs/run_panel.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace vibrano {
// Readable failures for the buttons: on or off from RESET to REPORT, and the focus.
inline void PrintTo(const ButtonStates& b, std::ostream* os) {
    const char* names[] = {"RESET", "RUN", "STOP", "QUIT", "SAVE", "REPORT"};
    for (std::size_t i = 0; i < run_button_count; ++i)
        *os << names[i] << (b.enabled[i] ? " on, " : " off, ");
    *os << "focus " << (b.focus ? names[std::size_t(*b.focus)] : "stays");
}
} // namespace vibrano

namespace vibrano::test {

using fixtures::start_texts;
using fixtures::Texts;

// The moments a record makes again, the start first.
inline std::vector<Sample> moments_of(const RunRecord& record) {
    std::vector<Sample> moments;
    record.replay([&](const Sample& sample, Friction) {
        moments.push_back(sample);
        return true;
    });
    return moments;
}

class FakePanel : public RunPanel {
public:
    std::array<std::string, 4> parameter_texts() const override { return texts; }
    Friction friction() const override { return level; }
    void show_buttons(const ButtonStates& states) override { buttons = states; }
    void clear_values() override { values.reset(); }
    void show_values(const Sample& sample) override { values = sample; }
    void show_run_captions() override {}
    Surface& strip() override { return strip_; }
    Surface& graph() override { return graph_; }
    void tell_user(const std::string& text) override { told.push_back(text); }

    Texts texts = start_texts; // the parameter fields
    Friction level = Friction::none;
    ButtonStates buttons;         // as last shown
    std::optional<Sample> values; // the live values; none: emptied, or never shown
    std::vector<std::string> told;

private:
    Surface strip_{{744, 144}, {240, 240, 240}};
    Surface graph_{{745, 201}, {255, 255, 255}};
};

enum class Press { run, stop, reset };

// A press of the user's: at once (`during` 0, after the presses before it
// have returned), or while the runs yield for the `during`-th time, counted
// from the first. The fields are filled with `texts` first, if given.
struct Action {
    Action(Press press, int during = 0, std::optional<Texts> texts = std::nullopt)
        : press(press), during(during), texts(std::move(texts)) {}

    Press press;
    int during;
    std::optional<Texts> texts;
};

// A run controller on a FakePanel, its yields counted, pressed by a script.
class ScriptedRuns {
public:
    explicit ScriptedRuns(RunSettings settings = {})
        : runs(panel, state, yielding(std::move(settings))) {}

    // Makes the script's presses, each at its time.
    void play(std::vector<Action> script) {
        script_ = std::move(script);
        for (const Action& action : script_)
            if (action.during == 0) press(action);
    }

    void press(const Action& action) {
        if (action.texts) panel.texts = *action.texts;
        switch (action.press) {
        case Press::run: runs.run(); break;
        case Press::stop: runs.stop(); break;
        case Press::reset: runs.reset(); break;
        }
    }

    FakePanel panel;
    OscillatorState state;
    RunController runs;
    int yields = 0;
    // Sees every yield first, counted.
    std::function<void()> on_yield;

private:
    RunSettings yielding(RunSettings settings) {
        settings.yield = [this] {
            ++yields;
            if (on_yield) on_yield();
            for (const Action& action : script_)
                if (action.during == yields) {
                    const int before = yields;
                    press(action);
                    EXPECT_EQ(yields, before) << "a press during a run stepped inside the yield";
                }
            if (yields == 100'000) {
                ADD_FAILURE() << "the runs went on after the script";
                runs.stop();
            }
        };
        return settings;
    }

    std::vector<Action> script_;
};

} // namespace vibrano::test
