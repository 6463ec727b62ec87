/*
 * Builds the lab view's four figures from a recorded run in a single replay. replay_energies turns
 * each recorded sample into a LabMoment with its energies; lab_figures first sets up every figure
 * with empty series, then wraps each time series in a ThinnedSeries and feeds every moment to all
 * of them. The phase portrait is thinned by a fixed stride instead, and the thinners' destructors
 * write each last stretch before the figures are returned.
 */
#include "plot/lab_figures.h"

#include "model/damping.h"
#include "model/energy.h"
#include "model/user_text.h"

#include <algorithm>
#include <cmath>

namespace vibrano {
namespace {

constexpr Rgb blue{0, 90, 200}, red{200, 30, 30}, green{0, 140, 0}, purple{120, 0, 160},
    orange{230, 120, 0}, light_green{120, 210, 120};

// A series thinned by stretches of `width` (its x unit): each stretch keeps
// its least and its greatest point, in order. A width of 0 keeps every point.
class ThinnedSeries {
public:
    // Keeps a reference to the series, which must outlive this object, since the destructor still
    // writes into it.
    ThinnedSeries(Series& series, double width) : series_(series), width_(width) {}
    // The last stretch is written only here, so the series is complete only once this object is
    // gone.
    ~ThinnedSeries() { flush(); }
    // A copy would write the same pending stretch twice.
    ThinnedSeries(const ThinnedSeries&) = delete;
    ThinnedSeries& operator=(const ThinnedSeries&) = delete;

    void add(double x, double y) {
        if (width_ <= 0) {
            series_.points.push_back({x, y});
            return;
        }
        // Stretch index: with width 0.01, x = 0.034 falls in stretch 3; a point in another stretch
        // first writes out the previous one's extremes.
        const double stretch = std::floor(x / width_);
        if (count_ > 0 && stretch != stretch_) flush();
        stretch_ = stretch;
        if (count_ == 0 || y < least_.y) least_ = {x, y};
        if (count_ == 0 || y > greatest_.y) greatest_ = {x, y};
        ++count_;
    }

private:
    void flush() {
        if (count_ == 0) return;
        // Written in time order: a least at t = 0.031 and a greatest at 0.035 go out least first;
        // a stretch of one point writes that point once.
        const bool least_first = least_.x <= greatest_.x;
        series_.points.push_back(least_first ? least_ : greatest_);
        if (count_ > 1) series_.points.push_back(least_first ? greatest_ : least_);
        count_ = 0;
    }

