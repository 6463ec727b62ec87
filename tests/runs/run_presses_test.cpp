// RUN, STOP and RESET pressed in turn, during runs and between them: the
// buttons they leave, the record of the newest run, the steps taken and what
// the user is told.
#include "scripted_runs.h"

namespace vibrano::test {
namespace {

// On or off, in the order RESET, RUN, STOP, QUIT, SAVE, REPORT.
const ButtonStates at_start{{true, true, true, true, true, true}, std::nullopt};
const ButtonStates running{{false, true, true, false, false, false}, RunButton::stop};
const ButtonStates stopped{{true, true, true, true, true, true}, RunButton::reset};
const ButtonStates after_reset{{true, true, true, true, false, false}, std::nullopt};

const Texts refused{"0", "3", "1", "0"};      // no mass
const Texts too_stiff{"1", "1e30", "1", "0"}; // the motion outgrows the numbers

TEST(RunPresses, LeaveTheButtonsTheRecordAndTheStepsOfTheTable) {
    struct Case {
        const char* what;
        std::vector<Action> script;
        ButtonStates buttons;            // at the end; at every yield before STOP: running
        std::optional<std::size_t> rows; // the record's moments; none: not counted
        std::optional<int> yields;       // the steps begun, one yield each
        std::vector<std::string> told;   // how each message begins
    };
    // clang-format off
    const Case cases[] = {
        {"nothing pressed", {}, at_start, 0, 0, {}},
        {"RESET", {{Press::reset}}, after_reset, 0, 0, {}},
        {"STOP without a run", {{Press::stop}}, stopped, 0, 0, {}},
        {"RESET, then STOP brings SAVE and REPORT back",
         {{Press::reset}, {Press::stop}}, stopped, 0, 0, {}},
        // STOP in the fifth yield: four iterations finished, the fifth step
        // taken and ended.
        {"RUN, STOP", {{Press::run}, {Press::stop, 5}}, stopped, 1 + 4, 5, {}},
        {"RUN, STOP, RESET",
         {{Press::run}, {Press::stop, 5}, {Press::reset}}, after_reset, 1 + 4, 5, {}},
        {"RUN, STOP, RUN, STOP: the record is the second run's",
         {{Press::run}, {Press::stop, 5}, {Press::run}, {Press::stop, 8}}, stopped, 1 + 2, 8, {}},
        // The newer run steps from the yield after the press; the older
        // takes one more step once STOP has ended the newer one.
        {"RUN during a run, one STOP",
         {{Press::run}, {Press::run, 5}, {Press::stop, 8}}, stopped, 1 + 2, 8 + 1, {}},
        {"three RUNs during a run, one STOP: each older run steps once more",
         {{Press::run}, {Press::run, 5}, {Press::run, 6}, {Press::run, 7}, {Press::stop, 10}},
         stopped, 1 + 2, 10 + 3, {}},
        {"RUN refused with no run: as STOP",
         {{Press::run, 0, refused}}, stopped, 0, 0, {"Mass [kg]: "}},
        {"RUN refused during a run: the run goes on",
         {{Press::run}, {Press::run, 5, refused}, {Press::stop, 10}}, stopped, 1 + 9, 10,
         {"Mass [kg]: "}},
        {"RESET refused: the buttons stay",
         {{Press::run}, {Press::stop, 3}, {Press::reset, 0, refused}}, stopped, 1 + 2, 3,
         {"Mass [kg]: "}},
        {"a motion that outgrows the numbers ends its run",
         {{Press::run, 0, too_stiff}}, stopped, std::nullopt, std::nullopt,
         {"The spring is too stiff for the step", "The run has stopped: "}},
    };
    // clang-format on
    for (const Case& c : cases) {
        ScriptedRuns runs;
        bool stopped_yet = false;
        std::optional<ButtonStates> wrong_during; // the first not running, before STOP
        runs.on_yield = [&] {
            stopped_yet = stopped_yet || runs.runs.stop_requested();
            if (!stopped_yet && !wrong_during && runs.panel.buttons != running)
                wrong_during = runs.panel.buttons;
        };
        runs.play(c.script);
        EXPECT_EQ(wrong_during, std::nullopt) << c.what << ": the buttons during the run";
        EXPECT_FALSE(runs.runs.running()) << c.what;
        EXPECT_EQ(runs.panel.buttons, c.buttons) << c.what;
        EXPECT_EQ(runs.runs.buttons(), c.buttons) << c.what;
        if (c.rows) {
            EXPECT_EQ(moments_of(runs.runs.record()).size(), *c.rows) << c.what;
        }
        if (c.yields) {
            EXPECT_EQ(runs.yields, *c.yields) << c.what;
        }
        ASSERT_EQ(runs.panel.told.size(), c.told.size()) << c.what;
        for (std::size_t i = 0; i < c.told.size(); ++i)
            EXPECT_EQ(runs.panel.told[i].rfind(c.told[i], 0), 0u)
                << c.what << ": " << runs.panel.told[i];
    }
}

} // namespace
} // namespace vibrano::test
