#include "model/run.h"

#include "model/parameters.h"

#include <cmath>

namespace vibrano {

Run::Run(const OscillatorState& state)
    : x_(state.xo), v_(state.vo), peak_(maxi(state.ampl, state.vmax, state.amax)),
      span_(graph_span(state)) {}

std::optional<double> Run::move(const OscillatorState& state, int friction_index) {
    vprev_ = v_;
    vp(state.stiffness, state.mass, dt, x_, v_, x_width_);
    x_width_ = Width::Double;
    if (auto factor = friction_factor(friction_index)) v_ = *factor * v_;

    // The acceleration depends only on the new displacement, so it is taken
    // here, where everything the iteration will hand out can be checked at once.
    accel_ = acc(state.stiffness, state.mass, x_);
    const double position = strip_position(state, x_);
    const bool finite = std::isfinite(x_) && std::isfinite(v_) && std::isfinite(accel_) &&
                        std::isfinite(float(position)) &&
                        std::isfinite(graph_ordinate(x_, peak_)) &&
                        std::isfinite(graph_ordinate(v_, peak_)) &&
                        std::isfinite(graph_ordinate(accel_, peak_));
    if (!finite) return std::nullopt;
    return position;
}

RunSample Run::advance(OscillatorState& state) {
    t_ = t_ + dt;
    const bool turning = is_turning_point(vprev_, v_);
    raise_peaks(state, v_, accel_);
    return {t_, x_, v_, accel_, turning, graph_ordinate(x_, peak_), graph_ordinate(v_, peak_),
            graph_ordinate(accel_, peak_)};
}

} // namespace vibrano
