#pragma once
// What the tests of the model, the runner and the window share: parameters
// loaded as RESET loads them, and a run of the model stepped without a window.
#include "model/oscillator.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace vibrano::fixtures {

using Texts = std::array<std::string, 4>;
inline const Texts start_texts{"5", "3", "1", "0"}; // the fields as the window opens

// The state after a RESET with these four field texts.
inline OscillatorState loaded(const Texts& texts) {
    OscillatorState state;
    const auto error = load_parameters(state, texts);
    EXPECT_FALSE(error) << error->message;
    return state;
}

// One whole iteration of a run, as the window and the runner make it.
inline Sample iterate(RunStepper& stepper, OscillatorState& state,
                      Friction friction = Friction::none) {
    const std::optional<Sample> sample = stepper.step(state, friction);
    EXPECT_TRUE(sample) << "the motion outgrew the numbers at t = " << stepper.time();
    if (!sample) return {};
    stepper.finish(state);
    return *sample;
}

// The motion after `steps` whole iterations of a run of these parameters.
inline Sample sample_after(const Texts& texts, int steps, Friction friction = Friction::none) {
    OscillatorState state = loaded(texts);
    RunStepper stepper(state);
    Sample sample{};
    for (int i = 0; i < steps; ++i) sample = iterate(stepper, state, friction);
    return sample;
}

} // namespace vibrano::fixtures
