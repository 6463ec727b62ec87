#include "screen/strip.h"

namespace vibrano {
namespace {
constexpr int reach = 372; // the tube and the track are this long each way, whatever half is
constexpr double radius = 20;
const QColor ball(255, 0, 0);
} // namespace

void set_strip_scale(Surface& strip, int half) { strip.Scale(-half, 72, half, -72); }

void anim(Surface& strip, double px, double py) {
    strip.Cls();
    // Each band is 3 units high and the next starts 1 unit further out, so
    // every 1-unit stripe keeps the colour of the band that starts at it.
    for (int i = 0; i <= 72; ++i) {
        const QColor colour(255 - 3 * i, 255 - 3 * i, 255);
        strip.FillColor(colour);
        strip.Box(-reach, i, reach, i + 3, colour);
        strip.Box(-reach, -i, reach, -(i + 3), colour);
    }
    strip.FillColor(ball);
    strip.Line(-reach, 0, reach, 0, Qt::black);
    strip.Circle(float(px), float(py), radius, Qt::black);
}

} // namespace vibrano
