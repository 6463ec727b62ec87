/*
 * Draws a black-and-white frame over a view while that view holds focus given by the keyboard. The
 * frame is a child of the view and watches the view's events through an event filter, which also
 * keeps it at the view's size. The filter returns false, so the view still gets every event.
 */
#include "screen/focus_frame.h"

#include <QFocusEvent>
#include <QPainter>

namespace vibrano {
namespace {

constexpr int ring = 2; // pixels of each colour

bool by_keyboard(Qt::FocusReason reason) {
    return reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
           reason == Qt::ShortcutFocusReason;
}

} // namespace

FocusFrame::FocusFrame(QWidget& view) : QWidget(&view) {
    setObjectName("focus_frame");
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
    // Its view's size from the start, and after each resize (a zoom's).
    setGeometry(view.rect());
    view.installEventFilter(this);
}

bool FocusFrame::eventFilter(QObject* watched, QEvent* event) {
    auto* view = static_cast<QWidget*>(watched);
    switch (event->type()) {
    case QEvent::FocusIn:
        // Focus from a click or from window activation leaves the frame hidden. Losing focus for
        // any reason hides it again.
        if (by_keyboard(static_cast<QFocusEvent*>(event)->reason())) {
            setGeometry(view->rect());
            show();
        }
        break;
    case QEvent::FocusOut: hide(); break;
    case QEvent::Resize: setGeometry(view->rect()); break;
    default: break;
    }
    return false;
}

void FocusFrame::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRect all = rect();
    for (int i = 0; i < 2 * ring; ++i) {
        p.setPen(i < ring ? Qt::black : Qt::white);
        // Step i draws the rectangle i pixels in from each side. The -1 keeps the one-pixel
        // outline within the widget. Steps 0 and 1 are black, steps 2 and 3 are white.
        p.drawRect(all.adjusted(i, i, -i - 1, -i - 1));
    }
}

} // namespace vibrano
