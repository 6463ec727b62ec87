// A run hands the strip's redraw over to be done when the strip is next
// looked at; what anyone sees must be exactly what drawing at once gives.
#include "image_view.h"
#include "picture/strip.h"
#include "picture/surface.h"

#include <gtest/gtest.h>

namespace vibrano {
namespace {

using test::as_colour;
using test::as_qimage;
using test::as_qrect;

Surface strip_surface() {
    Surface s(PixelSize{744, 144}, Colour{240, 240, 240});
    set_strip_scale(s);
    return s;
}

QImage drawn_at_once(double px) {
    Surface s = strip_surface();
    draw_strip(s, px, 0);
    return as_qimage(s.image());
}

TEST(DeferredRedraw, TheNewestRedrawIsWhatIsSeen) {
    Surface s = strip_surface();
    int runs = 0;
    for (double px : {-300.0, 0.0, 186.5})
        s.redraw_later([&runs, px](Surface& t) {
            ++runs;
            draw_strip(t, px, 0);
        });
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(as_qimage(s.image()), drawn_at_once(186.5));
    EXPECT_EQ(runs, 1); // the two it replaced were never drawn
    EXPECT_EQ(as_qrect(s.take_dirty()), QRect(0, 0, 744, 144));
}

TEST(DeferredRedraw, RunsBeforeAnythingElseTouchesTheSurface) {
    // A later change of scale or fill colour, or any drawing, must not leak
    // into the redraw handed over before it.
    const std::function<void(Surface&)> changes[] = {
        [](Surface& s) { s.set_scale(0, 0, 10, 10); },
        [](Surface& s) { s.set_fill_colour(as_colour(Qt::green)); },
        [](Surface& s) { s.point(0, 0, as_colour(Qt::green)); },
    };
    for (const auto& change : changes) {
        Surface s = strip_surface();
        s.redraw_later([](Surface& t) { draw_strip(t, -100, 0); });
        change(s);
        Surface reference = strip_surface();
        draw_strip(reference, -100, 0);
        change(reference);
        EXPECT_EQ(as_qimage(s.image()), as_qimage(reference.image()));
    }
}

TEST(DeferredRedraw, TellsTheViewSoAFrameIsScheduled) {
    int told = 0;
    Surface s(PixelSize{744, 144}, Colour{240, 240, 240}, [&] { ++told; });
    set_strip_scale(s);
    s.redraw_later([](Surface& t) { draw_strip(t, 0, 0); });
    EXPECT_EQ(told, 1);
}

} // namespace
} // namespace vibrano
