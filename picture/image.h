#pragma once
#include "picture/colour.h"
#include "picture/pixel_rect.h"

#include <vector>

namespace vibrano {

// A picture in memory: width x height pixels of 0xffRRGGBB in rows from the
// top, each row right after the one before (4 * width bytes a row). That is
// how a 32-bit RGB image of the window's toolkit lays out its pixels, so the
// window shows this buffer as it is, without a copy.
class Image {
public:
    Image() = default;
    Image(int width, int height, Colour fill);

    int width() const { return width_; }
    int height() const { return height_; }
    PixelRect rect() const { return {0, 0, width_, height_}; }
    bool is_null() const { return pixels_.empty(); }

    Pixel* row(int y) { return pixels_.data() + std::size_t(y) * std::size_t(width_); }
    const Pixel* row(int y) const { return pixels_.data() + std::size_t(y) * std::size_t(width_); }
    Pixel pixel(int x, int y) const { return row(y)[x]; }
    void set_pixel(int x, int y, Pixel p) { row(y)[x] = p; }

    // The bytes of the rows, and how many a row takes.
    const unsigned char* bits() const;
    int bytes_per_line() const { return 4 * width_; }

    void fill(Pixel p);
    // Fills these pixels, clipped to the image.
    void fill(const PixelRect& area, Pixel p);
    // Copies these pixels from an image of the same size.
    void copy_from(const Image& other, const PixelRect& area);

    // The image enlarged (or shrunk) to width x height, each pixel taking the
    // colour of the one it falls on: nearest neighbour, no blending.
    Image scaled(int width, int height) const;

    friend bool operator==(const Image&, const Image&) = default;

private:
    int width_ = 0, height_ = 0;
    std::vector<Pixel> pixels_;
};

} // namespace vibrano
