#include "screen/surface_view.h"

#include <QPaintEvent>
#include <QPainter>
#include <QTimer>

namespace vibrano {

SurfaceView::SurfaceView(QSize size, QColor background, QWidget* parent)
    : QWidget(parent), surface_(size, background, [this] { changed(); }) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    since_frame_.start();
}

void SurfaceView::changed() {
    if (frame_pending_) return;
    frame_pending_ = true;
    const qint64 wait = std::max<qint64>(0, frame_ms - since_frame_.elapsed());
    QTimer::singleShot(int(wait), Qt::PreciseTimer, this, [this] { show_frame(); });
}

void SurfaceView::show_frame() {
    // Taken first: a pending redraw runs now, and its changes belong to this frame.
    const QRect dirty = surface_.take_dirty();
    frame_pending_ = false;
    since_frame_.restart();
    if (!dirty.isEmpty()) update(dirty);
}

void SurfaceView::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    const QRect r = event->rect();
    p.drawImage(r, surface_.image(), r);
}

} // namespace vibrano
