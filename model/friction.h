#pragma once
#include <optional>
#include <string_view>

namespace vibrano {

// The four friction levels. Each damps the velocity by a fixed factor per
// step, so its effect does not depend on the mass or the spring.
enum class Friction { none, low, moderate, high };

// The factor that multiplies the velocity after each 0.002 s step, or none
// when there is no friction.
std::optional<double> friction_factor(Friction friction);

// "none", "low", "moderate", "high": the names the runner takes and writes.
std::string_view friction_name(Friction friction);
std::optional<Friction> friction_named(std::string_view name);

} // namespace vibrano
