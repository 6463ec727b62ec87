// The strip and the graph on screen: what their widgets paint is their images.
#include "window_test.h"

namespace vibrano::test {
namespace {

class SurfaceViews : public WindowTest {};

TEST_F(SurfaceViews, ShowTheNewestDrawingOfTheirImages) {
    run_for(800);
    QTest::qWait(2 * SurfaceView::frame_ms); // the next display frame
    for (SurfaceView* view : {form->Picture1, form->Picture2}) {
        EXPECT_EQ(view->size(), view->surface().image().size());
        const QImage shown = view->grab().toImage().convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(shown, view->surface().image()) << view->objectName().toStdString();
    }
    EXPECT_GT(count_colour(form->Picture2->grab().toImage(), red), 0);
}

} // namespace
} // namespace vibrano::test
