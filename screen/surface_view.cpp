#include "screen/surface_view.h"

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

void SurfaceView::show_frame() {
    // Taken first: a pending redraw runs now, and its changes belong to this frame.
    const PixelRect dirty = surface_.take_dirty();
    throttle_.shown(clock_.elapsed());
    if (!dirty.empty()) update(dirty.left, dirty.top, dirty.width, dirty.height);
}

void SurfaceView::paintEvent(QPaintEvent* event) {
    // Made before its window had a screen, or moved since to a screen of
    // another density: from now on the surface draws at this one.
    surface_.set_device_ratio(devicePixelRatioF());
    QPainter p(this);
    const QRect r = event->rect();
    const ShownArea shown = surface_.shown_pixels({r.x(), r.y(), r.width(), r.height()});
    p.drawImage(QRectF(r), image_view(surface_.shown_image()),
                QRectF(shown.left, shown.top, shown.width, shown.height));
}

} // namespace vibrano
