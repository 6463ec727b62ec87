/*
 * Maps friction levels to and from their text names through one array indexed by the enum's value,
 * so the names must stay in enum order.
 */
#include "model/friction.h"

#include <array>

namespace vibrano {
namespace {
constexpr std::array<std::string_view, 4> names{"none", "low", "moderate", "high"};
} // namespace

std::string_view friction_name(Friction friction) {
    return names[static_cast<std::size_t>(friction)];
}

std::optional<Friction> friction_named(std::string_view name) {
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i] == name) return static_cast<Friction>(i);
    return std::nullopt;
}

} // namespace vibrano
