// The main window as a desktop sees it: its title, the full-screen state that
// covers the screen, and the grey panel laid out in whatever size the window
// really gets, which a window system may choose.
#include "window_test.h"

#include <QScreen>

namespace vibrano::test {
namespace {

using MainWindowLayout = WindowTest;

TEST_F(MainWindowLayout, IsTitledAndCoversTheScreen) {
    EXPECT_EQ(form->windowTitle(), QString("VIBRANO"));
    EXPECT_TRUE(form->windowState() & Qt::WindowFullScreen);
    EXPECT_TRUE(form->windowFlags() & Qt::FramelessWindowHint) << "no title bar";
    EXPECT_EQ(form->geometry(), form->screen()->geometry());
}

TEST_F(MainWindowLayout, PanelIsCentredAcrossWithTwiceTheRoomBelowAsAbove) {
    const QWidget* panel = find<QWidget>("panel");
    const QSize panel_size = panel->size();
    const QSize sizes[] = {{1280, 1024}, {1024, 768}, {1920, 1080}, {900, 700}, {1366, 736}};
    for (const QSize& size : sizes) {
        form->resize(size);
        ASSERT_TRUE(QTest::qWaitFor([&] { return form->size() == size; }))
            << form->width() << " x " << form->height();
        const QRect at = panel->geometry();
        const int left = at.left(), right = size.width() - at.right() - 1;
        const int above = at.top(), below = size.height() - at.bottom() - 1;
        EXPECT_EQ(at.size(), panel_size) << size.width() << " x " << size.height();
        // Each edge is rounded to a pixel on its own: a pixel either way.
        EXPECT_LE(std::abs(left - right), 1) << left << " left, " << right << " right of it in "
                                             << size.width() << " x " << size.height();
        EXPECT_LE(std::abs(below - 2 * above), 2) << above << " above, " << below << " below it in "
                                                  << size.width() << " x " << size.height();
    }
}

} // namespace
} // namespace vibrano::test
