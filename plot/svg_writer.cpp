/*
 * Serialises a Drawing into an SVG document by plain string building. It writes a white page-sized
 * rect, then one line element per LineShape, one polyline per curve and one text per TextShape, in
 * vector order, so later shapes paint over earlier ones. Every number passes through number, every
 * colour through colour and every text body through escaped.
 */
#include "plot/svg_writer.h"

#include <charconv>
#include <string>

namespace vibrano {
namespace {

// A coordinate with two decimals and a period, whatever the locale.
std::string number(double value) {
    char text[64];
    // For example, 1234.5 becomes "1234.50" and 7 becomes "7.00".
    const auto end =
        std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 2).ptr;
    return {text, end};
}

std::string colour(Rgb c) {
    static const char digits[] = "0123456789abcdef";
    std::string s = "#";
    for (const std::uint8_t part : {c.red, c.green, c.blue}) {
        // High nibble, then low: red 200 gives c8, so {0, 90, 200} becomes #005ac8.
        s += digits[part >> 4];
        s += digits[part & 15];
    }
    return s;
}

std::string escaped(const std::string& text) {
    std::string s;
    // Only the four markup characters are replaced; every other byte, UTF-8 included, passes
    // unchanged, which suits both text bodies and double-quoted attributes.
    for (const char c : text) {
        switch (c) {
        case '&': s += "&amp;"; break;
        case '<': s += "&lt;"; break;
        case '>': s += "&gt;"; break;
        case '"': s += "&quot;"; break;
        default: s += c;
        }
    }
    return s;
}

const char* anchor_name(TextAnchor anchor) {
    switch (anchor) {
    case TextAnchor::start: return "start";
    case TextAnchor::middle: return "middle";
    case TextAnchor::end: return "end";
    }
    // Reached only for a value outside the enum's three names.
    return "start";
}

// Appends ` name="value"`.
void attribute(std::string& s, const char* name, const std::string& value) {
    s += ' ';
    s += name;
    s += "=\"";
    s += value;
    s += '"';
}

} // namespace

std::string svg_text(const Drawing& d) {
    std::string s = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg";
    attribute(s, "xmlns", "http://www.w3.org/2000/svg");
    attribute(s, "width", number(d.width));
    attribute(s, "height", number(d.height));
    // The viewBox matches width and height, so one user unit is one pixel.
    attribute(s, "viewBox", "0 0 " + number(d.width) + " " + number(d.height));
    s += ">\n<rect width=\"100%\" height=\"100%\" fill=\"#ffffff\"/>\n";
    for (const LineShape& l : d.lines) {
        s += "<line";
        attribute(s, "x1", number(l.from.x));
        attribute(s, "y1", number(l.from.y));
        attribute(s, "x2", number(l.to.x));
        attribute(s, "y2", number(l.to.y));
        attribute(s, "stroke", colour(l.colour));
        attribute(s, "stroke-width", number(l.width));
        s += "/>\n";
    }
    for (const CurveShape& c : d.curves) {
        s += "<polyline fill=\"none\" stroke-linejoin=\"round\"";
        attribute(s, "stroke", colour(c.colour));
        attribute(s, "stroke-width", number(c.width));
        std::string points;
        for (const PlotPoint& p : c.points) {
            // Pairs are separated by spaces, with x and y joined by a comma: "10.00,20.00
            // 30.00,40.00".
            if (!points.empty()) points += ' ';
            points += number(p.x);
            points += ',';
            points += number(p.y);
        }
        attribute(s, "points", points);
        s += "/>\n";
    }
    for (const TextShape& t : d.texts) {
        s += "<text font-family=\"sans-serif\"";
        attribute(s, "x", number(t.at.x));
        attribute(s, "y", number(t.at.y));
        attribute(s, "font-size", number(t.size));
        attribute(s, "fill", colour(t.colour));
        attribute(s, "text-anchor", anchor_name(t.anchor));
        // rotate(-90 x y) turns about the anchor point, anticlockwise on a y-down page, so the
        // text reads from the bottom up.
        if (t.upright)
            attribute(s, "transform", "rotate(-90 " + number(t.at.x) + " " + number(t.at.y) + ")");
        s += '>';
        s += escaped(t.text);
        s += "</text>\n";
    }
    s += "</svg>\n";
    return s;
}

} // namespace vibrano
