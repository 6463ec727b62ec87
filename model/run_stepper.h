#pragma once
#include "model/drive.h"
#include "model/friction.h"
#include "model/state.h"
#include "model/step.h"

#include <cmath>
#include <optional>
#include <string>

namespace vibrano {

// The motion after one iteration of a run.
struct Sample {
    double t;     // s
    double x;     // m
    double v;     // m/s
    double accel; // m/s^2, at the new displacement
    bool turning; // the largest positive displacement was passed in this step
};

// The arithmetic of one run, shared by the window and the headless runner.
// An iteration is two calls, so that the window can draw the ball and check
// whether STOP was pressed in between:
//
//     std::optional<Sample> next = stepper.step(state, friction);
//     ... none: the run must end; else draw the ball; end here if stopped ...
//     stepper.finish(state);
//
// Each iteration is exactly one step of `dt`. The two calls are defined here,
// inline, as the step is (step.h).
class RunStepper {
public:
    static constexpr double dt = 0.002; // s

    // Starts at xo, vo and t = 0 with the state as the last load left it,
    // driven by `drive` when there is one (chosen once for the whole run).
    explicit RunStepper(const OscillatorState& state, std::optional<Drive> drive = std::nullopt);

    // The time of the last finished iteration, s.
    double time() const { return t_; }

    // Steps the motion with the state's spring and mass as they are now (a
    // nested run may have reloaded them) and applies the friction. Returns
    // the motion at time() + dt, or none when it has outgrown the range of
    // numbers (a step far too coarse for a stiff spring): the run must then
    // end, and finish() must not be called.
    std::optional<Sample> step(const OscillatorState& state, Friction friction) {
        const double vprev = v_;
        // The hints keep the spring's own step as fast as it was without a
        // drive (a sweep's runs step side by side, and feel every branch).
        if (drive_) [[unlikely]]
            driven_heun_step(state.stiffness, state.mass, dt, t_, *drive_, x_, v_, x_width_);
        else [[likely]]
            heun_step(state.stiffness, state.mass, dt, x_, v_, x_width_);
        x_width_ = Width::Double;
        if (auto factor = friction_factor(friction)) v_ = *factor * v_;
        accel_ = acceleration(state.stiffness, state.mass, x_);
        if (drive_) [[unlikely]] accel_ = accel_ + drive_acceleration(*drive_, state.mass, t_ + dt);
        if (!std::isfinite(x_) || !std::isfinite(v_) || !std::isfinite(accel_))
            return std::nullopt;
        return Sample{t_ + dt, x_, v_, accel_, is_turning_point(vprev, v_)};
    }

    // Makes the step count: the time moves on and the state's peak speed and
    // acceleration are raised to it. A run that ends after step() leaves both.
    void finish(OscillatorState& state) {
        t_ = t_ + dt;
        raise_peaks(state, v_, accel_);
    }

private:
    double x_, v_, t_ = 0;
    double accel_ = 0;
    Width x_width_ = Width::Single; // x is the 32-bit xo until the first step
    std::optional<Drive> drive_;
};

// The moment before a run's first iteration: t = 0 s, xo (m), vo (m/s) and
// the acceleration (m/s^2) the first step starts from, the drive's F0/m
// added when there is one; not a turning point.
Sample start_sample(const OscillatorState& state, const std::optional<Drive>& drive = std::nullopt);

// What to tell the user when step() returned none after time t (s).
std::string motion_lost_text(double t);

} // namespace vibrano
