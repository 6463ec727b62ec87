#pragma once
#include <string>
#include <vector>

namespace vibrano {

// An axis's range and its tick values: steps of 1, 2 or 5 times a power of
// ten, from a tick at or below the data's least value to one at or above
// its greatest, so the axis starts and ends on a labelled number.
struct AxisTicks {
    double low = 0;
    double high = 1;
    double step = 1;
    std::vector<double> values; // low, low + step, ..., high
    int decimals = 0;           // enough to tell neighbouring ticks apart
};

// The ticks for data from `least` to `greatest` (any unit), at most
// `most_ticks` of them (at least 3). A range of one value, or of none finite,
// is widened around it so that the axis still has a length.
AxisTicks nice_ticks(double least, double greatest, int most_ticks = 7);

// A tick's value as text with `decimals` digits after a period, "-0" shown as "0".
std::string tick_text(double value, int decimals);

} // namespace vibrano
