#pragma once

namespace vibrano {

// Everything the program knows about the oscillator between events: the
// parameters as the user last committed them, the quantities derived from
// them, and the peaks a run has seen. The parameters and the amplitude are
// 32-bit floats on purpose: what is stored is rounded to single precision,
// and later formulas read the rounded value. Values not yet derived are 0.
struct OscillatorState {
    float xo = 0;        // initial displacement, m
    float vo = 0;        // initial velocity, m/s
    float mass = 0;      // kg
    float stiffness = 0; // spring constant, N/m
    float ampl = 20;     // amplitude, m (20 until the first load: the graph's first span)
    double vmax = 0;     // peak speed, m/s
    double amax = 0;     // peak acceleration, m/s^2 (a float's value until a run raises it)
    double period = 0;   // undamped period, s
};

} // namespace vibrano
