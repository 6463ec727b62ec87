#include "model/run_stepper.h"

#include "model/number_text.h"

#include <cmath>

namespace vibrano {

RunStepper::RunStepper(const OscillatorState& state) : x_(state.xo), v_(state.vo) {}

std::optional<Sample> RunStepper::step(const OscillatorState& state, Friction friction) {
    const double vprev = v_;
    heun_step(state.stiffness, state.mass, dt, x_, v_, x_width_);
    x_width_ = Width::Double;
    if (auto factor = friction_factor(friction)) v_ = *factor * v_;
    accel_ = acceleration(state.stiffness, state.mass, x_);
    if (!std::isfinite(x_) || !std::isfinite(v_) || !std::isfinite(accel_)) return std::nullopt;
    return Sample{t_ + dt, x_, v_, accel_, is_turning_point(vprev, v_)};
}

void RunStepper::finish(OscillatorState& state) {
    t_ = t_ + dt;
    raise_peaks(state, v_, accel_);
}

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
