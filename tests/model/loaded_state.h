#pragma once
#include "model/oscillator.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace vibrano::testing {

// The state as the main window has it after its Load handler and a RESET
// with these four field texts: the strip's half-width is 372.
inline OscillatorState loaded(const std::array<std::string, 4>& texts) {
    OscillatorState state;
    state.half = 372;
    const auto error = load_parameters(state, texts);
    EXPECT_FALSE(error) << error->message;
    return state;
}

} // namespace vibrano::testing
