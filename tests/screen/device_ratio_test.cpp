// The strip and the graph on a screen of more device pixels than logical
// ones: drawn again at the screen's resolution, sharp, while the logical
// image, which SAVE writes, keeps exactly the pixels of a ratio of 1.
#include "changed_pixels.h"
#include "picture/graph.h"
#include "runs/run_panel.h"
#include "window_test.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cmath>
#include <numbers>
#include <set>

namespace vibrano::test {
namespace {

using std::numbers::pi;

const QSize strip_size(744, 144), graph_size(745, 201); // at 96 dpi

// The rows (or, across, the columns) of an image that hold `colour`.
std::set<int> rows_with(const QImage& image, const QColor& colour, bool across = false) {
    std::set<int> found;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == colour) found.insert(across ? x : y);
    return found;
}

Surface graph_at(qreal ratio, QSize size = graph_size) {
    Surface g(pixel_size(size), colours::white, {}, ratio);
    draw_time_axis(g, 20);
    return g;
}

Surface strip_at(qreal ratio, QSize size = strip_size) {
    Surface s(pixel_size(size), Colour{240, 240, 240}, {}, ratio);
    set_strip_scale(s);
    return s;
}

// A panel without a window whose strip and graph draw at a chosen ratio: a
// run controller draws on it exactly as it draws on the window.
class PanelAtRatio : public RunPanel {
public:
    explicit PanelAtRatio(qreal ratio, QSize strip = strip_size, QSize graph = graph_size)
        : strip_(strip_at(ratio, strip)), graph_(graph_at(ratio, graph)) {}

    // Runs the start values until STOP after iteration `iterations`, as run_for does.
    void run_for(int iterations) {
        OscillatorState state;
        RunSettings settings;
        settings.clock = std::nullopt;
        RunController* runs = nullptr;
        settings.after_iteration = [&runs, iterations](long long n) {
            if (n == iterations) runs->stop();
        };
        RunController controller(*this, state, std::move(settings));
        runs = &controller;
        controller.run();
    }

