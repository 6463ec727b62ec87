#pragma once
#include <cstdint>

namespace vibrano {

// One pixel as the pictures hold it: 0xffRRGGBB, opaque.
using Pixel = std::uint32_t;

// A colour of the drawings: red, green and blue, 0..255 each.
struct Colour {
    std::uint8_t r = 0, g = 0, b = 0;

    constexpr Pixel pixel() const { return 0xff000000u | Pixel(r) << 16 | Pixel(g) << 8 | b; }
    friend constexpr bool operator==(Colour, Colour) = default;
};

// The colour of a pixel.
Colour colour_of(Pixel pixel);

namespace colours {
constexpr Colour black{0, 0, 0};
constexpr Colour white{255, 255, 255};
} // namespace colours

} // namespace vibrano
