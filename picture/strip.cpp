#include "picture/strip.h"

#include <cstdint>

namespace vibrano {
namespace {
constexpr int reach = 372; // the tube and the track are this long each way, whatever the width
constexpr double radius = 20;
constexpr Colour ball{255, 0, 0};

// The tube's shading is bands 3 units high, each starting 1 unit further out
// than the one it covers, so every 1-unit stripe shows the colour of the band
// that starts at it: each stripe is filled once, with that colour. The strip
// ends at 72 each way, where the outermost band would start.
void draw_tube_and_track(Surface& strip) {
    strip.clear();
    for (int i = 0; i < 72; ++i) {
        const auto shade = std::uint8_t(255 - 3 * i);
        const Colour colour{shade, shade, 255};
        strip.set_fill_colour(colour);
        strip.box(-reach, i, reach, i + 1, colour);
        strip.box(-reach, -i, reach, -(i + 1), colour);
    }
    strip.line(-reach, 0, reach, 0, colours::black);
}

} // namespace

void set_strip_scale(Surface& strip) { strip.set_scale(-strip_half, 72, strip_half, -72); }

double strip_position(float ampl, double displacement) {
    if (ampl == 0) return 0;
    return strip_half * displacement / ampl;
}

void draw_strip(Surface& strip, double px, double py) {
    // The tube and the track never move: drawn once and kept as the backdrop,
    // so that a redraw only takes the ball away and draws it again.
    if (!strip.restore_backdrop()) {
        draw_tube_and_track(strip);
        strip.keep_backdrop();
    }
    strip.set_fill_colour(ball);
    strip.circle(float(px), float(py), radius, colours::black);
}

} // namespace vibrano
