#pragma once
#include "screen/surface.h"

namespace vibrano {

// The animation strip: a red ball on a black track inside a tube shaded from
// white at the centre line to blue at the walls. Strip units run from -half
// to half across and 72 to -72 down; one unit is 15 twips both ways.
void set_strip_scale(Surface& strip, int half);

// Redraws the whole strip with the ball centred at (px, py), strip units. The
// tube and the track are drawn by the first redraw after set_strip_scale and
// kept as the surface's backdrop for the next ones.
void draw_strip(Surface& strip, double px, double py);

} // namespace vibrano
