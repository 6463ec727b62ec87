#pragma once
#include <array>

namespace vibrano {

// The zoom's arithmetic, apart from any widget: its steps, the factor that
// fits a screen, and where the zoomed panel goes.

// The factors the zoom keys step through: from the smallest to the largest
// the option takes, about a quarter more each step up to 1.5, then whole and
// half factors, where every logical pixel is a whole number of device pixels
// (or two of them three) and the drawings are at their sharpest.
inline constexpr std::array<double, 9> zoom_steps{0.5, 0.75, 1, 1.25, 1.5, 2, 2.5, 3, 4};

// The step above `factor` (the largest stays); a factor between steps, as a
// fitted one, goes to the step above it.
double zoom_in(double factor);
// The step below `factor` (the smallest stays).
double zoom_out(double factor);

// The width of the lines, points and ball outline drawn on the screen, in
// device pixels: the factor rounded, at least 1, so that a zoomed trace keeps
// the weight it has at the panel's own size.
int zoom_pen_width(double factor);

// The panel below the title, in twips at the factor 1.
inline constexpr int panel_width_twips = 11415, panel_height_twips = 7815;
// The panel's top below the window's, where the title leaves room for it.
inline constexpr int panel_top_below_title = 600;

// The largest factor, in hundredths, at which the title and the panel below
// it fit in a window of this size (pixels at `dpi` logical dots per inch),
// within the factors the option takes.
double fit_zoom(int window_width, int window_height, int dpi);

// The panel's top-left corner in a window of this size, all in the twips of
// the window's zoomed layout (its pixels over the factor): centred across,
// with twice as much room below it as above. Zoomed, it also keeps below the
// title, which is zoomed with it, as far as the window's height allows; at
// its own size it keeps the place it has always had.
struct TwipsCorner {
    int left = 0, top = 0;
    friend bool operator==(const TwipsCorner&, const TwipsCorner&) = default;
};
TwipsCorner panel_corner(int window_width, int window_height, double factor);

} // namespace vibrano
