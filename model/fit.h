#pragma once
#include "model/damping.h"

#include <cstddef>
#include <optional>
#include <span>

namespace vibrano {

// A fitted parameter and its standard error, from the covariance s² (JᵀJ)⁻¹
// (s² the residuals' sum of squares over the degrees of freedom), in the
// parameter's unit.
struct Fitted {
    double value = 0;
    double error = 0;
};

// x(t) = A e^(-γt) cos(ωt + φ) fitted to a run's samples.
struct SinusoidFit {
    Fitted amplitude; // A, m (made positive)
    Fitted decay;     // γ, 1/s
    Fitted omega;     // ω, rad/s (made positive)
    Fitted phase;     // φ, rad, in (-π, π]
    double residual_rms = 0; // m
    std::size_t samples = 0;
    bool converged = false;  // the Levenberg-Marquardt steps met their tolerances
};

// The least-squares fit of A e^(-γt) cos(ωt + φ) to the samples x (m) at
// times t (s), by Levenberg-Marquardt (Eigen's MINPACK port) from `start`,
// which should be near (the theory's). None with fewer than five samples
// (no degree of freedom left for the errors) or when the fit's Jacobian is
// singular at its end (a motion that does not move).
std::optional<SinusoidFit> fit_damped_sinusoid(std::span<const double> t,
                                               std::span<const double> x,
                                               const Sinusoid& start);

// The straight line y = a + b x fitted by least squares to the points (x, y),
// any units: a in y's, b in y's per x's.
struct LineFit {
    Fitted intercept; // a
    Fitted slope;     // b
    std::size_t points = 0;
};

// None with fewer than three points or when every x is the same.
std::optional<LineFit> fit_line(std::span<const double> x, std::span<const double> y);

} // namespace vibrano
