/*
 * Serializes an Image as an uncompressed 24-bit BMP: a 14-byte file header, a 40-byte info header,
 * then padded pixel rows, every field little-endian.
 */
#include "picture/bmp_file.h"

#include <cstdint>

namespace vibrano {
namespace {

void put16(std::string& out, std::uint16_t v) {
    out += char(v & 0xff);
    out += char(v >> 8);
}

void put32(std::string& out, std::uint32_t v) {
    put16(out, std::uint16_t(v & 0xffff));
    put16(out, std::uint16_t(v >> 16));
}

} // namespace

std::string bmp_file(const Image& image, Resolution resolution) {
    constexpr std::uint32_t headers = 14 + 40;
    // Each row is padded to a multiple of 4 bytes: width 5 gives 15 pixel bytes, and (120 + 31) /
    // 32 * 4 = 16.
    const std::size_t row_bytes = (std::size_t(image.width()) * 24 + 31) / 32 * 4;
    const auto pixel_bytes = std::uint32_t(row_bytes * std::size_t(image.height()));
    std::string out;
    out.reserve(headers + pixel_bytes);
    out += "BM";
    put32(out, headers + pixel_bytes);
    put32(out, 0); // reserved
    put32(out, headers);
    put32(out, 40);
    put32(out, std::uint32_t(image.width()));
    // A positive height marks rows stored bottom-up, hence the loop from the last row.
    put32(out, std::uint32_t(image.height()));
    put16(out, 1);  // planes
    put16(out, 24); // bits a pixel
    put32(out, 0);  // no compression
    put32(out, pixel_bytes);
    put32(out, std::uint32_t(resolution.x_dots_per_metre()));
    put32(out, std::uint32_t(resolution.y_dots_per_metre()));
    put32(out, 0); // colours used: no palette
    put32(out, 0); // important colours
    // Reused for every row; only its first 3 * width bytes are rewritten, so the padding stays
    // zero.
    std::string row(row_bytes, '\0');
    for (int y = image.height() - 1; y >= 0; --y) {
        const Pixel* p = image.row(y);
        for (int x = 0; x < image.width(); ++x) {
            row[3 * std::size_t(x)] = char(p[x] & 0xff);
            row[3 * std::size_t(x) + 1] = char((p[x] >> 8) & 0xff);
            row[3 * std::size_t(x) + 2] = char((p[x] >> 16) & 0xff);
        }
        out += row;
    }
    return out;
}

} // namespace vibrano
