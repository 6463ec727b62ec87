/*
 * Linearises each sRGB channel, weights the three into a luminance, then compares two luminances
 * as a ratio.
 */
#include "picture/contrast.h"

#include <algorithm>
#include <cmath>

namespace vibrano {
namespace {

double linear(std::uint8_t channel) {
    const double c = channel / 255.0;
    // Near black the sRGB curve is a straight line; above 0.04045 it is a power curve.
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

} // namespace

double relative_luminance(Colour colour) {
    return 0.2126 * linear(colour.r) + 0.7152 * linear(colour.g) + 0.0722 * linear(colour.b);
}

double contrast_ratio(Colour a, Colour b) {
    const double la = relative_luminance(a), lb = relative_luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace vibrano
