/*
 * Prints the plain-text reports of the --fit option. For a single run, print_run_fit prints the
 * theory's damping numbers, then the fitted A, g, w and phi in columns beside the exact sinusoid.
 * For a sweep, PeriodLine gathers one (abscissa, T²) pair per run through add, and a single print
 * at the end fits the line and derives k or m from its slope. unfittable_run rejects runs by their
 * iteration count before any samples are gathered. Every figure goes through write_rounded.
 */
#include "sim/fit_report.h"

#include "csv/rounded_number.h"
#include "model/damping.h"
#include "model/fit.h"
#include "model/number_text.h"
#include "model/run_stepper.h"

#include <cmath>
#include <numbers>
#include <string>

namespace vibrano {
namespace {

constexpr double four_pi_squared = 4 * std::numbers::pi * std::numbers::pi;

// A figure to `digits` significant digits, with a period whatever the locale.
std::string figure(double value, int digits = 10) {
    // write_rounded returns the end of what it wrote, so the string is built from buf up to that
    // end with no terminator needed.
    char buf[rounded_number_size];
    return std::string(buf, write_rounded(buf, value, digits));
}

// "  label ........ value unit", the values in one column.
void line(std::FILE* out, const std::string& label, const std::string& value,
          const std::string& unit = "") {
    // The label is padded to 34 columns so that every value starts in the same column. The space
    // before the unit is printed only when there is a unit.
    std::fprintf(out, "  %-34s %s%s%s\n", label.c_str(), value.c_str(), unit.empty() ? "" : " ",
                 unit.c_str());
}

void print_damping(std::FILE* out, const OscillatorState& s, Friction friction) {
    const DampingNumbers n = damping_numbers(s, friction);
    std::fprintf(out, "Theory: %s kg on %s N/m from xo = %s m, vo = %s m/s, friction %s\n",
                 figure(s.mass).c_str(), figure(s.stiffness).c_str(), figure(s.xo).c_str(),
                 figure(s.vo).c_str(), std::string(friction_name(friction)).c_str());
    line(out, "damping rate b/m", figure(n.rate), "1/s");
    line(out, "decay rate b/2m", figure(n.decay), "1/s");
    line(out, "natural angular frequency w0", figure(n.natural_omega), "rad/s");
    line(out, "damping ratio zeta", figure(n.ratio));
    // quality is absent only without friction, and the line then says so instead of printing a
    // number.
    line(out, "quality factor Q", n.quality ? figure(*n.quality) : "none (no friction)");
    line(out, "regime", regime_name(n.regime));
    line(out, "natural period 2pi/w0", figure(n.natural_period), "s");
    // damped_omega, damped_period and log_decrement are read under this one test, so they are
    // taken to be present together.
    if (n.damped_omega) {
        line(out, "damped angular frequency wd", figure(*n.damped_omega), "rad/s");
        line(out, "damped period 2pi/wd", figure(*n.damped_period), "s");
        line(out, "logarithmic decrement (b/2m) Td", figure(*n.log_decrement));
    } else {
        line(out, "damped period", "none (the motion does not swing)");
    }
}

void fitted_row(std::FILE* out, const char* name, const Fitted& fitted, double theory) {
    // The value gets 12 digits and the error 3; the widths 12, 18 and 12 match the heading printed
    // by print_run_fit.
    std::fprintf(out, "  %-12s %-18s %-12s %s\n", name, figure(fitted.value, 12).c_str(),
                 figure(fitted.error, 3).c_str(), figure(theory, 12).c_str());
}

} // namespace

std::optional<std::string> unfittable_run(std::optional<std::uint64_t> steps, double span) {
    // Without --steps the count comes from the span: for example, a span of 5000 s at 0.002 s a
    // step gives 2,500,000, which exceeds the limit.
    const double iterations = steps ? double(*steps) : span / RunStepper::dt;
    // Written as a negated `>` so that a NaN span compares false and counts as fittable rather
    // than producing a message.
    if (!(iterations > double(longest_fitted_run))) return std::nullopt;
    return "--fit keeps every sample of its run and takes at most " +
           std::to_string(longest_fitted_run) + " iterations (" +
           format_fixed(double(longest_fitted_run) * RunStepper::dt, Pattern::OneDecimal) +
           " s); give a shorter --steps.";
}

void print_run_fit(std::FILE* out, const OscillatorState& loaded, Friction friction,
                   std::span<const double> t, std::span<const double> x) {
    print_damping(out, loaded, friction);
    // The theory is needed both for the printed column and as an argument to the fit, so a motion
    // without a sinusoid stops here after the damping numbers.
    const std::optional<Sinusoid> theory = exact_sinusoid(loaded, friction);
    std::fprintf(out, "\n");
    if (!theory) {
        std::fprintf(out, "No fit: the motion does not swing, and A e^(-gt) cos(wt + phi) "
                          "fits only a swing.\n");
        return;
    }
    const std::optional<SinusoidFit> fit = fit_damped_sinusoid(t, x, *theory);
    if (!fit) {
        std::fprintf(out, "No fit: the run has %zu samples and A e^(-gt) cos(wt + phi) needs "
                          "at least 5 that move.\n",
                     t.size());
        return;
    }
    // A fit whose steps did not converge is still printed, with a note appended to its heading.
    std::fprintf(out, "Fit of x(t) = A e^(-gt) cos(wt + phi) to %zu samples, t from %s to %s s%s\n",
                 fit->samples, figure(t.front()).c_str(), figure(t.back()).c_str(),
                 fit->converged ? "" : " (the steps did not converge)");
    // An empty first cell leaves room for the row names that fitted_row prints.
    std::fprintf(out, "  %-12s %-18s %-12s %s\n", "", "fit", "std. error", "theory");
    fitted_row(out, "A [m]", fit->amplitude, theory->amplitude);
    fitted_row(out, "g [1/s]", fit->decay, theory->decay);
    fitted_row(out, "w [rad/s]", fit->omega, theory->omega);
    fitted_row(out, "phi [rad]", fit->phase, theory->phase);
    std::fprintf(out, "  residuals' rms %s m\n", figure(fit->residual_rms, 3).c_str());
}

void PeriodLine::add(const OscillatorState& loaded, std::optional<double> measured_period) {
    if (!measured_period) {
        ++unmeasured_;
        return;
    }
    // The abscissa is the mass in kg, or 1/k in m/N: for example, k = 4 N/m gives 0.25.
    abscissa_.push_back(over_mass_ ? double(loaded.mass) : 1 / double(loaded.stiffness));
    // The period is squared here, so the line T² = a + b x is linear in the stored abscissa.
    period_squared_.push_back(*measured_period * *measured_period);
}

bool PeriodLine::print(std::FILE* out, std::FILE* err) const {
    // fit_line's refusal is reported as needing three runs with a period and two distinct
    // abscissas; the count printed is the number of measured runs.
    const std::optional<LineFit> fit = fit_line(abscissa_, period_squared_);
    if (!fit) {
        std::fprintf(err, "vibrano-sim: --fit: the line of T^2 needs three runs or more with a "
                          "measured period (and two values apart); %zu had one.\n",
                     abscissa_.size());
        return false;
    }
    const char* against = over_mass_ ? "m [kg]" : "1/k [m/N]";
    const char* slope_unit = over_mass_ ? "s^2/kg" : "s^2 N/m";
    std::fprintf(out, "Fit of T^2 = a + b %s to %zu runs (T: the measured period)\n",
                 against, fit->points);
    // Runs without a measured period are counted in add and mentioned only when there was at least
    // one.
    if (unmeasured_ > 0)
        std::fprintf(out, "  (%llu runs measured no period and are left out)\n",
                     static_cast<unsigned long long>(unmeasured_));
    std::fprintf(out, "  %-26s %-18s %s\n", "", "fit", "std. error");
    std::fprintf(out, "  %-26s %-18s %s\n", (std::string("slope b [") + slope_unit + "]").c_str(),
                 figure(fit->slope.value, 12).c_str(), figure(fit->slope.error, 3).c_str());
    std::fprintf(out, "  %-26s %-18s %s\n", "intercept a [s^2]",
                 figure(fit->intercept.value, 12).c_str(),
                 figure(fit->intercept.error, 3).c_str());
    // T² = 4π² m/k: b = 4π²/k over m, b = 4π² m over 1/k.
    const double b = fit->slope.value, db = fit->slope.error;
    // Errors propagate to first order: k = 4π²/b gives dk = 4π² db/b², and m = b/4π² gives dm =
    // db/4π². For example, b = 4π²/10 s²/kg gives k = 10 N/m.
    if (over_mass_)
        std::fprintf(out, "  %-26s %-18s %s\n", "k = 4pi^2/b [N/m]",
                     figure(four_pi_squared / b, 12).c_str(),
                     figure(four_pi_squared * db / (b * b), 3).c_str());
    else
        std::fprintf(out, "  %-26s %-18s %s\n", "m = b/4pi^2 [kg]",
                     figure(b / four_pi_squared, 12).c_str(),
                     figure(db / four_pi_squared, 3).c_str());
    // Returns true when the line was fitted and printed.
    return true;
}

} // namespace vibrano
