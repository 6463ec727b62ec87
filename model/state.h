#pragma once
#include <cstdint>

namespace vibrano {

// Everything the program knows about the oscillator between events. The
// parameters and the amplitude are 32-bit floats on purpose: what is stored
// is rounded to single precision, and later formulas read the rounded value.
// Values not yet derived are 0.
struct OscillatorState {
    float xo = 0;          // initial displacement, m
    float yo = 0;          // ball's height on the strip, strip units
    float vo = 0;          // initial velocity, m/s
    float mass = 0;        // kg
    std::int16_t half = 0; // half-width of the strip, strip units
    float stiffness = 0;   // spring constant, N/m
    bool stopped = false;  // a request to end the running loop
    float ampl = 20;       // amplitude, m (20 until the first load: the graph's first span)
    double vmax = 0;       // peak speed, m/s
    double amax = 0;       // peak acceleration, m/s^2 (a float's value until a run raises it)
    double period = 0;     // undamped period, s
};

} // namespace vibrano
