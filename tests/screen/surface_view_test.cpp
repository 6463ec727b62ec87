// The strip and the graph on screen: the newest drawing of their images
// reaches the screen, at most once per display frame.
#include "window_test.h"

#include <QElapsedTimer>
#include <QScreen>

namespace vibrano::test {
namespace {

// Counts the paint events of the widgets it watches.
class PaintCounter : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        paints += event->type() == QEvent::Paint;
        return false;
    }
};

class SurfaceViews : public WindowTest {
protected:
    // What the screen shows where the view is.
    QImage on_screen(QWidget* view) {
        const QPoint at = view->mapTo(form.get(), QPoint(0, 0));
        const QPixmap shot = form->screen()->grabWindow(form->winId(), at.x(), at.y(),
                                                        view->width(), view->height());
        return shot.toImage().convertToFormat(QImage::Format_RGB32);
    }
};

TEST_F(SurfaceViews, ShowTheNewestDrawingOfTheirImagesAfterAStop) {
    run_for(800);
    // The newest drawings, read from copies: reading a view's own surface
    // would run its pending redraw, which the view's frame has to run.
    const QImage newest_strip = as_qimage(Surface(strip_view->surface()).image());
    const QImage newest_graph = as_qimage(Surface(graph_view->surface()).image());
    // The next display frame shows them; a loaded machine may paint it late,
    // so the wait is for the screen, with a generous bound.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            return on_screen(strip_view) == newest_strip && on_screen(graph_view) == newest_graph;
        },
        10000))
        << "not on the screen within 10 s";
    for (SurfaceView* view : {strip_view, graph_view}) {
        EXPECT_EQ(view->size(), as_qimage(view->surface().image()).size());
        EXPECT_EQ(on_screen(view), as_qimage(view->surface().image())) << view->objectName().toStdString();
    }
    EXPECT_GT(count_colour(on_screen(graph_view), red), 0);
}

TEST_F(SurfaceViews, RepaintAtMostOnceADisplayFrame) {
    PaintCounter counter;
    strip_view->installEventFilter(&counter);
    graph_view->installEventFilter(&counter);
    QElapsedTimer wall;
    wall.start();
    run_for(3000); // every step changes both surfaces
    const qint64 frames = wall.elapsed() / FrameThrottle::frame_ms + 1;
    EXPECT_LE(counter.paints, 2 * frames) << "in " << wall.elapsed() << " ms";
}

} // namespace
} // namespace vibrano::test
