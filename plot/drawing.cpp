/*
 * Turns a Figure into a Drawing of pixel lines, curves and texts. lay_out scans every point for an
 * x range shared by all panels and for each panel's y range, turns each range into ticks, and
 * sizes the left margin from the widest y tick text before placing anything. It then stacks the
 * panels from the top, each with its grid, ticks, frame, upright label, legend row and curves, and
 * writes x tick texts only under the lowest.
 */
#include "plot/drawing.h"

#include "plot/ticks.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace vibrano {
namespace {

constexpr Rgb ink{0, 0, 0}, grid{221, 221, 221};
constexpr double tick_size = 12, label_size = 14, title_size = 16; // px
constexpr double right_margin = 16, top_margin = 30, bottom_margin = 50;
constexpr double legend_height = 20, panel_gap = 14, tick_length = 5;

// Least and greatest of the finite values taken; with none taken, least stays +inf above greatest
// -inf, which nice_ticks replaces by the range 0 to 1.
struct Span {
    double least = std::numeric_limits<double>::infinity();
    double greatest = -std::numeric_limits<double>::infinity();
    void take(double v) {
        if (!std::isfinite(v)) return;
        least = std::min(least, v);
        greatest = std::max(greatest, v);
    }
};

// Where a value of an axis from `low` to `high` falls between two pixels.
double to_pixel(double value, double low, double high, double from, double to) {
    // Linear map: 5 on 0..10 between pixels 100 and 300 gives 200. For y, callers pass bottom as
    // from and top as to, so larger values sit higher.
    return from + (value - low) / (high - low) * (to - from);
}

// A rough width of a text, for spacing only: both painters place each text
// from its anchor, so the guess never moves a text off its tick or swatch.
double text_width(const std::string& text, double size) {
    // Counts UTF-8 code points by skipping continuation bytes: "m/s²" is five bytes but four
    // characters, 28.8 px at size 12.
    const auto characters = std::count_if(text.begin(), text.end(),
                                          [](char c) { return (static_cast<unsigned char>(c) & 0xc0) != 0x80; });
    return 0.6 * size * double(characters);
}

void add_curves(Drawing& d, const Series& s, const AxisTicks& xs, const AxisTicks& ys,
                double left, double right, double top, double bottom) {
    // Non-finite points split the series into separate curves; a piece of a single point is
    // dropped, since it draws no line.
    CurveShape curve{{}, s.colour, s.width};
    auto flush = [&] {
        if (curve.points.size() > 1) d.curves.push_back(curve);
        curve.points.clear();
    };
    for (const PlotPoint& p : s.points) {
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) {
            flush();
            continue;
        }
        curve.points.push_back({to_pixel(p.x, xs.low, xs.high, left, right),
                                to_pixel(p.y, ys.low, ys.high, bottom, top)});
    }
    flush();
}

} // namespace

Drawing lay_out(const Figure& figure, double width, double height) {
    Drawing d;
    d.width = width;
    d.height = height;
    d.texts.push_back({{width / 2, title_size + 6}, figure.title, ink, title_size,
                       TextAnchor::middle, false});

    Span x_span;
    for (const Panel& panel : figure.panels)
        for (const Series& s : panel.series)
            for (const PlotPoint& p : s.points) x_span.take(p.x);
    const AxisTicks xs = nice_ticks(x_span.least, x_span.greatest, 9);

    // An empty figure counts as one panel so nothing divides by zero. Height 600 with three panels
    // gives (600 - 30 - 50 - 28) / 3 = 164 px each.
    const auto count = double(std::max<std::size_t>(figure.panels.size(), 1));
    const double each = (height - top_margin - bottom_margin - panel_gap * (count - 1)) / count;

    // Each panel's ticks first: the widest of their texts sets the left margin.
    std::vector<AxisTicks> y_ticks;
    double widest = 0;
    for (const Panel& panel : figure.panels) {
        Span y_span;
        for (const Series& s : panel.series)
            for (const PlotPoint& p : s.points) y_span.take(p.y);
        // About one tick per 28 px of plot height, kept within 3 to 9: 164 px gives int(144 / 28)
        // = 5.
        const int most = std::clamp(int((each - legend_height) / 28), 3, 9);
        y_ticks.push_back(nice_ticks(y_span.least, y_span.greatest, most));
        for (const double value : y_ticks.back().values)
            widest = std::max(widest, text_width(tick_text(value, y_ticks.back().decimals), tick_size));
    }
    // Room for the upright label, the widest tick text, the tick and a 3 px gap: 14 + 10 + 28.8 +
    // 5 + 3 = 60.8.
    const double left = label_size + 10 + widest + tick_length + 3, right = width - right_margin;

    for (std::size_t i = 0; i < figure.panels.size(); ++i) {
        const Panel& panel = figure.panels[i];
        // Each slot starts at top_margin + i (each + panel_gap); its first 20 px hold the legend
        // row above the plot area.
        const double top = top_margin + double(i) * (each + panel_gap) + legend_height;
        const double bottom = top_margin + double(i) * (each + panel_gap) + each;
        const bool lowest = i + 1 == figure.panels.size();
        const AxisTicks& ys = y_ticks[i];

        for (const double value : xs.values) {
            const double px = to_pixel(value, xs.low, xs.high, left, right);
            // Grid lines are pushed before the frame, and lines are drawn in order, so the frame
            // covers them.
            d.lines.push_back({{px, top}, {px, bottom}, grid, 1});
            d.lines.push_back({{px, bottom}, {px, bottom + tick_length}, ink, 1});
            if (lowest)
                d.texts.push_back({{px, bottom + tick_length + tick_size + 2},
                                   tick_text(value, xs.decimals), ink, tick_size,
                                   TextAnchor::middle, false});
        }
        for (const double value : ys.values) {
            const double py = to_pixel(value, ys.low, ys.high, bottom, top);
            d.lines.push_back({{left, py}, {right, py}, grid, 1});
            d.lines.push_back({{left - tick_length, py}, {left, py}, ink, 1});
            // Setting the baseline a third of the size below the tick roughly centres the digits
            // on it.
            d.texts.push_back({{left - tick_length - 3, py + tick_size / 3},
                               tick_text(value, ys.decimals), ink, tick_size, TextAnchor::end,
                               false});
        }
        // The frame, over the grid.
        d.lines.push_back({{left, top}, {right, top}, ink, 1});
        d.lines.push_back({{left, bottom}, {right, bottom}, ink, 1});
        d.lines.push_back({{left, top}, {left, bottom}, ink, 1});
        d.lines.push_back({{right, top}, {right, bottom}, ink, 1});
        d.texts.push_back({{label_size + 2, (top + bottom) / 2}, panel.y_label, ink, label_size,
                           TextAnchor::middle, true});

        // The legend, in a row above the panel.
        double at = left;
        const double row = top - legend_height / 2;
        for (const Series& s : panel.series) {
            d.lines.push_back({{at, row}, {at + 22, row}, s.colour, s.width + 1});
            d.texts.push_back({{at + 27, row + tick_size / 3}, s.name, ink, tick_size,
                               TextAnchor::start, false});
            at += 27 + text_width(s.name, tick_size) + 18;
        }
        for (const Series& s : panel.series) add_curves(d, s, xs, ys, left, right, top, bottom);
    }
    // Centred on the plot area between left and right rather than on the page, 8 px above its
    // bottom.
    d.texts.push_back({{(left + right) / 2, height - 8}, figure.x_label, ink, label_size,
                       TextAnchor::middle, false});
    return d;
}

} // namespace vibrano
