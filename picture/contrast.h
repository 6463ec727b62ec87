#pragma once
#include "picture/colour.h"

namespace vibrano {

// The relative luminance of a colour of the sRGB screen, 0 (black) to 1
// (white), as the web's accessibility guidelines define it: each channel
// made linear, then weighted 0.2126 red, 0.7152 green, 0.0722 blue.
double relative_luminance(Colour colour);

// How far apart two colours are for a reader's eye, 1 (the same) to 21
// (black on white): (L1 + 0.05) / (L2 + 0.05), the lighter one's luminance
// over the darker's. Text needs 4.5 (3 when large), a graphic or a focus
// indicator 3.
double contrast_ratio(Colour a, Colour b);

} // namespace vibrano
