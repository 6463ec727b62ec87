// A figure's layout and its SVG: the axes' ticks and names, the legend, one
// polyline per curve, and texts that cannot break the XML.
#include "plot/drawing.h"
#include "plot/svg_writer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace vibrano {
namespace {

std::size_t occurrences(const std::string& text, const std::string& part) {
    std::size_t n = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

bool has_text(const Drawing& d, const std::string& text) {
    for (const TextShape& t : d.texts)
        if (t.text == text) return true;
    return false;
}

const Figure sample{"Two <panels> & more",
                    "t (s)",
                    {{"x (m)", {{"x", {0, 0, 255}, {{0, -1}, {5, 1}, {10, 0.5}}}}},
                     {"E (J)",
                      {{"one", {255, 0, 0}, {{0, 0}, {10, 3}}},
                       {"two", {0, 128, 0}, {{0, 1}, {2, 1.5}, {4, NAN}, {6, 2}, {10, 2}}}}}}};

TEST(PlotLayout, HasTicksAxisNamesAndALegendAndKeepsCurvesInTheirPanels) {
    const Drawing d = lay_out(sample, 600, 400);
    for (const char* text : {"t (s)", "x (m)", "E (J)", "x", "one", "two", "0", "10", "-1", "3"})
        EXPECT_TRUE(has_text(d, text)) << text;
    // The curve that is not a number at t = 4 is drawn in two parts.
    EXPECT_EQ(d.curves.size(), 4u);
    for (const CurveShape& c : d.curves)
        for (const PlotPoint& p : c.points) {
            EXPECT_GE(p.x, 0);
            EXPECT_LE(p.x, 600);
            EXPECT_GE(p.y, 0);
            EXPECT_LE(p.y, 400);
        }
    // The upper panel's curve stays above the lower panel's.
    double upper_lowest = 0, lower_highest = 400;
    for (const PlotPoint& p : d.curves[0].points) upper_lowest = std::max(upper_lowest, p.y);
    for (const PlotPoint& p : d.curves[1].points) lower_highest = std::min(lower_highest, p.y);
    EXPECT_LT(upper_lowest, lower_highest);
}

TEST(SvgText, WritesEachShapeAndEscapesTheTexts) {
    const Drawing d = lay_out(sample, 600, 400);
    const std::string svg = svg_text(d);
    EXPECT_EQ(svg.rfind("<?xml", 0), 0u);
    EXPECT_EQ(occurrences(svg, "<line "), d.lines.size());
    EXPECT_EQ(occurrences(svg, "<polyline "), d.curves.size());
    EXPECT_EQ(occurrences(svg, "<text "), d.texts.size());
    EXPECT_NE(svg.find("Two &lt;panels&gt; &amp; more"), std::string::npos);
    EXPECT_NE(svg.find("stroke=\"#0000ff\""), std::string::npos);
    EXPECT_NE(svg.find("rotate(-90"), std::string::npos) << "the vertical axes' names";
}

} // namespace
} // namespace vibrano
