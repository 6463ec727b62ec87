// Where the motion lands on the screen: the ball's place on the strip and the
// traces' ordinates on the graph, for parameters as RESET loads them.
#include "picture/graph.h"
#include "window_test.h"

namespace vibrano::test {
namespace {

TEST(StripPosition, ScalesTheAmplitudeToTheHalfWidth) {
    struct Case {
        const char* name;
        Texts texts;
        double start; // the ball's place for x = xo, exact
    };
    const Case cases[] = {
        {"start values", {"5", "3", "1", "0"}, 372},
        {"second set", {"2", "8", "0.5", "-1"}, 372 * 0.5 / double(0.70710677f)},
        {"negative xo", {"5", "3", "-1", "0"}, -372},
        {"comma in the mass", {"1,5", "3", "1", "0"}, 372},
        {"both negative", {"-2", "-8", "0.5", "-1"}, 372 * 0.5 / double(0.70710677f)},
    };
    for (const Case& c : cases) {
        const OscillatorState s = loaded(c.texts);
        EXPECT_EQ(strip_position(s.ampl, s.xo), c.start) << c.name;
    }
    const OscillatorState s = loaded({"2", "8", "0.5", "-1"});
    EXPECT_EQ(strip_position(s.ampl, s.ampl), 372);
    EXPECT_EQ(strip_position(s.ampl, -s.ampl), -372);
    EXPECT_EQ(strip_position(s.ampl, 0), 0);
}

TEST(StripPosition, AMassAtRestStaysAtTheCentre) {
    const OscillatorState s = loaded({"5", "3", "0", "0"});
    ASSERT_EQ(s.ampl, 0);
    EXPECT_EQ(strip_position(s.ampl, 0), 0);
    EXPECT_EQ(strip_position(s.ampl, 0.25), 0); // never an infinity or NaN
}

TEST(GraphOrdinate, ScalesThePeakToTheEdge) {
    struct Case {
        double q, peak, ordinate;
    };
    const Case cases[] = {
        {0.5, 1, 250},
        {-2, 4, -250},
        {0.1, 0.7, 71.42857142857143}, // the product first: 0.1 / 0.7 * 500 ends in ...44
        {1, 0, 0},                     // a mass at rest: flat traces, never infinite
        {-1, 0, 0},
        {0, 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(graph_ordinate(c.q, c.peak), c.ordinate) << c.q << " / " << c.peak;

    // The start values' first point: x is the peak's own unit, 1 m to the edge.
    const Sample first = fixtures::sample_after(start_texts, 1);
    const OscillatorState s = loaded(start_texts);
    EXPECT_EQ(graph_ordinate(first.x, largest_of(s.ampl, s.vmax, s.amax)), first.x * 500);
}

} // namespace
} // namespace vibrano::test
