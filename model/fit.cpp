/*
 * Fits a decaying cosine to a run's samples by Levenberg-Marquardt, and a straight line by QR
 * least squares; both take their standard errors from the Jacobian at the solution through
 * standard_errors. After minimizing, A and ω are made positive and φ is wrapped, then the
 * residuals and Jacobian are computed again at that point.
 */
#include "model/fit.h"

#include <Eigen/Dense>
#include <unsupported/Eigen/NonLinearOptimization>

#include <cmath>
#include <numbers>

namespace vibrano {
namespace {

using Eigen::Index;

// The residuals A e^(-γt) cos(ωt + φ) - x and their Jacobian, for the
// parameters p = (A, γ, ω, φ), as Eigen's Levenberg-Marquardt calls them.
struct SinusoidResiduals {
    std::span<const double> t, x;

    Index inputs() const { return 4; }
    Index values() const { return Index(t.size()); }

    int operator()(const Eigen::VectorXd& p, Eigen::VectorXd& r) const {
        for (Index i = 0; i < values(); ++i) {
            const double ti = t[std::size_t(i)];
            r[i] = p[0] * std::exp(-p[1] * ti) * std::cos(p[2] * ti + p[3]) - x[std::size_t(i)];
        }
        return 0;
    }

    int df(const Eigen::VectorXd& p, Eigen::MatrixXd& jacobian) const {
        for (Index i = 0; i < values(); ++i) {
            const double ti = t[std::size_t(i)], e = std::exp(-p[1] * ti);
            const double c = std::cos(p[2] * ti + p[3]), s = std::sin(p[2] * ti + p[3]);
            jacobian(i, 0) = e * c;
            // Each column is the partial derivative of A e^(-γt) cos(ωt + φ) by A, γ, ω and φ in
            // turn, in the same order as p.
            jacobian(i, 1) = -ti * p[0] * e * c;
            jacobian(i, 2) = -ti * p[0] * e * s;
            jacobian(i, 3) = -p[0] * e * s;
        }
        return 0;
    }
};

// The standard errors sqrt(diag(s² (JᵀJ)⁻¹)), or none when JᵀJ is singular.
template <int N>
std::optional<Eigen::Matrix<double, N, 1>> standard_errors(const Eigen::MatrixXd& jacobian,
                                                            double sum_of_squares) {
    // Degrees of freedom n - N: the minimum of five samples for four parameters, or three points
    // for two, leaves at least one.
    const Index freedom = jacobian.rows() - N;
    const Eigen::Matrix<double, N, N> normal = jacobian.transpose() * jacobian;
    const Eigen::LDLT<Eigen::Matrix<double, N, N>> ldlt(normal);
    // A zero or negative pivot means JᵀJ is singular, so there is no covariance. This happens when
    // every x is equal in a line fit, or when A = 0 makes three Jacobian columns vanish.
    if (ldlt.info() != Eigen::Success || !ldlt.isPositive() || ldlt.vectorD().minCoeff() <= 0)
        return std::nullopt;
    const Eigen::Matrix<double, N, N> covariance =
        (sum_of_squares / double(freedom)) * ldlt.solve(Eigen::Matrix<double, N, N>::Identity());
    return covariance.diagonal().cwiseMax(0.0).cwiseSqrt().eval();
}

} // namespace

std::optional<SinusoidFit> fit_damped_sinusoid(std::span<const double> t,
                                               std::span<const double> x,
                                               const Sinusoid& start) {
    if (t.size() != x.size() || t.size() < 5) return std::nullopt;
    SinusoidResiduals residuals{t, x};
    Eigen::VectorXd p(4);
    p << start.amplitude, start.decay, start.omega, start.phase;
    Eigen::LevenbergMarquardt<SinusoidResiduals> lm(residuals);
    // The samples are a run's, nearly free of noise: tolerances near the
    // doubles' own let the steps go on until the fit stops improving.
    lm.parameters.ftol = 1e-15;
    lm.parameters.xtol = 1e-15;
    lm.parameters.maxfev = 1000;
    const auto status = lm.minimize(p);
    // A diverged solver can leave NaN or infinity in p, and such a fit is refused.
    if (!p.allFinite()) return std::nullopt;

    // One sign of A and ω: -A cos(θ) = A cos(θ + π), cos(-θ) = cos(θ).
    if (p[0] < 0) {
        p[0] = -p[0];
        p[3] += std::numbers::pi;
    }
    if (p[2] < 0) {
        p[2] = -p[2];
        p[3] = -p[3];
    }
    // Wraps φ to within π of zero; for example, 4 becomes 4 - 2π ≈ -2.28.
    p[3] = std::remainder(p[3], 2 * std::numbers::pi);

    Eigen::VectorXd r(residuals.values());
    Eigen::MatrixXd jacobian(residuals.values(), 4);
    // Computed again at the normalized p, since flipping the signs of A and ω flips Jacobian
    // columns even though the residuals stay the same.
    residuals(p, r);
    residuals.df(p, jacobian);
    const double sum_of_squares = r.squaredNorm();
    const auto errors = standard_errors<4>(jacobian, sum_of_squares);
    if (!errors) return std::nullopt;

    SinusoidFit fit;
    fit.amplitude = {p[0], (*errors)[0]};
    fit.decay = {p[1], (*errors)[1]};
    fit.omega = {p[2], (*errors)[2]};
    fit.phase = {p[3], (*errors)[3]};
    fit.residual_rms = std::sqrt(sum_of_squares / double(t.size()));
    fit.samples = t.size();
    using namespace Eigen::LevenbergMarquardtSpace;
    // Every other status counts as converged, including the ...TooSmall tolerance statuses.
    fit.converged = status != TooManyFunctionEvaluation && status != ImproperInputParameters &&
                    status != UserAsked;
    return fit;
}

std::optional<LineFit> fit_line(std::span<const double> x, std::span<const double> y) {
    if (x.size() != y.size() || x.size() < 3) return std::nullopt;
    const Index n = Index(x.size());
    // Rows (1, x): column 0 carries the intercept and column 1 the slope.
    Eigen::MatrixXd design(n, 2);
    Eigen::VectorXd values(n);
    for (Index i = 0; i < n; ++i) {
        design(i, 0) = 1;
        design(i, 1) = x[std::size_t(i)];
        values[i] = y[std::size_t(i)];
    }
    const Eigen::ColPivHouseholderQR<Eigen::MatrixXd> qr(design);
    // Rank below 2 means every x is the same, so the two columns are parallel and no single line
    // fits.
    if (qr.rank() < 2) return std::nullopt;
    const Eigen::Vector2d ab = qr.solve(values);
    // The model is linear, so the design matrix itself serves as the Jacobian for the errors.
    const auto errors = standard_errors<2>(design, (design * ab - values).squaredNorm());
    if (!errors) return std::nullopt;
    return LineFit{{ab[0], (*errors)[0]}, {ab[1], (*errors)[1]}, x.size()};
}

} // namespace vibrano