    std::array<std::string, 4> parameter_texts() const override { return start_texts; }
    Friction friction() const override { return Friction::none; }
    void show_buttons(const ButtonStates&) override {}
    void clear_values() override {}
    void show_values(const Sample&) override {}
    void show_run_captions() override {}
    Surface& strip() override { return strip_; }
    Surface& graph() override { return graph_; }
    void tell_user(const std::string& text) override { ADD_FAILURE() << text; }

private:
    Surface strip_, graph_;
};

TEST(DeviceRatio, LeavesTheLogicalImageAsAtARatioOfOne) {
    struct Case {
        const char* what;
        std::function<void(Surface&)> draw;
    };
    const Case cases[] = {
        {"axis and turning points",
         [](Surface& s) {
             draw_time_axis(s, 48);
             for (double t : {0.002, 8.11, 16.2, 47.99, 48.0}) mark_turning_point(s, t);
         }},
        {"traces",
         [](Surface& s) {
             for (int i = 0; i < 3000; ++i) {
                 const double t = i * 0.002;
                 plot_traces(s, {t, 500 * std::cos(t), -400 * std::sin(t), -300 * std::cos(t)});
             }
         }},
        {"a filled box, a slanted line and a point",
         [](Surface& s) {
             s.set_fill_colour(as_colour(Qt::yellow));
             s.box(3.3, 120.4, 9.71, -250.2, as_colour(Qt::green));
             s.line(0.3, 499, 19.9, -499, as_colour(Qt::blue));
             s.point(7.77, 33.3, as_colour(Qt::red));
         }},
        {"the ball, kept backdrop and all",
         [](Surface& s) {
             set_strip_scale(s);
             for (double px : {-372.0, 0.5, 186.3, 391.5, 1e30, -0.25}) draw_strip(s, px, 0);
         }},
        {"a redraw handed over",
         [](Surface& s) {
             set_strip_scale(s);
             s.redraw_later([](Surface& t) { draw_strip(t, 12.25, -3.5); });
         }},
    };
    for (const Case& c : cases)
        for (qreal ratio : {2.0, 1.5, 3.0}) {
            Surface fine = graph_at(ratio), plain = graph_at(1);
            c.draw(fine);
            c.draw(plain);
            EXPECT_EQ(as_qimage(fine.image()), as_qimage(plain.image())) << c.what << " at ratio " << ratio;
            EXPECT_EQ(as_qimage(fine.shown_image()).size(), QSize(int(std::ceil(graph_size.width() * ratio)),
                                                       int(std::ceil(graph_size.height() * ratio))))
                << c.what << " at ratio " << ratio;
        }

    // A whole run, drawn by the run controller.
    PanelAtRatio fine(2), plain(1);
    fine.run_for(3000);
    plain.run_for(3000);
    EXPECT_EQ(as_qimage(fine.graph().image()), as_qimage(plain.graph().image()));
    EXPECT_EQ(as_qimage(fine.strip().image()), as_qimage(plain.strip().image()));
}

TEST(DeviceRatio, DrawsLinesOneDevicePixelWide) {
    // Enlarged, the logical axis would be two device rows of grey.
    Surface g = graph_at(2);
    const QImage& axis = as_qimage(g.shown_image());
    ASSERT_EQ(axis.size(), QSize(1490, 402));
    EXPECT_EQ(rows_with(axis, grey).size(), 1u) << "the axis";
    EXPECT_EQ(count_colour(axis, grey), 1490) << "the axis, across the whole graph";

    mark_turning_point(g, 8.11);
    const QImage& marked = as_qimage(g.shown_image());
    const std::set<int> columns = rows_with(marked, grey, true);
    ASSERT_EQ(columns.size(), 1490u);
    EXPECT_EQ(count_colour(marked, grey), 1490 + 402 - 1) << "a marker is one column high";

    // The strip's track: one device row of black, away from the ball.
    Surface s = strip_at(2);
    draw_strip(s, -300, 0);
    const QImage& strip = as_qimage(s.shown_image());
    for (int x : {1000, 1487})
        EXPECT_EQ(rows_with(strip.copy(x, 0, 1, strip.height()), black).size(), 1u) << x;
}

TEST(DeviceRatio, DrawsTheBallsEdgeAtTheScreensResolution) {
    for (const double px : {0.0, 100.25, -51.5}) {
        Surface s = strip_at(2);
        draw_strip(s, px, 0);
        const QImage& shown = as_qimage(s.shown_image());
        // A disc of radius 40 device pixels, where the logical one has 20.
        EXPECT_NEAR(count_colour(shown, red), pi * 40 * 40, 2 * pi * 40) << px;
        EXPECT_NEAR(count_colour(as_qimage(s.image()), red), pi * 20 * 20, 2 * pi * 20) << px;
        // Enlarged, every 2 x 2 block of device pixels would be all red or
        // none; drawn at the screen's resolution, the edge cuts through many.
        int cut = 0;
        for (int y = 0; y < shown.height(); y += 2)
            for (int x = 0; x < shown.width(); x += 2) {
                const int reds =
                    (shown.pixelColor(x, y) == red) + (shown.pixelColor(x + 1, y) == red) +
                    (shown.pixelColor(x, y + 1) == red) + (shown.pixelColor(x + 1, y + 1) == red);
                cut += reds > 0 && reds < 4;
            }
        EXPECT_GT(cut, 40) << px;
        // And it is where the logical ball is, at twice the scale.
        const std::set<int> columns = rows_with(shown, red, true);
        const std::set<int> logical = rows_with(as_qimage(s.image()), red, true);
        EXPECT_NEAR(*columns.begin(), 2 * *logical.begin(), 2) << px;
        EXPECT_NEAR(*columns.rbegin(), 2 * *logical.rbegin() + 1, 2) << px;
    }
}

TEST(DeviceRatio, ReportsEveryDevicePixelItChanges) {
    // The view repaints the logical pixels a drawing changed, a line's ends
    // too, whichever way it runs. Where a device pixel straddles two logical
    // ones (ratios of 1.5 or 1.25), both count.
    const std::function<void(Surface&, double)> drawings[] = {
        [](Surface& s, double a) { s.point(a, 40 * a - 400, as_colour(red)); },
        [](Surface& s, double a) { s.line(a, -400, a + 0.1, 450, as_colour(blue)); },
        [](Surface& s, double a) { s.line(0, 45 * a - 450, 20, 45 * a - 450, as_colour(grey)); },
        [](Surface& s, double a) { s.box(a, 40 * a - 400, a + 0.07, 40 * a - 391, as_colour(black)); },
    };
    for (qreal ratio : {1.0, 1.5, 1.25, 3.0})
        for (const auto& draw : drawings) {
            Surface s = graph_at(ratio);
            expect_repaints_what_it_changes(s, draw, "at ratio " + std::to_string(ratio));
        }
}

TEST(DeviceRatio, FollowsTheScreenItIsMovedTo) {
    // Moved to a finer screen, what was drawn is enlarged; what is drawn from
    // then on is sharp. The strip draws its tube and track again.
    Surface s = strip_at(1);
    draw_strip(s, 40, 0);
    as_qrect(s.take_dirty());
    s.set_device_ratio(2);
    EXPECT_EQ(as_qrect(s.take_dirty()), QRect(QPoint(0, 0), strip_size)) << "the whole view, repainted";
    EXPECT_EQ(as_qimage(s.shown_image()), as_qimage(s.image()).scaled(1488, 288));
    draw_strip(s, -100.5, 0);
    Surface fresh = strip_at(2);
    draw_strip(fresh, -100.5, 0);
    EXPECT_EQ(as_qimage(s.shown_image()), as_qimage(fresh.shown_image()));
    EXPECT_EQ(as_qimage(s.image()), as_qimage(fresh.image()));

    // And back on a plain screen, the screen shows the logical image itself.
    s.set_device_ratio(1);
    draw_strip(s, 7, 0);
    EXPECT_EQ(&s.shown_image(), &s.image());
    Surface plain = strip_at(1);
    draw_strip(plain, 7, 0);
    EXPECT_EQ(as_qimage(s.image()), as_qimage(plain.image()));
}

// The window on whatever screen the tests run on: the offscreen one at its
// own ratio, or at two device pixels a logical pixel in screen_2x.*.
class DeviceRatioWindow : public WindowTest {};

TEST_F(DeviceRatioWindow, ViewsPaintTheirSurfacesAtTheScreensRatio) {
    // As if made on a screen of another density and moved to this one.
    for (SurfaceView* view : {strip_view, graph_view})
        view->surface().set_device_ratio(view->devicePixelRatioF() == 1 ? 2 : 1);
    run_for(800);
    QTest::qWait(2 * FrameThrottle::frame_ms); // the next display frame
    for (SurfaceView* view : {strip_view, graph_view}) {
        const std::string name = view->objectName().toStdString();
        const qreal ratio = view->devicePixelRatioF();
        EXPECT_EQ(view->surface().device_ratio(), ratio) << name;
        EXPECT_EQ(as_qimage(view->surface().image()).size(), view->size()) << name;
        EXPECT_EQ(as_qimage(view->surface().shown_image()).size(), view->size() * ratio) << name;
        // What the view paints is the shown image, device pixel for device pixel.
        const QImage painted = view->grab().toImage().convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(painted, as_qimage(view->surface().shown_image())) << name;
    }
}

TEST_F(DeviceRatioWindow, SaveWritesTheGraphOfARatioOfOne) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(folder.path()));
    run_for(2000);
    click(save_button);
    QDir::setCurrent(previous);

    PanelAtRatio plain(1, as_qimage(strip().image()).size(), as_qimage(graph().image()).size());
    plain.run_for(2000);
    ASSERT_EQ(save_graph(plain.graph(), folder.filePath("plain.bmp").toStdString(), screen_resolution()),
              "");

    QFile saved(folder.filePath("Graph.bmp")), expected(folder.filePath("plain.bmp"));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    ASSERT_TRUE(expected.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), expected.readAll())
        << "at a device pixel ratio of " << graph_view->devicePixelRatioF();
    EXPECT_EQ(QImage(folder.filePath("Graph.bmp")).size(), graph_view->size());
}

} // namespace
} // namespace vibrano::test
