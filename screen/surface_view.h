#pragma once
#include "picture/surface.h"
#include "screen/frame_throttle.h"

#include <QElapsedTimer>
#include <QWidget>

namespace vibrano {

// Shows a Surface's image. The image may change hundreds of times a second;
// the screen gets it at most once per display frame, with only the changed
// rectangle repainted, and always with the newest drawing. The surface draws
// at the screen's device pixel ratio, so that a finer screen shows it sharp.
class SurfaceView : public QWidget {
    Q_OBJECT
public:
    SurfaceView(QSize size, QColor background, QWidget* parent = nullptr);

    Surface& surface() { return surface_; }
    const Surface& surface() const { return surface_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void changed();
    void show_frame();

    Surface surface_;
    QElapsedTimer clock_;
    FrameThrottle throttle_;
};

} // namespace vibrano
