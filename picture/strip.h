#pragma once
#include "picture/surface.h"

namespace vibrano {

// The animation strip: a red ball on a black track inside a tube shaded from
// white at the centre line to blue at the walls. Strip units run from
// -strip_half to strip_half across and 72 to -72 down; one unit is 15 twips
// both ways.
constexpr int strip_width_twips = 11160, strip_height_twips = 2160;
constexpr int strip_half = (strip_width_twips / 2) / 15; // 372

void set_strip_scale(Surface& strip);

// The ball's place on the strip, strip units, for a displacement in m when
// the amplitude is `ampl` m: +-ampl lands on the edges +-strip_half. A mass
// at rest (ampl 0) stays at the centre.
double strip_position(float ampl, double displacement);

// Redraws the whole strip with the ball centred at (px, py), strip units. The
// tube and the track are drawn by the first redraw after set_strip_scale and
// kept as the surface's backdrop for the next ones.
void draw_strip(Surface& strip, double px, double py);

} // namespace vibrano
