#include "screen/surface_view.h"

#include <QPaintEvent>
#include <QPainter>
#include <QTimer>

namespace vibrano {

SurfaceView::SurfaceView(QSize size, QColor background, QWidget* parent)
    : QWidget(parent), surface_(
                           size, background, [this] { changed(); }, devicePixelRatioF()),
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
    const QRect dirty = surface_.take_dirty();
    throttle_.shown(clock_.elapsed());
    if (!dirty.isEmpty()) update(dirty);
}

void SurfaceView::paintEvent(QPaintEvent* event) {
    // Made before its window had a screen, or moved since to a screen of
    // another density: from now on the surface draws at this one.
    surface_.set_device_ratio(devicePixelRatioF());
    QPainter p(this);
    const QRect r = event->rect();
    p.drawImage(QRectF(r), surface_.shown_image(), surface_.shown_pixels(r));
}

} // namespace vibrano
