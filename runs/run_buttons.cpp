/*
 * Builds the panel's button states either from the all-on default or from a given state, switching
 * buttons off by role; only reset_buttons leaves the focus unset.
 */
#include "runs/run_buttons.h"

#include <initializer_list>

namespace vibrano {
namespace {

void turn_off(ButtonStates& states, std::initializer_list<RunButton> buttons) {
    // Indexes by the enum's value, which follows the enabled array's order.
    for (RunButton b : buttons) states.enabled[std::size_t(b)] = false;
}

} // namespace

ButtonStates running_buttons() {
    ButtonStates states{.focus = RunButton::stop};
    turn_off(states, {RunButton::reset, RunButton::quit, RunButton::save, RunButton::report});
    return states;
}

ButtonStates stopped_buttons() { return {.focus = RunButton::reset}; }

ButtonStates reset_buttons(const ButtonStates& before) {
    ButtonStates states{before.enabled, std::nullopt};
    turn_off(states, {RunButton::save, RunButton::report});
    return states;
}

} // namespace vibrano
