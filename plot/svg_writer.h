#pragma once
#include "plot/drawing.h"

#include <string>

namespace vibrano {

// The drawing as an SVG document (UTF-8): a white page, then <line>s,
// <polyline>s and <text>s in the drawing's order and pixels.
std::string svg_text(const Drawing& drawing);

} // namespace vibrano
