#pragma once
#include "model/state.h"
#include "model/step.h"

#include <array>
#include <optional>
#include <string>

namespace vibrano {

// What one finished iteration of a run shows: the time, the motion, whether a
// turning point was passed, and where the three traces go on the graph.
struct RunSample {
    double t;         // s
    double x;         // m
    double v;         // m/s
    double accel;     // m/s^2
    bool turning;
    double x_ordinate; // graph units, +-500 at +-peak
    double v_ordinate;
    double a_ordinate;
};

// The arithmetic of one run, shared by the window's loop and the headless
// runner. An iteration is two calls, so that a caller can draw the strip and
// check its stop flag in between:
//
//     auto position = run.move(state, friction_index);   // step + friction
//     ... draw the ball at *position; stop here if asked ...
//     RunSample s = run.advance(state);                   // time, peaks
//
// Each iteration is exactly one step of `dt`.
class Run {
public:
    static constexpr double dt = 0.002; // s

    // Starts at xo, vo and t = 0 with the state as the last load left it.
    explicit Run(const OscillatorState& state);

    double peak() const { return peak_; } // the graph's normalisation value
    double span() const { return span_; } // the graph's time span, s
    double time() const { return t_; }    // s

    // Steps the motion with the state's spring and mass as they are now (a
    // nested run may have reloaded them) and applies the friction chosen now.
    // Returns the ball's
    // strip position (strip units), or none when the motion has outgrown the
    // range of numbers (a step far too coarse for a stiff spring): the run
    // must then end, and advance() must not be called.
    std::optional<double> move(const OscillatorState& state, int friction_index);

    // Finishes the iteration: advances the time and raises the state's peaks.
    RunSample advance(OscillatorState& state);

private:
    double x_, v_, t_ = 0;
    double vprev_ = 0, accel_ = 0;
    std::array<double, 3> ordinates_{}; // x, v and acceleration on the graph
    double peak_, span_;
    Width x_width_ = Width::Single; // x is the 32-bit xo until the first step
};

// What to tell the user when move() returned none at time t (s).
std::string motion_lost_text(double t);

} // namespace vibrano