    Series& series_;
    double width_;
    double stretch_ = 0;
    PlotPoint least_{}, greatest_{};
    std::size_t count_ = 0;
};

} // namespace

// Every sample's energies use the start state's mass and stiffness; the friction handed over with
// each sample is not used.
void replay_energies(const RunRecord& record, const std::function<bool(const LabMoment&)>& moment) {
    const OscillatorState& state = record.start_state();
    record.replay([&](const Sample& s, Friction) {
        const double kinetic = kinetic_energy(state.mass, s.v);
        const double potential = potential_energy(state.stiffness, s.x);
        return moment({s.t, s.x, s.v, s.accel, kinetic, potential, kinetic + potential});
    });
}

LabFigures lab_figures(const RunRecord& record, std::size_t points) {
    const OscillatorState& state = record.start_state();
    // The closed form holds for one friction level the whole run long.
    const bool exact_known = !record.friction_changed();
    const Friction friction = record.start_friction();
    const double iterations = double(record.iterations());
    // Two points a stretch: half as many stretches as points.
    const double width =
        iterations + 1 > double(points) ? iterations * RunStepper::dt / double(points / 2) : 0;
    // The phase portrait keeps every stride-th moment: ceil(10001 / 4000) = 3. A points of 0
    // counts as 1.
    const std::size_t stride = std::max<std::size_t>(
        1, std::size_t(std::ceil((iterations + 1) / double(std::max<std::size_t>(points, 1)))));

    LabFigures f;
    f.motion = {user_text("vibrano::LabFigures", "Displacement, velocity and acceleration"),
                "t (s)",
                {{"x (m)", {{user_text("vibrano::LabFigures", "x, displacement"), blue, {}}}},
                 {"v (m/s)", {{user_text("vibrano::LabFigures", "v, velocity"), red, {}}}},
                 {"a (m/s²)", {{user_text("vibrano::LabFigures", "a, acceleration"), green, {}}}}}};
    f.energy = {user_text("vibrano::LabFigures", "Energy: kinetic m v²/2, potential k x²/2"),
                "t (s)",
                {{"E (J)",
                  {{user_text("vibrano::LabFigures", "kinetic"), red, {}},
                   {user_text("vibrano::LabFigures", "potential"), blue, {}},
                   {user_text("vibrano::LabFigures", "total"), purple, {}},
                   {user_text("vibrano::LabFigures", "taken by friction"), orange, {}}}}}};
    f.phase = {user_text("vibrano::LabFigures", "Phase portrait"),
               "x (m)",
               {{"v (m/s)", {{user_text("vibrano::LabFigures", "v against x"), blue, {}}}}}};
    // The exact curve, 6 px wide in light green, comes first in its panel so that the numerical
    // curve lies on top of it.
    if (exact_known)
        f.exact = {
            user_text("vibrano::LabFigures", "Exact and numerical displacement"),
            "t (s)",
            {{"x (m)",
              {{friction == Friction::none
                    ? user_text("vibrano::LabFigures", "exact x0 cos ω0t + (v0/ω0) sin ω0t")
                    : user_text("vibrano::LabFigures", "exact, damped at the level's b/m"),
                light_green,
                {},
                6},
               {user_text("vibrano::LabFigures", "numerical"), blue, {}}}},
             {"Δx (m)", {{user_text("vibrano::LabFigures", "numerical − exact"), red, {}}}}}};
    else
        f.exact = {user_text("vibrano::LabFigures",
                             "Displacement (no exact curve: the friction changed during the "
                             "run)"),
                   "t (s)",
                   {{"x (m)", {{user_text("vibrano::LabFigures", "numerical"), blue, {}}}}}};

    {
        ThinnedSeries x(f.motion.panels[0].series[0], width),
            v(f.motion.panels[1].series[0], width), a(f.motion.panels[2].series[0], width);
        std::vector<Series>& energies = f.energy.panels[0].series;
        ThinnedSeries kinetic(energies[0], width), potential(energies[1], width),
            total(energies[2], width), taken(energies[3], width);
        // back() is the numerical series in both layouts of this figure: second of two, or the
        // only one.
        ThinnedSeries numerical(f.exact.panels[0].series.back(), width);
        // Gives the exact and difference thinners a target when there is no exact curve; they are
        // then never fed.
        Series spare;
        ThinnedSeries exact(exact_known ? f.exact.panels[0].series[0] : spare, width);
        ThinnedSeries difference(exact_known ? f.exact.panels[1].series[0] : spare, width);
        Series& phase = f.phase.panels[0].series[0];

        double start_total = 0;
        std::size_t n = 0;
        replay_energies(record, [&](const LabMoment& m) {
            // The first moment's total is the reference: "taken by friction" is how far the total
            // has since dropped below it.
            if (n == 0) start_total = m.total;
            x.add(m.t, m.x);
            v.add(m.t, m.v);
            a.add(m.t, m.a);
            kinetic.add(m.t, m.kinetic);
            potential.add(m.t, m.potential);
            total.add(m.t, m.total);
            taken.add(m.t, start_total - m.total);
            numerical.add(m.t, m.x);
            if (exact_known) {
                const double closed = exact_displacement(state, friction, m.t);
                exact.add(m.t, closed);
                difference.add(m.t, m.x - closed);
            }
            // Phase points are taken by stride, not by time stretch, since x and v both swing back
            // and forth.
            if (n % stride == 0) phase.points.push_back({m.x, m.v});
            ++n;
            return true;
        });
    }
    // The block above has ended, so every thinner has flushed its last stretch into f.
    return f;
}

} // namespace vibrano
