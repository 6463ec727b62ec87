#pragma once
#include <array>
#include <cstddef>
#include <optional>

namespace vibrano {

// The six buttons of a run's panel, by role.
enum class RunButton { reset, run, stop, quit, save, report };
inline constexpr std::size_t run_button_count = 6;

// Which buttons take clicks, and the button the focus moves to with the
// change (none: the focus stays where it is).
struct ButtonStates {
    std::array<bool, run_button_count> enabled{true, true, true, true, true, true}; // by RunButton
    std::optional<RunButton> focus;

    bool operator==(const ButtonStates&) const = default;
};

// The buttons during a run: STOP on and given the focus at once; RESET,
// QUIT, SAVE and REPORT off. RUN stays on: a press starts a run inside the
// running one.
ButtonStates running_buttons();
// After STOP, with or without a run: every button on, the focus on RESET.
ButtonStates stopped_buttons();
// After RESET: SAVE and REPORT off until the next STOP, the rest as `before`.
ButtonStates reset_buttons(const ButtonStates& before);

} // namespace vibrano
