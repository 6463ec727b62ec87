#include "model/parameters.h"

#include "model/number_text.h"
#include "model/quoted_text.h"
#include "model/report.h"
#include "model/run_stepper.h"
#include "model/step.h"
#include "model/user_text.h"

#include <cmath>
#include <limits>

namespace vibrano {
namespace {

ParameterError refuse(int field, const std::string& what) {
    return {field, fill(user_text("vibrano::Parameters", "%1: %2"), {field_label(field), what})};
}

// A field whose text reads as 0 where 0 cannot be used: what was typed is
// quoted, since letters, an empty field or a decimal comma read as 0 too.
// `why` names the quantity, with %1 for the quote.
ParameterError refuse_zero(int field, const std::string& typed, const std::string& why) {
    std::string told = fill(why, {quote_typed(typed)});
    // "0,5" is most likely a half typed with a decimal comma.
    if (decimal_comma_at(typed))
        told += ' ' + user_text("vibrano::Parameters",
                                "The number ends at the comma: decimals take a period.");
    return refuse(field, told);
}

bool fits_float(double value) {
    return std::isfinite(value) && std::fabs(value) <= std::numeric_limits<float>::max();
}

// The formulas, run on a copy so that a refusal leaves the caller's state alone.
void derive(OscillatorState& s) {
    s.vmax = std::sqrt(double(s.vo) * s.vo + double(s.stiffness) * s.xo * s.xo / s.mass);
    s.ampl = float(std::sqrt(double(s.xo) * s.xo + double(s.mass) * s.vo * s.vo / s.stiffness));
    s.amax = float(double(s.stiffness) * s.ampl / s.mass);
    // 6.2832, not 2 pi: kept on purpose (DESIGN.md).
    s.period = 6.2832 * std::sqrt(double(s.mass) / s.stiffness);
}

bool all_finite(const OscillatorState& s) {
    const float ratio = s.stiffness / s.mass; // the step's own single-precision k/m
    return std::isfinite(ratio) && std::isfinite(s.vmax) && std::isfinite(s.ampl) &&
           std::isfinite(s.amax) && std::isfinite(s.period) && std::isfinite(graph_span(s)) &&
           std::isfinite(total_energy(s));
}

// Below this many steps a period the step visibly changes the amplitude.
constexpr int fewest_steps_a_period = 50;

// What one step does to a motion, from the two eigenvalues of the step, found
// by stepping the two unit motions, so that it is the run's own arithmetic
// that is judged.
struct StepMotion {
    double growth; // the most it multiplies a motion's size by: the larger eigenvalue's size
    bool swings;   // complex eigenvalues: it turns the motion round, as a spring does
};

StepMotion step_motion(const OscillatorState& s) {
    double xx = 1, vx = 0, xv = 0, vv = 1;
    heun_step(s.stiffness, s.mass, RunStepper::dt, xx, vx);
    heun_step(s.stiffness, s.mass, RunStepper::dt, xv, vv);
    const double half_trace = (xx + vv) / 2, determinant = xx * vv - xv * vx;
    const double discriminant = half_trace * half_trace - determinant;
    // Complex eigenvalues both have one size.
    if (discriminant < 0) return {std::sqrt(determinant), true};
    return {std::fabs(half_trace) + std::sqrt(discriminant), false};
}

std::string percent(double fraction) {
    return format_fixed(100 * fraction, Pattern::OneDecimal) + " %";
}

// What the coarse step does to the motion, each step or each period.
std::string coarse_step_effect(double factor, bool within_a_step, bool swings) {
    if (factor >= 10)
        return within_a_step
                   ? user_text("vibrano::Parameters",
                               "The motion shown grows more than tenfold each step, while "
                               "the real spring keeps its amplitude.")
                   : user_text("vibrano::Parameters",
                               "The motion shown grows more than tenfold each period, while "
                               "the real spring keeps its amplitude.");
    if (percent(std::fabs(factor - 1)) != percent(0)) {
        if (factor < 1)
            return fill(within_a_step
                            ? user_text("vibrano::Parameters",
                                        "The motion shown loses about %1 of its amplitude "
                                        "each step, while the real spring keeps its "
                                        "amplitude.")
                            : user_text("vibrano::Parameters",
                                        "The motion shown loses about %1 of its amplitude "
                                        "each period, while the real spring keeps its "
                                        "amplitude."),
                        {percent(1 - factor)});
        return fill(within_a_step ? user_text("vibrano::Parameters",
                                              "The motion shown gains about %1 in amplitude each "
                                              "step, while the real spring keeps its amplitude.")
                                  : user_text("vibrano::Parameters",
                                              "The motion shown gains about %1 in amplitude each "
                                              "period, while the real spring keeps its amplitude."),
                    {percent(factor - 1)});
    }
    // It keeps its amplitude where the step stands the motion still (pi
    // steps a period): the displacement stays as it was and only the velocity
    // turns each step.
    if (!swings)
        return user_text("vibrano::Parameters",
                         "The motion shown does not swing: the ball stays about where it starts, "
                         "while the real spring swings it.");
    // A step that swings changes the amplitude by 0.1 % a period or more below
    // 50 steps; should one not, nothing more is claimed.
    return {};
}

} // namespace

std::string field_label(int field) {
    switch (field) {
    case MassField: return user_text("vibrano::Parameters", "Mass [kg]");
    case StiffnessField: return user_text("vibrano::Parameters", "k [N/m]");
    case DisplacementField: return user_text("vibrano::Parameters", "xo [m]");
    default: return user_text("vibrano::Parameters", "vo [m/s]");
    }
}

std::optional<ParameterError> load_parameters(OscillatorState& state,
                                              const std::array<std::string, 4>& texts) {
    double parsed[4];
    for (int f = 0; f < 4; ++f) {
        parsed[f] = parse_number(texts[static_cast<std::size_t>(f)]);
        if (!fits_float(parsed[f]))
            return refuse(f, fill(user_text("vibrano::Parameters",
                                            "%1 is too large; numbers up to 3.4e38 can be used."),
                                  {quote_typed(texts[static_cast<std::size_t>(f)])}));
    }
    OscillatorState next = state;
    next.mass = float(parsed[MassField]);
    next.stiffness = float(parsed[StiffnessField]);
    next.xo = float(parsed[DisplacementField]);
    next.vo = float(parsed[VelocityField]);

    if (next.mass == 0)
        return refuse_zero(
            MassField, texts[MassField],
            user_text("vibrano::Parameters", "%1 reads as 0; the mass must not be 0."));
    if (next.stiffness == 0)
        return refuse_zero(
            StiffnessField, texts[StiffnessField],
            user_text("vibrano::Parameters", "%1 reads as 0; the spring constant must not be 0."));
    if ((next.mass < 0) != (next.stiffness < 0))
        return refuse(StiffnessField,
                      user_text("vibrano::Parameters",
                                "the spring constant and the mass must have the same sign."));
    derive(next);
    if (!all_finite(next)) {
        if (!std::isfinite(next.stiffness / next.mass))
            return refuse(StiffnessField, user_text("vibrano::Parameters",
                                                    "the spring is too stiff for this mass; the "
                                                    "motion cannot be computed."));
        // Otherwise the amplitude, the peak acceleration or the energy is too
        // large: name the start value that makes most of the amplitude.
        const bool by_xo =
            double(next.xo) * next.xo >= double(next.mass) * next.vo * next.vo / next.stiffness;
        return refuse(by_xo ? DisplacementField : VelocityField,
                      user_text("vibrano::Parameters",
                                "the motion is too large for this spring and mass; its amplitude, "
                                "peak acceleration or energy would go beyond 3.4e38."));
    }
    state = next;
    return std::nullopt;
}

double graph_span(const OscillatorState& state) {
    // 3.14159 and the whole seconds are kept on purpose (DESIGN.md).
    const double span = 12 * 3.14159 * std::sqrt(double(state.mass) / state.stiffness);
    const double whole = std::floor(span);
    return whole != 0 ? whole : span;
}

std::optional<std::string> coarse_step_warning(const OscillatorState& state) {
    const double steps = state.period / RunStepper::dt;
    if (!(steps < fewest_steps_a_period) || state.ampl == 0) return std::nullopt;
    // A period shorter than a step: the change is told per step instead.
    const bool within_a_step = steps < 1;
    const StepMotion motion = step_motion(state);
    const double factor = std::pow(motion.growth, within_a_step ? 1 : steps);

    const std::string steps_told =
        within_a_step
            ? fill(user_text(
                       "vibrano::Parameters",
                       "The spring is too stiff for the step at this mass: a period is shorter "
                       "than one step of 0.002 s, and the step follows a period closely only "
                       "with %1 or more."),
                   {std::to_string(fewest_steps_a_period)})
            : fill(user_text(
                       "vibrano::Parameters",
                       "The spring is too stiff for the step at this mass: a period lasts only "
                       "%1 steps of 0.002 s, and the step follows a period closely only with "
                       "%2 or more."),
                   {format_fixed(steps, Pattern::OneDecimal),
                    std::to_string(fewest_steps_a_period)});
    const std::string effect = coarse_step_effect(factor, within_a_step, motion.swings);
    return effect.empty() ? steps_told : steps_told + ' ' + effect;
}

} // namespace vibrano
