/*
 * Steps one run of the oscillator for the window's loop. The constructor takes xo and vo as the
 * start and fixes the graph's peak and span once. move() steps x and v and derives every value
 * shown. advance() then adds dt, flags a turning point and raises the state's peaks from the
 * velocity and acceleration move() left, so each advance() must follow a move().
 */
#include "model/run.h"

#include "model/number_text.h"
#include "model/parameters.h"

#include <cmath>

namespace vibrano {

Run::Run(const OscillatorState& state)
    : x_(state.xo), v_(state.vo), peak_(maxi(state.ampl, state.vmax, state.amax)),
      span_(graph_span(state)) {}

std::optional<double> Run::move(const OscillatorState& state, int friction_index) {
    vprev_ = v_;
    vp(state.stiffness, state.mass, dt, x_, v_, x_width_);
    // Only the first step reads x at 32-bit width; after it, x_ holds the stepped double.
    x_width_ = Width::Double;
    if (auto factor = friction_factor(friction_index)) v_ = *factor * v_;

    // The acceleration and the graph ordinates depend only on the new motion,
    // so they are taken here, where everything the iteration will hand out
    // can be checked at once.
    accel_ = acc(state.stiffness, state.mass, x_);
    ordinates_ = {graph_ordinate(x_, peak_), graph_ordinate(v_, peak_), graph_ordinate(accel_, peak_)};
    const double position = strip_position(state, x_);
    const bool finite = std::isfinite(x_) && std::isfinite(v_) && std::isfinite(accel_) &&
                        std::isfinite(float(position)) && std::isfinite(ordinates_[0]) &&
                        std::isfinite(ordinates_[1]) && std::isfinite(ordinates_[2]);
    // Returning here keeps a non-finite value from ever reaching advance() and the state's peaks.
    if (!finite) return std::nullopt;
    return position;
}

RunSample Run::advance(OscillatorState& state) {
    t_ = t_ + dt;
    const bool turning = is_turning_point(vprev_, v_);
    raise_peaks(state, v_, accel_);
    return {t_, x_, v_, accel_, turning, ordinates_[0], ordinates_[1], ordinates_[2]};
}

std::string motion_lost_text(double t) {
    return "the motion grew beyond the range of numbers after t = " +
           format_fixed(t, Pattern::OneDecimal) +
           " s; a step of 0.002 s is far too coarse for this spring and mass.";
}

} // namespace vibrano
