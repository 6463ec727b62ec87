#pragma once
#include <optional>
#include <string_view>

namespace vibrano {

// The four friction levels. Each damps the velocity by a fixed factor per
// step, so its effect does not depend on the mass or the spring.
enum class Friction { none, low, moderate, high };

// The factor that multiplies the velocity after each 0.002 s step, or none
// when there is no friction.
// Inline: it is asked once a step.
inline std::optional<double> friction_factor(Friction friction) {
    switch (friction) {
    case Friction::low: return 0.9999;
    case Friction::moderate: return 0.9995;
    case Friction::high: return 0.996;
    case Friction::none: break;
    }
    return std::nullopt;
}

// "none", "low", "moderate", "high": the names the runner takes and writes.
std::string_view friction_name(Friction friction);
std::optional<Friction> friction_named(std::string_view name);

} // namespace vibrano
