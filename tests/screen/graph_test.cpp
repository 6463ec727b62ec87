// The time graph's pixels: the grey axis, the three traces and a grey marker
// at every turning point, read back in graph units.
#include "picture/graph.h"
#include "window_test.h"

#include <set>

namespace vibrano::test {
namespace {

class Graph : public WindowTest {
protected:
    // The columns of `colour` along one row of the graph's image.
    std::set<int> columns_in_row(int row, const QColor& colour) {
        std::set<int> columns;
        const QImage& image = as_qimage(graph().image());
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, row) == colour) columns.insert(x);
        return columns;
    }
    // The topmost row that holds `colour`, or -1.
    int top_row(const QColor& colour) {
        const QImage& image = as_qimage(graph().image());
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixelColor(x, y) == colour) return y;
        return -1;
    }
};

TEST_F(Graph, ShowsATwentySecondGreyAxisAtStart) {
    const Surface& g = graph();
    const int axis_row = pixel_at(g, 10, 0).y();
    EXPECT_EQ(as_qimage(g.image()).pixelColor(pixel_at(g, 10, 0)), grey) << "the centre lies on the axis";
    EXPECT_EQ(columns_in_row(axis_row, grey).size(), std::size_t(as_qimage(g.image()).width()))
        << "the axis spans the 20 s";
    EXPECT_EQ(count_colour(as_qimage(g.image()), grey), as_qimage(g.image()).width()) << "and nothing else is grey";
    EXPECT_EQ(count_colour(as_qimage(g.image()), white), as_qimage(g.image()).width() * (as_qimage(g.image()).height() - 1));
}

TEST_F(Graph, TracesAndTurningPointMarkersOfTheStartValues) {
    // Where the model puts the turning points and the peaks of this run.
    OscillatorState s = loaded(start_texts);
    const double peak = largest_of(s.ampl, s.vmax, s.amax);
    EXPECT_EQ(peak, 1) << "the amplitude: 1 m against 0.77 m/s and 0.6 m/s^2";
    RunStepper stepper(s);
    std::vector<double> turns;
    double v_peak = 0, a_peak = 0;
    for (int i = 0; i < 4300; ++i) {
        const Sample sample = fixtures::iterate(stepper, s);
        if (sample.turning) turns.push_back(sample.t);
        v_peak = std::max(v_peak, graph_ordinate(sample.v, peak));
        a_peak = std::max(a_peak, graph_ordinate(sample.accel, peak));
    }
    ASSERT_EQ(turns.size(), 2u);
    ASSERT_DOUBLE_EQ(turns[0], 0.002) << "the first step from rest is a turning point";
    ASSERT_NEAR(turns[1] - turns[0], 8.11, 0.01) << "one period later";

    run_for(4300);
    const Surface& g = graph();
    EXPECT_EQ(as_qpointf(g.scale().to_pixel(48, -500)), QPointF(g.image().width(), g.image().height()))
        << "a span of 48 s";

    // Red starts at the top: x = ampl = peak.
    EXPECT_EQ(as_qimage(g.image()).pixelColor(0, 0), red);
    EXPECT_EQ(top_row(red), 0);
    // Blue and black reach about 77% and 60% of the height above the axis.
    EXPECT_NEAR(top_row(blue), g.scale().to_pixel(0, v_peak).y, 1);
    EXPECT_NEAR(top_row(black), g.scale().to_pixel(0, a_peak).y, 1);
    EXPECT_GT(count_colour(as_qimage(g.image()), blue), 100);
    EXPECT_GT(count_colour(as_qimage(g.image()), black), 100);

    // Off the axis only the markers are grey, one column at each turning point.
    const std::set<int> markers{pixel_at(g, turns[0], 0).x(), pixel_at(g, turns[1], 0).x()};
    for (double y : {450.0, 250.0, -450.0})
        EXPECT_EQ(columns_in_row(pixel_at(g, 0, y).y(), grey), markers) << "at y = " << y;
    // The axis is still there, to the end of the span.
    EXPECT_EQ(colour_at(g, 47.99, 0), grey);
}

TEST_F(Graph, TheRunGoesOnPastTheSpan) {
    // Mass 2, k 8: a span of 18 s, shorter than the 20 s a run of 10000 steps
    // takes; the later points fall outside and are clipped.
    set_fields({"2", "8", "0.5", "-1"});
    int last = 0;
    run_for(10000, [&](int n) { last = n; });
    EXPECT_EQ(last, 10000);
    EXPECT_EQ(time_value->text(), QString("t [s]  20.0"));
    EXPECT_EQ(colour_at(graph(), 17.99, 0), grey) << "the axis to the end of the span";
}

} // namespace
} // namespace vibrano::test
