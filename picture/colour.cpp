/*
 * Splits a 0xffRRGGBB pixel into its three channels, dropping alpha.
 */
#include "picture/colour.h"

namespace vibrano {

Colour colour_of(Pixel pixel) {
    return {std::uint8_t(pixel >> 16), std::uint8_t(pixel >> 8), std::uint8_t(pixel)};
}

} // namespace vibrano
