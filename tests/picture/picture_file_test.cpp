// The picture files: a BMP byte for byte as Qt's writer wrote it, a PNG that
// reads back (by Qt's reader) as the very pixels written.
#include "image_view.h"
#include "picture/bmp_file.h"
#include "picture/png_file.h"

#include <QBuffer>
#include <gtest/gtest.h>

#include <random>

namespace vibrano::test {
namespace {

// Fills every pixel from a Mersenne Twister seeded with pattern, so the same pattern always gives
// the same image and a failing case can be replayed.
Image noise(int width, int height, unsigned pattern) {
    std::mt19937 random(pattern);
    std::uniform_int_distribution<std::uint32_t> any;
    Image image(width, height, colours::white);
    // The top byte is forced to 0xff, so only the low 24 bits are random and every pixel is
    // opaque.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) image.set_pixel(x, y, 0xff000000u | (any(random) & 0xffffff));
    return image;
}

QByteArray written_by_qt(const Image& image, Resolution resolution, const char* format) {
    // copy() gives a QImage of its own, so the dots per metre set next touch only that copy.
    QImage copy = as_qimage(image).copy();
    copy.setDotsPerMeterX(resolution.x_dots_per_metre());
    copy.setDotsPerMeterY(resolution.y_dots_per_metre());
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // A failed save leaves bytes empty, so the comparison in the test then fails.
    copy.save(&buffer, format);
    return bytes;
}

// The length is passed explicitly, so zero bytes inside a BMP or PNG are kept.
QByteArray bytes_of(const std::string& s) { return QByteArray(s.data(), qsizetype(s.size())); }

// Widths of every padding a row can need, the graph's among them.
const int widths[] = {1, 2, 3, 4, 5, 745, 1490};

TEST(BmpFile, IsWhatQtWroteByteForByte) {
    unsigned pattern = 0;
    for (const int width : widths)
        for (const Resolution resolution : {Resolution{96, 96}, Resolution{120, 144}, Resolution{100, 100}}) {
            const Image image = noise(width, 7, ++pattern);
            EXPECT_EQ(bytes_of(bmp_file(image, resolution)), written_by_qt(image, resolution, "BMP"))
                << width << " pixels wide at " << resolution.x_dpi << " x " << resolution.y_dpi << " dpi";
        }
}

TEST(PngFile, ReadsBackAsItsPixelsWithItsResolution) {
    unsigned pattern = 10;
    for (const int width : widths) {
        const Image image = noise(width, 5, ++pattern);
        const std::optional<std::string> png = png_file(image, {120, 96});
        ASSERT_TRUE(png);
        QImage read;
        ASSERT_TRUE(read.loadFromData(bytes_of(*png), "PNG")) << width;
        EXPECT_EQ(read.convertToFormat(QImage::Format_RGB32), as_qimage(image)) << width;
        // 120 dpi is 120 / 0.0254 = 4724.4 dots per metre, and 96 dpi is 3779.5, rounded to 3780.
        EXPECT_EQ(read.dotsPerMeterX(), 4724);
        EXPECT_EQ(read.dotsPerMeterY(), 3780);
    }
}

} // namespace
} // namespace vibrano::test
