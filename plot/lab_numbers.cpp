/*
 * Builds the lab view's table of numbers for a run. The theory values come from damping_numbers at
 * the start state and friction, preceded by a note line when the friction changed. When
 * exact_sinusoid gives a theory curve, a damped sinusoid is fitted to a subsample of the recorded
 * displacement, starting from that theory, and each fitted parameter gets a line beside its theory
 * value.
 */
#include "plot/lab_numbers.h"

#include "model/damping.h"
#include "model/user_text.h"

#include <algorithm>

namespace vibrano {

std::vector<LabNumber> lab_numbers(const RunRecord& record, std::size_t most_samples) {
    const OscillatorState& state = record.start_state();
    const Friction friction = record.start_friction();
    const DampingNumbers n = damping_numbers(state, friction);
    std::vector<LabNumber> lines;
    if (record.friction_changed())
        lines.push_back(
            {user_text("vibrano::LabNumbers", "friction"),
             "",
             {},
             {},
             user_text("vibrano::LabNumbers", "changed during the run: theory for its start")});
    lines.push_back({user_text("vibrano::LabNumbers", "damping rate b/m"), "1/s", n.rate, {}, {}});
    lines.push_back({user_text("vibrano::LabNumbers", "damping ratio ζ"), "", n.ratio, {}, {}});
    lines.push_back({user_text("vibrano::LabNumbers", "quality factor Q"),
                     "",
                     n.quality,
                     {},
                     n.quality ? "" : user_text("vibrano::LabNumbers", "none: no friction")});
    lines.push_back(
        {user_text("vibrano::LabNumbers", "regime"), "", {}, {}, regime_name(n.regime)});
    lines.push_back(
        {user_text("vibrano::LabNumbers", "natural period 2π/ω0"), "s", n.natural_period, {}, {}});
    lines.push_back(
        {user_text("vibrano::LabNumbers", "damped period 2π/ωd"),
         "s",
         n.damped_period,
         {},
         n.damped_period ? "" : user_text("vibrano::LabNumbers", "none: it does not swing")});
    lines.push_back(
        {user_text("vibrano::LabNumbers", "logarithmic decrement"), "", n.log_decrement, {}, {}});

    const std::optional<Sinusoid> theory = exact_sinusoid(state, friction);
    // Without a theory sinusoid the fit has no start, so the table ends with the damping lines.
    if (!theory) return lines;
    // Evenly spaced moments, the start first: a long run is fitted in bounded time.
    const std::uint64_t moments = record.iterations() + 1;
    // Ceiling division: 250001 moments at 100000 samples gives stride 3, keeping moments 0, 3, 6
    // and so on, 83334 in all.
    const std::uint64_t stride =
        std::max<std::uint64_t>(1, (moments + most_samples - 1) / most_samples);
    std::vector<double> t, x;
    std::uint64_t i = 0;
    record.replay([&](const Sample& s, Friction) {
        // i counts every moment, so the first one is always kept.
        if (i++ % stride == 0) {
            t.push_back(s.t);
            x.push_back(s.x);
        }
        return true;
    });
    const std::optional<SinusoidFit> fit = fit_damped_sinusoid(t, x, *theory);
    // Pairs the theory value with one fitted member through a pointer to member; if the fit
    // failed, every fitted line carries the same note.
    const auto fitted = [&](const std::string& quantity, const char* unit, double expected,
                            const Fitted SinusoidFit::*member) {
        lines.push_back(
            {quantity, unit, expected, fit ? std::optional<Fitted>((*fit).*member) : std::nullopt,
             fit ? "" : user_text("vibrano::LabNumbers", "no fit: too few moments that move")});
    };
    fitted(user_text("vibrano::LabNumbers", "amplitude A"), "m", theory->amplitude,
           &SinusoidFit::amplitude);
    fitted(user_text("vibrano::LabNumbers", "decay rate γ = b/2m"), "1/s", theory->decay,
           &SinusoidFit::decay);
    fitted(user_text("vibrano::LabNumbers", "angular frequency ω"), "rad/s", theory->omega,
           &SinusoidFit::omega);
    fitted(user_text("vibrano::LabNumbers", "phase φ"), "rad", theory->phase, &SinusoidFit::phase);
    return lines;
}

} // namespace vibrano
