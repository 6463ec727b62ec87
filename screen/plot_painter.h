#pragma once
#include "plot/drawing.h"

#include <QImage>

class QPainter;

namespace vibrano {

// Paints a laid-out plot as the SVG writer writes it: the lines, then the
// curves, then the texts, on what the painter already holds.
void paint_drawing(QPainter& painter, const Drawing& drawing);

// The drawing on a white picture of its size, for a PNG.
QImage drawing_image(const Drawing& drawing);

} // namespace vibrano
