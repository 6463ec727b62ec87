#pragma once
#include "picture/resolution.h"
#include "picture/surface.h"
#include "screen/frame_throttle.h"

#include <QElapsedTimer>
#include <QImage>
#include <QWidget>

namespace vibrano {

// A picture's pixels seen as a QImage, without a copy: valid while the
// picture lives and is not drawn on.
QImage image_view(const Image& image);

// A colour of the toolkit as the pictures take it.
Colour picture_colour(const QColor& colour);

// The resolution a picture saved from the window states: the primary
// screen's logical dots per inch, as the toolkit's own images state it.
Resolution screen_resolution();

// Shows a Surface's image. The image may change hundreds of times a second;
// the screen gets it at most once per display frame, with only the changed
// rectangle repainted, and always with the newest drawing. The surface draws
// at the screen's device pixel ratio, so that a finer screen shows it sharp.
// Zoomed, the view is larger than the picture's logical image (which stays
// the size it was made with) and the surface draws at the ratio times the
// zoom, with lines of zoom_pen_width device pixels.
class SurfaceView : public QWidget {
    Q_OBJECT
public:
    SurfaceView(QSize size, Colour background, QWidget* parent = nullptr);

    Surface& surface() { return surface_; }
    const Surface& surface() const { return surface_; }

    // Draws the picture `factor` times its logical size from now on; the
    // view's own size is its layout's.
    void set_zoom(double factor);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void changed();
    void show_frame();
    void follow_screen();
    // The view's pixels per logical pixel of the picture, across and down.
    QPointF view_scale() const;

    Surface surface_;
    QElapsedTimer clock_;
    FrameThrottle throttle_;
    double zoom_ = 1;
};

} // namespace vibrano
