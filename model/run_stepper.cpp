#include "model/run_stepper.h"

#include "model/number_text.h"

namespace vibrano {

RunStepper::RunStepper(const OscillatorState& state) : x_(state.xo), v_(state.vo) {}

Sample start_sample(const OscillatorState& state) {
    return {0, state.xo, state.vo, start_acceleration(state.stiffness, state.mass, state.xo),
            false};
}

std::string motion_lost_text(double t) {
    return "the motion grew beyond the range of numbers after t = " +
           format_fixed(t, Pattern::OneDecimal) +
           " s; a step of 0.002 s is far too coarse for this spring and mass.";
}

} // namespace vibrano
