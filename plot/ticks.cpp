#include "plot/ticks.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace vibrano {
namespace {

// 10 to the power `exponent`, the double nearest it: read from its digits,
// since pow's last bit differs from one C library to another.
double power_of_ten(int exponent) {
    const std::string digits = "1e" + std::to_string(exponent);
    double power = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), power);
    return power;
}

// The least of 1, 2, 5 times a power of ten that is at least `rough`.
double nice_step(double rough) {
    const double power = power_of_ten(int(std::floor(std::log10(rough))));
    for (const double factor : {1.0, 2.0, 5.0, 10.0})
        if (factor * power >= rough * (1 - 1e-9)) return factor * power;
    return 10 * power;
}

} // namespace

AxisTicks nice_ticks(double least, double greatest, int most_ticks) {
    // Three ticks always do: -s, 0, s, or 0 and s, for a large enough step s.
    most_ticks = std::max(most_ticks, 3);
    if (!std::isfinite(least) || !std::isfinite(greatest) || least > greatest) {
        least = 0;
        greatest = 1;
    }
    if (least == greatest) {
        const double half = least == 0 ? 1 : std::fabs(least) / 10;
        least -= half;
        greatest += half;
    }
    AxisTicks axis;
    // A finer step may need one tick more than the rough one allows for:
    // coarsen until the ticks fit.
    double step = nice_step((greatest - least) / (most_ticks - 1));
    for (;;) {
        // Data within a millionth of a step of a tick (a rounding error past
        // zero) ends the axis there rather than a step further.
        const double first = std::floor(least / step + 1e-6);
        const double last = std::ceil(greatest / step - 1e-6);
        if (last - first + 1 <= most_ticks) {
            axis.step = step;
            axis.low = first * step;
            axis.high = last * step;
            for (double i = first; i <= last; ++i) axis.values.push_back(i == 0 ? 0 : i * step);
            break;
        }
        step = nice_step(step * 1.5);
    }
    axis.decimals = std::max(0, int(-std::floor(std::log10(step) + 1e-9)));
    return axis;
}

std::string tick_text(double value, int decimals) {
    char text[64];
    const auto end =
        std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals).ptr;
    std::string s(text, end);
    if (s.find_first_not_of("-0.") == std::string::npos && s.front() == '-') s.erase(0, 1);
    return s;
}

} // namespace vibrano
