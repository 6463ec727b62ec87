#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace vibrano {

// What a plot shows, before any drawing: its series of points in the units of
// its axes, the axes' names with their units, and the legend's names.

struct Rgb {
    std::uint8_t red, green, blue;
    bool operator==(const Rgb&) const = default;
};

struct PlotPoint {
    double x, y;
};

// One curve: a name for the legend, a colour, and points in order (points
// that are not finite numbers break the curve); drawn in the order given, so
// a wide curve under a narrow one leaves both to be seen where they meet.
struct Series {
    std::string name;
    Rgb colour;
    std::vector<PlotPoint> points;
    double width = 2; // px
};

// One plot area: its vertical axis's name with its unit and the curves drawn
// on it; its range is made from the curves.
struct Panel {
    std::string y_label;
    std::vector<Series> series;
};

// A figure: a title, a horizontal axis shared by its panels, and the panels
// stacked from the top, each with an axis and a legend of its own.
struct Figure {
    std::string title;
    std::string x_label;
    std::vector<Panel> panels;
};

} // namespace vibrano
