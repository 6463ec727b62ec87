#include "screen/strip.h"

namespace vibrano {
namespace {
constexpr int reach = 372; // the tube and the track are this long each way, whatever the width
constexpr double radius = 20;
const QColor ball(255, 0, 0);
} // namespace

void set_strip_scale(Surface& strip) { strip.set_scale(-strip_half, 72, strip_half, -72); }

double strip_position(float ampl, double displacement) {
    if (ampl == 0) return 0;
    return strip_half * displacement / ampl;
}

void draw_strip(Surface& strip, double px, double py) {
    strip.clear();
    // Each band is 3 units high and the next starts 1 unit further out, so
    // every 1-unit stripe keeps the colour of the band that starts at it.
    for (int i = 0; i <= 72; ++i) {
        const QColor colour(255 - 3 * i, 255 - 3 * i, 255);
        strip.set_fill_colour(colour);
        strip.box(-reach, i, reach, i + 3, colour);
        strip.box(-reach, -i, reach, -(i + 3), colour);
    }
    strip.set_fill_colour(ball);
    strip.line(-reach, 0, reach, 0, Qt::black);
    strip.circle(float(px), float(py), radius, Qt::black);
}

} // namespace vibrano
