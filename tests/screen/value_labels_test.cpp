// The live values under the graph: x, v, acceleration and time after a known
// number of steps, the captions beside them, and what RESET does to them.
#include "window_test.h"

namespace vibrano::test {
namespace {

class ValueLabels : public WindowTest {
protected:
    struct Shown {
        QString x, v, accel, t;
    };
    Shown shown() const {
        return {x_value->text(), v_value->text(), accel_value->text(), time_value->text()};
    }
};

TEST_F(ValueLabels, ShowTheMotionAfterAKnownNumberOfSteps) {
    // Start values 5, 3, 1, 0: x = cos(wt), v = -w sin(wt), acc = -0.6 x with
    // w = 0.7746 rad/s; every value lies well away from a rounding boundary.
    struct Case {
        int iterations;
        const char *x, *v, *accel, *t;
    };
    const Case cases[] = {
        {1, "1.0", "-0.0", "-0.6", "t [s]  0.0"}, // t = 0.002 shows as 0.0
        {500, "0.7", "-0.5", "-0.4", "t [s]  1.0"},
        {1500, "-0.7", "-0.6", "0.4", "t [s]  3.0"},
    };
    for (const Case& c : cases) {
        run_for(c.iterations);
        const Shown s = shown();
        EXPECT_EQ(s.x, QString(c.x)) << c.iterations << " steps";
        EXPECT_EQ(s.v, QString(c.v)) << c.iterations << " steps";
        EXPECT_EQ(s.accel, QString(c.accel)) << c.iterations << " steps";
        EXPECT_EQ(s.t, QString(c.t)) << c.iterations << " steps";
    }
}

TEST_F(ValueLabels, FollowTheModelRunForOtherParameters) {
    const Texts texts{"2", "8", "0.5", "-1"};
    set_fields(texts);
    run_for(777);

    const Sample last = fixtures::sample_after(texts, 777);
    auto one = [](double value) {
        return QString::fromStdString(format_fixed(value, Pattern::OneDecimal));
    };
    const Shown shown_now = shown();
    EXPECT_EQ(shown_now.x, one(last.x));
    EXPECT_EQ(shown_now.v, one(last.v));
    EXPECT_EQ(shown_now.accel, one(last.accel));
    EXPECT_EQ(shown_now.t, "t [s]  " + one(last.t));
}

TEST_F(ValueLabels, CaptionsLoseTheirEqualsSignOnRun) {
    EXPECT_EQ(x_caption->text(), QString("x [m] ="));
    EXPECT_EQ(v_caption->text(), QString("v [m/s] ="));
    EXPECT_EQ(accel_caption->text(), QString("acc [m/s^2] ="));

    QString during;
    run_for(5, [&](int n) {
        if (n == 1) during = x_caption->text();
    });
    EXPECT_EQ(during, QString("x [m]"));
    EXPECT_EQ(x_caption->text(), QString("x [m]"));
    EXPECT_EQ(v_caption->text(), QString("v [m/s]"));
    EXPECT_EQ(accel_caption->text(), QString("acc [m/s^2]"));

    click(reset_button); // RESET does not bring the " =" back
    EXPECT_EQ(x_caption->text(), QString("x [m]"));
}

TEST_F(ValueLabels, ResetClearsThemShowsTheStartAndBlanksTheGraph) {
    run_for(700);
    ASSERT_FALSE(x_value->text().isEmpty());
    ASSERT_GT(count_colour(as_qimage(graph().image()), red), 0);

    click(reset_button);
    const Shown s = shown();
    EXPECT_TRUE(s.x.isEmpty() && s.v.isEmpty() && s.accel.isEmpty() && s.t.isEmpty())
        << s.x.toStdString() << " " << s.v.toStdString() << " " << s.accel.toStdString() << " "
        << s.t.toStdString();
    EXPECT_EQ(as_qimage(strip().image()), strip_with_ball_at(372)) << "the ball back at its start";
    const QImage& g = as_qimage(graph().image());
    EXPECT_EQ(count_colour(g, white), g.width() * g.height()) << "no axis, no traces";
}

} // namespace
} // namespace vibrano::test
