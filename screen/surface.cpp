/*
 * Keeps an off-screen RGB32 picture drawn in user coordinates and records which pixels changed. A
 * drawing handed to redraw_later waits until the next call that reads or draws, which runs it
 * first through settle. Each drawing call reports its pixels to touched. That grows the dirty
 * rectangle, which take_dirty hands out and empties, and the area changed since keep_backdrop,
 * which restore_backdrop copies back. on_change_ tells the owner of each change.
 */
#include "screen/surface.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace vibrano {
namespace {

// Far outside any surface, yet safe for the rasteriser's integer arithmetic.
constexpr double far_out = 30000;

// Clamping before floor keeps a far-off or infinite coordinate within int range.
int pixel_of(double p) { return int(std::floor(std::clamp(p, -far_out, far_out))); }

// The pixels whose centres lie in [a, b): a box's edges on whole pixels.
int first_pixel(double a) { return int(std::ceil(std::clamp(a, -far_out, far_out) - 0.5)); }

// Writes straight into scan lines, so the box must lie inside the 32-bit image, as box() ensures
// by cutting it to image_.rect().
void fill_rows(QImage& image, const QRect& box, QRgb colour) {
    for (int y = box.top(); y <= box.bottom(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        std::fill(row + box.left(), row + box.right() + 1, colour);
    }
}

void copy_rows(const QImage& from, QImage& to, const QRect& box) {
    for (int y = box.top(); y <= box.bottom(); ++y) {
        const auto* source = reinterpret_cast<const QRgb*>(from.constScanLine(y));
        std::copy(source + box.left(), source + box.right() + 1,
                  reinterpret_cast<QRgb*>(to.scanLine(y)) + box.left());
    }
}

} // namespace

Surface::Surface(QSize size, QColor background, std::function<void()> on_change)
    : image_(size, QImage::Format_RGB32), background_(background), fill_(Qt::black), scale_(size),
      on_change_(std::move(on_change)) {
    image_.fill(background_);
}

// Replaces any drawing still pending: of several redraws handed over between two reads, only the
// last is drawn.
void Surface::redraw_later(std::function<void(Surface&)> drawing) {
    pending_ = std::move(drawing);
    if (on_change_) on_change_();
}

void Surface::settle() const {
    if (!pending_) return;
    // The drawing is taken out before it runs because its own calls settle again and would
    // otherwise run it once more inside itself.
    auto drawing = std::move(pending_);
    pending_ = nullptr;
    // The surface is only logically const here: its image becomes what it
    // would have been had the drawing run when it was handed over.
    drawing(const_cast<Surface&>(*this));
}

const QImage& Surface::image() const {
    settle();
    return image_;
}

void Surface::set_fill_colour(QColor colour) {
    settle();
    fill_ = colour;
}

void Surface::set_scale(double x1, double y1, double x2, double y2) {
    settle();
    scale_ = UserScale(image_.size(), x1, y1, x2, y2);
    // A backdrop kept at the old scale no longer matches, so restore_backdrop fails until
    // keep_backdrop is called again.
    backdrop_ = QImage();
}

void Surface::keep_backdrop() {
    settle();
    backdrop_ = image_.copy();
    since_backdrop_ = QRect();
}

bool Surface::restore_backdrop() {
    settle();
    // Copies back only the pixels changed since the backdrop was kept or last restored.
    if (backdrop_.isNull()) return false;
    copy_rows(backdrop_, image_, since_backdrop_);
    touched(since_backdrop_);
    since_backdrop_ = QRect();
    return true;
}

void Surface::clear() {
    settle();
    image_.fill(background_);
    touched(image_.rect());
}

void Surface::line(double x1, double y1, double x2, double y2, QColor colour) {
    settle();
    const QPointF a = scale_.to_pixel(x1, y1), b = scale_.to_pixel(x2, y2);
    const QPoint pa(pixel_of(a.x()), pixel_of(a.y())), pb(pixel_of(b.x()), pixel_of(b.y()));
    QPainter p(&image_);
    p.setPen(QPen(colour, 0));
    p.drawLine(pa, pb);
    touched(QRect(pa, pb).normalized());
}

void Surface::box(double x1, double y1, double x2, double y2, QColor colour) {
    settle();
    const QPointF a = scale_.to_pixel(x1, y1), b = scale_.to_pixel(x2, y2);
    const int left = first_pixel(std::min(a.x(), b.x())),
              right = first_pixel(std::max(a.x(), b.x()));
    const int top = first_pixel(std::min(a.y(), b.y())),
              bottom = first_pixel(std::max(a.y(), b.y()));
    // Covers the pixels whose centres lie between the edges; x from 2.4 to 5.6 gives columns 2 to
    // 5.
    const QRect box = QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)) & image_.rect();
    if (box.isEmpty()) return;
    // Outline and fill share the colour wherever this program draws a box, so
    // it is filled row by row.
    fill_rows(image_, box, colour.rgb());
    // A box wider and taller than two pixels gets a one-pixel outline in `colour` and an inside in
    // the fill colour; a smaller one is all outline.
    if (fill_ != colour && box.width() > 2 && box.height() > 2)
        fill_rows(image_, box.adjusted(1, 1, -1, -1), fill_.rgb());
    touched(box);
}

void Surface::circle(double x, double y, double r, QColor colour) {
    settle();
    const QPointF c = scale_.to_pixel(x, y);
    const double radius = std::fabs(scale_.x_length(r));
    const QRectF bounds(c.x() - radius, c.y() - radius, 2 * radius, 2 * radius);
    // A circle whose bounds miss the image by more than a pixel is neither drawn nor marked.
    if (!bounds.intersects(QRectF(image_.rect().adjusted(-1, -1, 1, 1)))) return;
    QPainter p(&image_);
    p.setPen(QPen(colour, 0));
    p.setBrush(fill_);
    p.drawEllipse(c, radius, radius);
    // Grown by a pixel each way to take in the outline drawn on the bounds' edge.
    touched(bounds.toAlignedRect().adjusted(-1, -1, 1, 1));
}

void Surface::point(double x, double y, QColor colour) {
    settle();
    const QPointF a = scale_.to_pixel(x, y);
    const int i = pixel_of(a.x()), j = pixel_of(a.y());
    // A point off the image is dropped without marking anything.
    if (!image_.rect().contains(i, j)) return;
    image_.setPixel(i, j, colour.rgb());
    touched(QRect(i, j, 1, 1));
}

QRect Surface::take_dirty() {
    // Settling first puts a pending drawing's pixels into the rectangle returned.
    settle();
    const QRect dirty = dirty_;
    dirty_ = QRect();
    return dirty;
}

void Surface::touched(const QRect& pixels) {
    // Only the part on the image is recorded, yet on_change_ is called even when that part is
    // empty.
    const QRect on_image = pixels & image_.rect();
    dirty_ |= on_image;
    since_backdrop_ |= on_image;
    if (on_change_) on_change_();
}

} // namespace vibrano
