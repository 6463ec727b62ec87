/*
 * Holds the zoom's arithmetic: stepping through zoom_steps, the pen width, the factor that fits a
 * window, and the panel's corner.
 */
#include "screen/zoom.h"

#include "options/window_choices.h"

#include <algorithm>
#include <cmath>

namespace vibrano {

double zoom_in(double factor) {
    // Takes the first step strictly above the factor: 1 and 1.1 both go to 1.25, and 4 or more
    // stays at 4.
    for (const double step : zoom_steps)
        if (step > factor) return step;
    return zoom_steps.back();
}

double zoom_out(double factor) {
    for (auto step = zoom_steps.rbegin(); step != zoom_steps.rend(); ++step)
        if (*step < factor) return *step;
    return zoom_steps.front();
}

// lround rounds halves away from zero, so 1.5 gives 2 and 2.5 gives 3, while the max keeps factors
// below 0.5 at 1.
int zoom_pen_width(double factor) { return std::max(1, int(std::lround(factor))); }

double fit_zoom(int window_width, int window_height, int dpi) {
    const double twips_per_pixel = 1440.0 / dpi;
    const double across = window_width * twips_per_pixel / panel_width_twips;
    const double down =
        window_height * twips_per_pixel / (panel_top_below_title + panel_height_twips);
    // Hundredths, rounded down: the rounded edges stay inside the window.
    const double fit = std::floor(std::min(across, down) * 100) / 100;
    return std::clamp(fit, smallest_zoom, largest_zoom);
}

TwipsCorner panel_corner(int window_width, int window_height, double factor) {
    TwipsCorner at{(window_width - panel_width_twips) / 2,
                   (window_height - panel_height_twips) / 3};
    // Zoomed, the top is raised to panel_top_below_title, but at most to where the panel's bottom
    // meets the window's. For a height of 9000, 395 becomes 600.
    if (factor != 1)
        at.top = std::max(at.top,
                          std::min(panel_top_below_title, window_height - panel_height_twips));
    return at;
}

} // namespace vibrano
