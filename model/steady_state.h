#pragma once
#include "model/drive.h"
#include "model/friction.h"
#include "model/state.h"

#include <cstdint>
#include <optional>

namespace vibrano {

// A driven oscillator's steady motion, x = amplitude cos(omega t - lag).
struct SteadyState {
    double amplitude; // m
    double lag;       // rad behind the drive, from atan2: about 0 far below
                      // resonance, pi/2 at it, towards pi far above
};

// The drive periods a steady state is measured over.
inline constexpr std::uint64_t measured_periods = 10;

// The iterations (of 0.002 s) after which what the start added to the motion
// has fallen below a billionth of itself, with the friction level's damping;
// none without friction, where the start never dies away.
std::optional<std::uint64_t> settling_iterations(Friction friction);

// The iterations of `measured_periods` whole periods of a drive of omega (rad/s,
// above 0), to the nearest step; none when they would be more than a 64-bit
// count holds.
std::optional<std::uint64_t> measuring_iterations(double omega);

// Runs `state` (freshly loaded) with the friction and the drive for `settle`
// iterations, then measures its steady state over the next `measure` ones;
// none when the motion outgrew the range of numbers.
std::optional<SteadyState> measure_steady_state(OscillatorState state, Friction friction,
                                                const Drive& drive, std::uint64_t settle,
                                                std::uint64_t measure);

} // namespace vibrano
