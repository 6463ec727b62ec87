/*
 * Builds a PNG file in memory. raw_rows lays out the pixel rows, zlib deflates them, and put_chunk
 * wraps the header, resolution, data and end marker after the signature.
 */
#include "picture/png_file.h"

#include <zlib.h>

#include <cstdint>

namespace vibrano {
namespace {

void put32(std::string& out, std::uint32_t v) {
    // Most significant byte first, as PNG stores every integer.
    for (int shift = 24; shift >= 0; shift -= 8) out += char((v >> shift) & 0xff);
}

// A chunk: its length, its type, its data and the CRC of type and data.
void put_chunk(std::string& out, const char (&type)[5], const std::string& data) {
    put32(out, std::uint32_t(data.size()));
    // Marks the type's first byte: the CRC covers type and data but not the length before them.
    const std::size_t start = out.size();
    out.append(type, 4);
    out += data;
    const auto* typed = reinterpret_cast<const Bytef*>(out.data() + start);
    // crc32(0, nullptr, 0) yields zlib's initial CRC value.
    put32(out, std::uint32_t(crc32(crc32(0, nullptr, 0), typed, uInt(4 + data.size()))));
}

// Each row: filter type 0 (none), then red, green, blue of every pixel.
std::string raw_rows(const Image& image) {
    // One filter byte plus 3 bytes a pixel: a 10-pixel-wide image has 31-byte rows.
    const std::size_t row_bytes = 1 + 3 * std::size_t(image.width());
    std::string raw(row_bytes * std::size_t(image.height()), '\0');
    for (int y = 0; y < image.height(); ++y) {
        // Skips the filter byte, which stays 0 from the zero-filled string.
        char* out = raw.data() + row_bytes * std::size_t(y) + 1;
        const Pixel* p = image.row(y);
        for (int x = 0; x < image.width(); ++x) {
            *out++ = char((p[x] >> 16) & 0xff);
            *out++ = char((p[x] >> 8) & 0xff);
            *out++ = char(p[x] & 0xff);
        }
    }
    return raw;
}

} // namespace

std::optional<std::string> png_file(const Image& image, Resolution resolution) {
    const std::string raw = raw_rows(image);
    // compressBound is the largest output deflate can produce, so the buffer cannot run short;
    // compress2 then sets deflated_size to the real size used by resize.
    uLongf deflated_size = compressBound(uLong(raw.size()));
    std::string deflated(deflated_size, '\0');
    if (compress2(reinterpret_cast<Bytef*>(deflated.data()), &deflated_size,
                  reinterpret_cast<const Bytef*>(raw.data()), uLong(raw.size()),
                  Z_BEST_COMPRESSION) != Z_OK)
        return std::nullopt;
    deflated.resize(deflated_size);

    std::string header;
    put32(header, std::uint32_t(image.width()));
    put32(header, std::uint32_t(image.height()));
    header += std::string{8, 2, 0, 0, 0}; // 8 bits, RGB, deflate, filters, no interlace
    std::string physical;
    put32(physical, std::uint32_t(resolution.x_dots_per_metre()));
    put32(physical, std::uint32_t(resolution.y_dots_per_metre()));
    physical += char(1); // the unit is the metre

    std::string out("\x89PNG\r\n\x1a\n", 8);
    put_chunk(out, "IHDR", header);
    put_chunk(out, "pHYs", physical);
    put_chunk(out, "IDAT", deflated);
    put_chunk(out, "IEND", {});
    return out;
}

} // namespace vibrano
