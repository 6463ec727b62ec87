// The zoom: its steps, the factor that fits a screen and the panel's place
// (apart from any window), then the window zoomed: every control and font
// the factor times its own, the keys, "fit" following the window's size, the
// strip and the graph drawn sharp with thicker lines, and SAVE and the run
// untouched by any of it.
#include "changed_pixels.h"
#include "folder_test.h"
#include "picture/graph.h"
#include "screen/zoom.h"

#include <QFont>

#include <map>
#include <set>

namespace vibrano::test {
namespace {

TEST(ZoomSteps, GoUpAndDownTheTableAndStopAtItsEnds) {
    struct Case {
        double from, in, out;
    };
    const Case cases[] = {{1, 1.25, 0.75}, {1.25, 1.5, 1},  {1.5, 2, 1.25}, {2, 2.5, 1.5},
                          {3, 4, 2.5},     {4, 4, 3},       {0.5, 0.75, 0.5},
                          // between steps, as a fitted factor
                          {1.92, 2, 1.5},  {0.6, 0.75, 0.5}, {3.85, 4, 3}};
    for (const Case& c : cases) {
        EXPECT_EQ(zoom_in(c.from), c.in) << c.from;
        EXPECT_EQ(zoom_out(c.from), c.out) << c.from;
    }
    const std::pair<double, int> pens[] = {{0.5, 1}, {1, 1},   {1.25, 1}, {1.5, 2},
                                           {2, 2},   {2.5, 3}, {3, 3},    {4, 4}};
    for (const auto& [factor, width] : pens) EXPECT_EQ(zoom_pen_width(factor), width) << factor;
}

TEST(FitZoom, IsTheLargestHundredthAtWhichTitleAndPanelFit) {
    struct Case {
        int width, height, dpi;
        double fit;
    };
    const Case cases[] = {
        {1920, 1080, 96, 1.92}, {1280, 1024, 96, 1.68}, {3840, 2160, 96, 3.85},
        {1366, 768, 96, 1.36},  {800, 600, 96, 1.05},   {1920, 1080, 192, 0.96},
        {400, 300, 96, 0.52},   {100, 100, 96, 0.5},    {9000, 9000, 96, 4},
    };
    for (const Case& c : cases) {
        const double fit = fit_zoom(c.width, c.height, c.dpi);
        EXPECT_DOUBLE_EQ(fit, c.fit) << c.width << " x " << c.height;
        if (fit == smallest_zoom || fit == largest_zoom) continue;
        // The window in the twips of the layout at that factor.
        const auto twips = [&](int pixels, double f) { return int(pixels * 1440.0 / c.dpi / f); };
        const TwipsCorner at = panel_corner(twips(c.width, fit), twips(c.height, fit), fit);
        EXPECT_GE(at.left, 0) << c.width << " x " << c.height;
        EXPECT_LE(at.left + panel_width_twips, twips(c.width, fit));
        EXPECT_GE(at.top, panel_top_below_title) << "below the title";
        EXPECT_LE(at.top + panel_height_twips, twips(c.height, fit)) << "on the screen";
        // A hundredth more would not fit.
        const double more = fit + 0.01;
        const TwipsCorner over = panel_corner(twips(c.width, more), twips(c.height, more), more);
        EXPECT_TRUE(over.left < 0 || over.top < panel_top_below_title) << c.width << " x " << c.height;
    }
}

TEST(PanelCorner, KeepsItsPlaceAtItsOwnSizeAndClearsTheTitleWhenZoomed) {
    // At the factor 1: centred across, twice the room below it as above, even
    // where that is over the title (a screen 600 pixels high).
    for (const auto& [w, h] : {std::pair{12000, 9000}, {28800, 16200}, {15360, 11520}, {12000, 8000}})
        EXPECT_EQ(panel_corner(w, h, 1),
                  (TwipsCorner{(w - panel_width_twips) / 2, (h - panel_height_twips) / 3}))
            << w << " x " << h;
    // Enlarged, with room to spare, it keeps that place.
    EXPECT_EQ(panel_corner(20000, 12000, 1.25), (TwipsCorner{4292, 1395}));
    // Enlarged, where that place would be over the title, it moves below it...
    EXPECT_EQ(panel_corner(15000, 8438, 1.92), (TwipsCorner{1792, panel_top_below_title}));
    // ... as far as the window's height allows; made smaller, too.
    EXPECT_EQ(panel_corner(12000, 8015, 2), (TwipsCorner{292, 200}));
    EXPECT_EQ(panel_corner(12000, 8000, 0.75), (TwipsCorner{292, 185}));
}

TEST(ZoomedSurface, ReportsEveryDevicePixelItsWidePenChanges) {
    // A zoomed view repaints the logical pixels a drawing changed: a wide
    // pen's squares reach past the thin line's pixels, at a line's ends too.
    const std::function<void(Surface&, double)> drawings[] = {
        [](Surface& s, double a) { s.point(a, 40 * a - 400, as_colour(red)); },
        [](Surface& s, double a) { s.line(a, -400, a + 0.1, 450, as_colour(blue)); },
        [](Surface& s, double a) { s.line(0, 45 * a - 450, a, 45 * a - 450, as_colour(grey)); },
        [](Surface& s, double a) { s.line(a, 500, 20 - a, -500, as_colour(black)); },
        [](Surface& s, double a) { s.circle(a, 20 * a - 200, 0.4, as_colour(black)); },
    };
    for (const auto& [ratio, pen] : {std::pair{1.5, 2}, {2.5, 3}, {3.0, 3}, {4.0, 4}})
        for (const auto& draw : drawings) {
            Surface s(PixelSize{745, 201}, colours::white, {}, ratio);
            s.set_device_ratio(ratio, pen);
            s.set_scale(0, 500, 20, -500);
            expect_repaints_what_it_changes(s, draw, "at ratio " + std::to_string(ratio));
        }
}

// A window of the tests' kind, at a factor of its own from the start.
class ZoomedWindow : public FolderTest {
protected:
    void adjust(WindowSettings& settings) override { settings.zoom = zoom; }
    Zoom zoom{2, false};
};

// Every named widget of a window, by name.
std::map<QString, QWidget*> named_widgets(const QWidget& window) {
    std::map<QString, QWidget*> named;
    for (QWidget* w : window.findChildren<QWidget*>())
        if (!w->objectName().isEmpty() && w->window() == &window) named[w->objectName()] = w;
    return named;
}

TEST_F(ZoomedWindow, EveryControlAndFontIsTheFactorTimesItsOwn) {
    const MainWindow plain;
    const auto zoomed = named_widgets(*form), own = named_widgets(plain);
    ASSERT_GT(own.size(), 25u);
    EXPECT_EQ(form->zoom(), 2);
    for (const auto& [name, w] : own) {
        ASSERT_TRUE(zoomed.count(name)) << name.toStdString();
        const QWidget* z = zoomed.at(name);
        const QRect a = w->geometry(), b = z->geometry();
        // Each edge is rounded to a pixel on its own: a pixel either way.
        if (name != "panel") {
            EXPECT_NEAR(b.x(), 2 * a.x(), 1) << name.toStdString();
            EXPECT_NEAR(b.y(), 2 * a.y(), 1) << name.toStdString();
        }
        EXPECT_NEAR(b.width(), 2 * a.width(), 1) << name.toStdString();
        EXPECT_NEAR(b.height(), 2 * a.height(), 1) << name.toStdString();
        EXPECT_DOUBLE_EQ(z->font().pointSizeF(), 2 * w->font().pointSizeF()) << name.toStdString();
    }
    // The pictures keep their logical sizes: what SAVE writes.
    EXPECT_EQ(as_qimage(graph().image()).size(), QSize(745, 201));
    EXPECT_EQ(as_qimage(strip().image()).size(), QSize(744, 144));

    // The panel stays centred across, whatever the window's size.
    const QWidget* panel = find<QWidget>("panel");
    for (const QSize size : {QSize(1920, 1080), QSize(1280, 1024), QSize(3840, 2160)}) {
        form->resize(size);
        ASSERT_TRUE(QTest::qWaitFor([&] { return form->size() == size; }));
        const QRect at = panel->geometry();
        EXPECT_LE(std::abs(at.left() - (size.width() - at.right() - 1)), 1) << size.width();
    }

    // Back at its own size, every control and font is exactly as it always was.
    QTest::keyClick(form.get(), Qt::Key_0, Qt::ControlModifier);
    EXPECT_EQ(form->zoom(), 1);
    for (const auto& [name, w] : own) {
        if (name != "panel") {
            EXPECT_EQ(zoomed.at(name)->geometry(), w->geometry()) << name.toStdString();
        }
        EXPECT_EQ(zoomed.at(name)->font(), w->font()) << name.toStdString();
    }
    EXPECT_EQ(panel->size(), plain.findChild<QWidget*>("panel")->size());
}

using ZoomKeys = WindowTest;

TEST_F(ZoomKeys, StepThroughTheFactorsStopAtTheEndsAndCtrl0GoesBack) {
    struct Press {
        Qt::Key key;
        double then;
    };
    const Press presses[] = {
        {Qt::Key_Plus, 1.25}, {Qt::Key_Plus, 1.5}, {Qt::Key_Equal, 2}, {Qt::Key_Plus, 2.5},
        {Qt::Key_Plus, 3},    {Qt::Key_Plus, 4},   {Qt::Key_Plus, 4},   {Qt::Key_Minus, 3},
        {Qt::Key_0, 1},       {Qt::Key_Minus, 0.75}, {Qt::Key_Minus, 0.5}, {Qt::Key_Minus, 0.5},
        {Qt::Key_Equal, 0.75}, {Qt::Key_0, 1},
    };
    QLabel* title = find<QLabel>("title");
    const QWidget* panel = find<QWidget>("panel");
    const QSize title_size = title->size();
    // Window-wide: whichever control has the focus, a field too.
    QWidget* targets[] = {form.get(), fields[0], friction_list, run_button};
    int i = 0;
    for (const Press& p : presses) {
        QWidget* target = targets[i++ % 4];
        target->setFocus();
        QTest::keyClick(target, p.key, Qt::ControlModifier);
        EXPECT_EQ(form->zoom(), p.then) << "press " << i;
        EXPECT_NEAR(title->width(), title_size.width() * p.then, 1) << "press " << i;
        const QRect at = panel->geometry();
        EXPECT_NEAR(at.width(), 761 * p.then, 1) << "press " << i;
        EXPECT_LE(std::abs(at.left() - (form->width() - at.right() - 1)), 1)
            << "press " << i << ": centred across";
    }
    EXPECT_EQ(title->size(), title_size);
}

class ZoomFit : public ZoomedWindow {
protected:
    void SetUp() override {
        zoom = {1, true};
        ZoomedWindow::SetUp();
    }
    void resize_to(QSize size) {
        form->resize(size);
        ASSERT_TRUE(QTest::qWaitFor([&] { return form->size() == size; }));
    }
};

TEST_F(ZoomFit, FillsA1920By1080ScreenAndFollowsItsSize) {
    if (form->logicalDpiX() != 96) GTEST_SKIP() << "the screen has " << form->logicalDpiX() << " dpi";
    const QWidget* panel = find<QWidget>("panel");
    const QWidget* title = find<QWidget>("title");
    struct Case {
        QSize size;
        double fit;
    };
    for (const Case c : {Case{{1920, 1080}, 1.92}, Case{{1280, 1024}, 1.68}, Case{{1920, 1080}, 1.92}}) {
        resize_to(c.size);
        EXPECT_EQ(form->zoom(), c.fit);
        const QRect at = panel->geometry();
        EXPECT_GE(at.top(), title->geometry().bottom()) << "below the title";
        EXPECT_TRUE(form->rect().contains(at)) << "all of it on the screen";
        EXPECT_LE(std::abs(at.left() - (c.size.width() - at.right() - 1)), 1) << "centred across";
        EXPECT_NEAR(at.height(), 521 * c.fit, 1);
    }
    EXPECT_GE(panel->geometry().bottom(), 1075) << "the screen's height filled";

    // A key ends the fitting: the factor then stays, whatever the size.
    QTest::keyClick(form.get(), Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_EQ(form->zoom(), 1.5);
    resize_to({1280, 1024});
    EXPECT_EQ(form->zoom(), 1.5);
}

// The columns of an image that hold `colour`.
std::set<int> columns_with(const QImage& image, const QColor& colour) {
    std::set<int> found;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == colour) found.insert(x);
    return found;
}

// The device pixels of a picture in one column, from the top, as runs of
// one colour: (colour, length).
std::vector<std::pair<QColor, int>> runs_down(const QImage& image, int x) {
    std::vector<std::pair<QColor, int>> runs;
    for (int y = 0; y < image.height(); ++y) {
        const QColor c = image.pixelColor(x, y);
        if (runs.empty() || runs.back().first != c)
            runs.push_back({c, 1});
        else
            ++runs.back().second;
    }
    return runs;
}

TEST_F(ZoomedWindow, StripAndGraphDrawSharpWithLinesOfTheZoomedPen) {
    run_for(700);
    QTest::qWait(2 * FrameThrottle::frame_ms); // the next display frame
    const double ratio = strip_view->devicePixelRatioF() * 2;
    for (SurfaceView* view : {strip_view, graph_view}) {
        const std::string name = view->objectName().toStdString();
        EXPECT_EQ(view->surface().device_ratio(), ratio) << name;
        EXPECT_EQ(view->surface().pen_width(), 2) << name;
        // The view paints the shown image, device pixel for device pixel.
        const QImage painted = view->grab().toImage().convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(painted, as_qimage(view->surface().shown_image())) << name;
    }

    // The ball: a disc of 20 logical pixels times the ratio, its black edge
    // two device pixels thick at the top and the bottom, not cut into blocks.
    const QImage shown = as_qimage(strip().shown_image());
    const std::set<int> columns = columns_with(shown, red);
    ASSERT_FALSE(columns.empty());
    const int centre = (*columns.begin() + *columns.rbegin()) / 2;
    EXPECT_NEAR(*columns.rbegin() - *columns.begin() + 1, 40 * ratio, 3);
    std::vector<int> edges; // the black runs either side of the red
    const auto down = runs_down(shown, centre);
    for (std::size_t i = 0; i < down.size(); ++i)
        if (down[i].first == red) {
            ASSERT_TRUE(i > 0 && i + 1 < down.size());
            edges = {down[i - 1].second, down[i + 1].second};
            EXPECT_EQ(down[i - 1].first, black);
        }
    EXPECT_EQ(edges, (std::vector<int>{2, 2}));
    const int block = int(ratio);
    int cut = 0;
    for (int y = 0; y + block <= shown.height(); y += block)
        for (int x = 0; x + block <= shown.width(); x += block) {
            int reds = 0;
            for (int j = 0; j < block; ++j)
                for (int i = 0; i < block; ++i) reds += shown.pixelColor(x + i, y + j) == red;
            cut += reds > 0 && reds < block * block;
        }
    EXPECT_GT(cut, 40) << "an edge finer than the logical pixels";

    // The graph's axis is two device rows of grey, its points two by two.
    clear_graph(graph());
    draw_time_axis(graph(), 20);
    plot_traces(graph(), {5, 300, -200, 100});
    const QImage g = as_qimage(graph().shown_image());
    EXPECT_EQ(count_colour(g, grey), 2 * g.width()) << "the axis, two rows across the graph";
    for (const QColor& c : {red, blue, black}) {
        EXPECT_EQ(count_colour(g, c), 4);
        EXPECT_EQ(count_colour(as_qimage(graph().image()), c), 1) << "one logical pixel";
    }
}

TEST_F(ZoomedWindow, AZoomAfterARunDrawsTheStripAgainSharp) {
    const double position = position_after(start_texts, 701);
    run_for(700);
    const QImage logical = as_qimage(strip().image()).copy();
    QTest::keyClick(form.get(), Qt::Key_Plus, Qt::ControlModifier);
    // As a strip drawn at that zoom from the start, not the one of 2 enlarged.
    const double ratio = strip_view->devicePixelRatioF() * 2.5;
    Surface fresh(pixel_size(logical.size()), as_colour(form->palette().color(QPalette::Button)),
                  {}, ratio);
    fresh.set_device_ratio(ratio, 3);
    set_strip_scale(fresh);
    draw_strip(fresh, position, 0);
    EXPECT_EQ(as_qimage(strip().shown_image()), as_qimage(fresh.shown_image()));
    EXPECT_EQ(as_qimage(strip().image()), logical) << "the logical strip as it was";

    // Drawn on since (RESET puts the ball back at xo), the run's redraw is
    // not drawn again.
    click(reset_button);
    const QImage reset = as_qimage(strip().image()).copy();
    QTest::keyClick(form.get(), Qt::Key_Plus, Qt::ControlModifier);
    EXPECT_EQ(as_qimage(strip().image()), reset);
}

TEST_F(ZoomedWindow, SaveAndTheRunAreTheSameAtAnyZoomAndAcrossAZoom) {
    // A run at the factor 1, one at 2, and one zoomed in and out as it goes.
    struct Run {
        QByteArray saved;
        QString time;
    };
    const auto run = [this](const std::function<void(int)>& during) {
        click(reset_button);
        run_for(2500, during);
        click(save_button);
        return Run{bytes_of(folder.filePath("Graph.bmp")), time_value->text()};
    };
    const Run zoomed = run({});
    QTest::keyClick(form.get(), Qt::Key_0, Qt::ControlModifier);
    const Run plain = run({});
    const Run across = run([this](int n) {
        if (n == 600) QTest::keyClick(form.get(), Qt::Key_Plus, Qt::ControlModifier);
        if (n == 1200) QTest::keyClick(form.get(), Qt::Key_Plus, Qt::ControlModifier);
        if (n == 1900) QTest::keyClick(form.get(), Qt::Key_Minus, Qt::ControlModifier);
    });
    EXPECT_EQ(form->zoom(), 1.25);
    ASSERT_FALSE(plain.saved.isEmpty());
    EXPECT_EQ(QImage::fromData(plain.saved).size(), QSize(745, 201));
    EXPECT_TRUE(zoomed.saved == plain.saved) << "Graph.bmp at zoom 2";
    EXPECT_TRUE(across.saved == plain.saved) << "Graph.bmp of a run zoomed as it went";
    EXPECT_EQ(zoomed.time, plain.time);
    EXPECT_EQ(across.time, plain.time) << "every step taken";
    EXPECT_TRUE(told.isEmpty()) << told.join(" | ").toStdString();
}

} // namespace
} // namespace vibrano::test
