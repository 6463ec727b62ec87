/*
 * Holds RunStepper's out-of-line parts: the constructor that starts at xo and vo, the moment shown
 * before the first step, and the user-language message for a run whose motion stopped being
 * finite.
 */
#include "model/run_stepper.h"

#include "model/number_text.h"
#include "model/user_text.h"

namespace vibrano {

RunStepper::RunStepper(const OscillatorState& state, std::optional<Drive> drive)
    : x_(state.xo), v_(state.vo), drive_(drive) {}

Sample start_sample(const OscillatorState& state, const std::optional<Drive>& drive) {
    double accel = start_acceleration(state.stiffness, state.mass, state.xo);
    // The drive is taken at t = 0, where the first step starts.
    if (drive) accel = accel + drive_acceleration(*drive, state.mass, 0);
    return {0, state.xo, state.vo, accel, false};
}

std::string motion_lost_text(double t) {
    return fill(user_text("vibrano::RunStepper",
                          "the motion grew beyond the range of numbers after t = %1 s; a step "
                          "of 0.002 s is far too coarse for this spring and mass."),
                {format_fixed(t, Pattern::OneDecimal)});
}

} // namespace vibrano
