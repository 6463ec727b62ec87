#include "screen/surface_view.h"

#include "screen/zoom.h"

#include <QGuiApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>

namespace vibrano {

QImage image_view(const Image& image) {
    return QImage(image.bits(), image.width(), image.height(), image.bytes_per_line(),
                  QImage::Format_RGB32);
}

Colour picture_colour(const QColor& colour) {
    return {std::uint8_t(colour.red()), std::uint8_t(colour.green()), std::uint8_t(colour.blue())};
}

Resolution screen_resolution() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return {};
    return {qRound(screen->logicalDotsPerInchX()), qRound(screen->logicalDotsPerInchY())};
}

SurfaceView::SurfaceView(QSize size, Colour background, QWidget* parent)
    : QWidget(parent), surface_({size.width(), size.height()}, background, [this] { changed(); },
                                devicePixelRatioF()),
      throttle_(0) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    clock_.start();
}

void SurfaceView::changed() {
    if (const auto delay = throttle_.changed(clock_.elapsed()))
        QTimer::singleShot(int(*delay), Qt::PreciseTimer, this, [this] { show_frame(); });
}

void SurfaceView::set_zoom(double factor) {
    zoom_ = factor;
    follow_screen();
    update();
}

void SurfaceView::follow_screen() {
    surface_.set_device_ratio(devicePixelRatioF() * zoom_, zoom_pen_width(zoom_));
}

QPointF SurfaceView::view_scale() const {
    // Unzoomed, a view shows its picture pixel for pixel, whatever its size.
    if (zoom_ == 1) return {1, 1};
    const Image& logical = surface_.image();
    return {double(width()) / logical.width(), double(height()) / logical.height()};
}

void SurfaceView::show_frame() {
    // Taken first: a pending redraw runs now, and its changes belong to this frame.
    const PixelRect dirty = surface_.take_dirty();
    throttle_.shown(clock_.elapsed());
    if (dirty.empty()) return;
    const QPointF s = view_scale();
    update(QRectF(dirty.left * s.x(), dirty.top * s.y(), dirty.width * s.x(), dirty.height * s.y())
               .toAlignedRect());
}

void SurfaceView::paintEvent(QPaintEvent* event) {
    // Made before its window had a screen, or moved since to a screen of
    // another density: from now on the surface draws at this one.
    follow_screen();
    QPainter p(this);
    // The logical pixels under the repainted part of the view, whole.
    const QPointF s = view_scale();
    const QRect e = event->rect();
    QRect r = QRectF(e.x() / s.x(), e.y() / s.y(), e.width() / s.x(), e.height() / s.y())
                  .toAlignedRect();
    if (zoom_ != 1) r = r.intersected(QRect(0, 0, surface_.image().width(), surface_.image().height()));
    const QRectF target(r.x() * s.x(), r.y() * s.y(), r.width() * s.x(), r.height() * s.y());
    const ShownArea shown = surface_.shown_pixels({r.x(), r.y(), r.width(), r.height()});
    p.drawImage(target, image_view(surface_.shown_image()),
                QRectF(shown.left, shown.top, shown.width, shown.height));
}

} // namespace vibrano
