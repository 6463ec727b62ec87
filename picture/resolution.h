#pragma once
#include <cmath>

namespace vibrano {

// The dots per inch a picture file states, across and down; a screen's
// logical resolution (96 on most). Files state it in dots per metre.
struct Resolution {
    int x_dpi = 96, y_dpi = 96;

    static int dots_per_metre(int dpi) { return int(std::floor(dpi * 100 / 2.54 + 0.5)); }
    int x_dots_per_metre() const { return dots_per_metre(x_dpi); }
    int y_dots_per_metre() const { return dots_per_metre(y_dpi); }
};

} // namespace vibrano
