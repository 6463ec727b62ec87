#pragma once
#include "model/friction.h"
#include "model/state.h"

#include <cstdint>
#include <cstdio>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace vibrano {

// A fit keeps every sample of its run (two doubles each, and the fit's
// working copies): beyond this many iterations it asks for a shorter run.
inline constexpr std::uint64_t longest_fitted_run = 2'000'000; // iterations: 4,000 s

// Why a run of `steps` iterations, or of the graph span `span` (s) without
// --steps, is too long to fit; none when it is not.
std::optional<std::string> unfittable_run(std::optional<std::uint64_t> steps, double span);

// Prints the damping numbers of the loaded state `loaded` with `friction`,
// then the fit of A e^(-γt) cos(ωt + φ) to the run's samples x (m) at t (s)
// beside the theory's A, γ, ω and φ, as plain text. A motion that does not
// swing gets the numbers and a line saying why there is no fit.
void print_run_fit(std::FILE* out, const OscillatorState& loaded, Friction friction,
                   std::span<const double> t, std::span<const double> x);

// The periods a sweep over the mass or over k measured, for the line of T²
// against m or against 1/k.
class PeriodLine {
public:
    explicit PeriodLine(bool over_mass) : over_mass_(over_mass) {}

    // One run: its loaded state and the mean time between its maxima (s),
    // none when it had no two.
    void add(const OscillatorState& loaded, std::optional<double> measured_period);

    // Prints the line T² = a + b m (or b/k) with the standard errors of a and
    // b and the k (or m) that b implies, b = 4π²/k (or 4π² m). Returns false
    // after telling `err` when fewer than three runs measured a period.
    bool print(std::FILE* out, std::FILE* err) const;

private:
    bool over_mass_;
    std::vector<double> abscissa_, period_squared_; // kg or m/N; s²
    std::uint64_t unmeasured_ = 0;
};

} // namespace vibrano
