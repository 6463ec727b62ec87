#pragma once
#include "model/drive.h"
#include "model/friction.h"

#include <array>
#include <optional>
#include <string>

namespace vibrano {

// A run's start as a command line gives it to either program: the four
// parameter fields' texts (mass, k, xo, vo), read as the window reads what is
// typed into them, the friction level chosen from the list, and the force
// that drives the runs, if any.
struct Preset {
    std::array<std::string, 4> texts{"5", "3", "1", "0"}; // the window's start values
    std::optional<Friction> friction;                     // none: nothing chosen
    std::optional<Drive> drive;                           // none: the spring alone
};

} // namespace vibrano
