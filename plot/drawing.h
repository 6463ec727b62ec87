#pragma once
#include "plot/figure.h"

#include <string>
#include <vector>

namespace vibrano {

// A figure laid out on a page of pixels, y down from the top left: the lines,
// the curves and the texts that the window's painter and the SVG writer both
// draw as they stand, so that the screen, the PNG and the SVG agree.

enum class TextAnchor { start, middle, end };

struct LineShape {
    PlotPoint from, to;
    Rgb colour;
    double width; // px
};

struct CurveShape {
    std::vector<PlotPoint> points;
    Rgb colour;
    double width; // px
};

struct TextShape {
    PlotPoint at; // the baseline's point at the anchor
    std::string text; // UTF-8
    Rgb colour;
    double size; // px
    TextAnchor anchor;
    bool upright; // turned a quarter anticlockwise, read from the bottom up
};

struct Drawing {
    double width = 0, height = 0; // px
    std::vector<LineShape> lines;   // drawn first: the grid, the frames, the ticks
    std::vector<CurveShape> curves; // then the series
    std::vector<TextShape> texts;   // then the texts
};

// Lays the figure out on a page of width x height pixels.
Drawing lay_out(const Figure& figure, double width, double height);

} // namespace vibrano
