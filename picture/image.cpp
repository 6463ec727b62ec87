#include "picture/image.h"

#include <algorithm>
#include <cmath>

namespace vibrano {
namespace {

// Where the pixels of an enlarged row or column come from, in 16.16 fixed
// point: a step of 1/scale a pixel, starting at the centre of the first one,
// rounded as the window's toolkit rounds them, so that an enlarged picture is
// the same pixel for pixel.
struct SourceSteps {
    std::uint32_t first, step;
};

SourceSteps source_steps(int from, int to) {
    const double scale = double(to) / from;
    const int step = int(65536 / scale);
    const int first = int(std::ceil(0.5 * step)) - 1;
    return {std::uint32_t(first), std::uint32_t(step)};
}

} // namespace

Image::Image(int width, int height, Colour fill)
    : width_(std::max(width, 0)), height_(std::max(height, 0)),
      pixels_(std::size_t(width_) * std::size_t(height_), fill.pixel()) {}

const unsigned char* Image::bits() const {
    return reinterpret_cast<const unsigned char*>(pixels_.data());
}

void Image::fill(Pixel p) { std::fill(pixels_.begin(), pixels_.end(), p); }

void Image::fill(const PixelRect& area, Pixel p) {
    const PixelRect inside = area.intersected(rect());
    for (int y = inside.top; y <= inside.bottom(); ++y)
        std::fill_n(row(y) + inside.left, inside.width, p);
}

void Image::copy_from(const Image& other, const PixelRect& area) {
    const PixelRect inside = area.intersected(rect()).intersected(other.rect());
    for (int y = inside.top; y <= inside.bottom(); ++y)
        std::copy_n(other.row(y) + inside.left, inside.width, row(y) + inside.left);
}

Image Image::scaled(int width, int height) const {
    Image to(width, height, colours::black);
    if (is_null() || to.is_null()) return to;
    const SourceSteps across = source_steps(width_, width), down = source_steps(height_, height);
    std::uint32_t y_source = down.first;
    for (int y = 0; y < height; ++y, y_source += down.step) {
        const Pixel* from = row(std::min(int(y_source >> 16), height_ - 1));
        Pixel* into = to.row(y);
        std::uint32_t x_source = across.first;
        for (int x = 0; x < width; ++x, x_source += across.step)
            into[x] = from[std::min(int(x_source >> 16), width_ - 1)];
    }
    return to;
}

} // namespace vibrano
