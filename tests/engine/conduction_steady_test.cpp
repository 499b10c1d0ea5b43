/*
 * Runs the wall conduction model to its steady state and compares the node temperatures with an
 * independently computed straight-line profile. The rates from PARTMOD are integrated by implicit
 * time steps, each solved with Newton iterations and a small dense linear solver. The reference
 * comes from nested bisections: an outer one searches for the flux, and inner ones turn a trial
 * flux into the two surface temperatures.
 */
#include "engine/boundaries.h"

#include "engine/gas_properties.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace fyrel::engine::test {
namespace {

using Rates = std::function<void(const std::vector<double>&, std::vector<double>&)>;

// Solves A x = b in place by Gaussian elimination with partial pivoting.
std::vector<double> Solve(std::vector<std::vector<double>> a, std::vector<double> b)
{
    // Both arguments are taken by value, so elimination works on copies and the caller's Jacobian
    // and residual stay intact.
    const std::size_t n = b.size();
    for (std::size_t k = 0; k < n; ++k) {
        std::size_t pivot = k;
        for (std::size_t i = k + 1; i < n; ++i) {
            if (std::abs(a[i][k]) > std::abs(a[pivot][k])) {
                pivot = i;
            }
        }
        std::swap(a[k], a[pivot]);
        // The right-hand side has to swap along with the matrix rows, or each equation would lose
        // its own constant.
        std::swap(b[k], b[pivot]);
        for (std::size_t i = k + 1; i < n; ++i) {
            const double f = a[i][k] / a[k][k];
            // Columns left of k are already zero in both rows, so the update can start at k.
            for (std::size_t j = k; j < n; ++j) {
                a[i][j] -= f * a[k][j];
            }
            b[i] -= f * b[k];
        }
    }
    std::vector<double> x(n);
    // Back substitution runs from the last unknown up. The decrement sits in the condition because
    // the index is unsigned and could never test below zero.
    for (std::size_t i = n; i-- > 0;) {
        double s = b[i];
        for (std::size_t j = i + 1; j < n; ++j) {
            s -= a[i][j] * x[j];
        }
        x[i] = s / a[i][i];
    }
    return x;
}

// One backward Euler step y := y + dt f(y_new), Newton iterations on a difference-quotient
// Jacobian. Stable for any step, and its fixed point is the steady state f(y) = 0.
void BackwardEulerStep(const Rates& f, std::vector<double>& y, double dt)
{
    const std::size_t n = y.size();
    // The old state stays fixed through all Newton iterations, since every residual is measured
    // from the start of the step.
    const std::vector<double> start = y;
    std::vector<double> fy(n);
    std::vector<double> fp(n);
    for (int iteration = 0; iteration < 50; ++iteration) {
        f(y, fy);
        std::vector<double> residual(n);
        for (std::size_t i = 0; i < n; ++i) {
            // This is the negated residual, so the solution of the linear system is the correction
            // to add to y.
            residual[i] = -(y[i] - start[i] - dt * fy[i]);
        }
        std::vector<std::vector<double>> jacobian(n, std::vector<double>(n));
        for (std::size_t j = 0; j < n; ++j) {
            std::vector<double> shifted = y;
            // The shift scales with the value, about 3e-4 K at 300 K, and the floor of 1.0 keeps
            // it from vanishing near zero.
            const double h = 1e-6 * std::max(1.0, std::abs(y[j]));
            shifted[j] += h;
            f(shifted, fp);
            for (std::size_t i = 0; i < n; ++i) {
                // Shifting node j fills column j with the derivative of y - start - dt f(y): the
                // identity minus dt times the slope of f.
                jacobian[i][j] = (i == j ? 1.0 : 0.0) - dt * (fp[i] - fy[i]) / h;
            }
        }
        const std::vector<double> delta = Solve(jacobian, residual);
        double largest = 0.0;
        for (std::size_t i = 0; i < n; ++i) {
            y[i] += delta[i];
            largest = std::max(largest, std::abs(delta[i]));
        }
        if (largest < 1e-9) {
            return;
        }
    }
    // FAIL returns from this helper only, so the caller's time loop carries on with the last
    // iterate and the test is marked as failed.
    FAIL() << "Newton iteration did not converge at dt = " << dt;
}

// Root of a monotone function on [low, high] by bisection.
double Bisect(const std::function<double(double)>& g, double low, double high)
{
    // Comparing the ends lets the same loop serve rising and falling functions.
    const bool rising = g(high) > g(low);
    // A fixed 200 halvings exhaust double precision, so no tolerance is needed. Without a sign
    // change the result settles at one end of the range, which the outer flux search relies on.
    for (int i = 0; i < 200; ++i) {
        const double mid = 0.5 * (low + high);
        if ((g(mid) > 0.0) == rising) {
            high = mid;
        } else {
            low = mid;
        }
    }
    return 0.5 * (low + high);
}

// Net flux in W/m2 from hot to cold by radiation plus convection; it turns negative if the second
// temperature is the higher.
double Exchange(double emissivity, double convection, double hot, double cold)
{
    return emissivity * kStefanBoltzmann * (std::pow(hot, 4) - std::pow(cold, 4)) + convection * (hot - cold);
}

struct Surfaces {
    std::string name;
    double insideEmissivity;
    double insideConvection;
    double outsideEmissivity;
    double outsideConvection;
};

TEST(ConductionSteady, SingleLayerWallReachesTheLinearProfileOfItsSurfaceCoefficients)
{
    constexpr double kGas = 800.0;     // K, held fixed
    constexpr double kAmbient = 300.0; // K
    constexpr double kThickness = 0.2; // m, in 5 elements
    constexpr double kConductivity = 1.6;
    const std::vector<Surfaces> rows = {
        {"convection only", 0.0, 25.0, 0.0, 9.0},
        {"convection and radiation", 0.8, 25.0, 0.7, 9.0},
    };
    for (const Surfaces& row : rows) {
        ModelInput model;
        model.Tini = kAmbient;
        model.materials = {{2300.0, kConductivity, 1000.0, row.insideEmissivity, row.outsideEmissivity,
                            row.insideConvection, row.outsideConvection}};
        // Five elements of 0.04 m give six nodes, with the first on the gas side and the last on
        // the ambient side.
        const std::vector<Element> elements(5, Element{kThickness / 5.0, 1});
        const ConductionPart wall(elements, model.materials);

        const Rates rates = [&](const std::vector<double>& T, std::vector<double>& dT) {
            PARTMOD(model, wall, T, dT, kGas, 0.0, true);
        };
        std::vector<double> T(wall.NodeCount(), kAmbient);
        double dt = 1.0;
        for (double t = 0.0; t < 2.0e6; t += dt) { // about 35 conduction time constants
            BackwardEulerStep(rates, T, dt);
            // Steps grow by half each time up to 1e5 s. Accuracy on the way does not matter,
            // because only the final state is compared.
            dt = std::min(1.5 * dt, 1.0e5);
        }

        // Steady state: the same flux q crosses the inside surface, the wall and the outside
        // surface; each surface temperature follows from q through its own coefficients.
        const auto inside = [&](double q) {
            const auto gained = [&](double surface) {
                return Exchange(row.insideEmissivity, row.insideConvection, kGas, surface) - q;
            };
            return Bisect(gained, kAmbient, kGas);
        };
        const auto outside = [&](double q) {
            // A trial flux above what the outside can lose at 800 K, 4500 W/m2 with convection
            // only, has no root here and yields 800 K. That still leaves the mismatch negative, so
            // the flux search moves the right way.
            const auto lost = [&](double surface) {
                return Exchange(row.outsideEmissivity, row.outsideConvection, surface, kAmbient) - q;
            };
            return Bisect(lost, kAmbient, kGas);
        };
        const auto mismatch = [&](double flux) {
            return inside(flux) - outside(flux) - flux * kThickness / kConductivity;
        };
        const double most = Exchange(row.insideEmissivity, row.insideConvection, kGas, kAmbient);
        // The mismatch falls with the flux. With convection only it is 800 - 300 = 500 K at zero
        // flux and 300 - 800 - 12500 x 0.125 = -2062.5 K at the largest, so a root lies between.
        const double q = Bisect(mismatch, 0.0, most);
        const double t1 = inside(q);
        const double tn = outside(q);
        // Without radiation the three resistances simply add up: 0.04 + 0.125 + 0.111 = 0.276 m2
        // K/W, so q is about 1811 W/m2. This checks the bisection itself; the 25 and 9 must match
        // the coefficients of that row.
        if (row.insideEmissivity == 0.0) {
            const double resistance = 1.0 / 25.0 + kThickness / kConductivity + 1.0 / 9.0;
            ASSERT_NEAR(q, (kGas - kAmbient) / resistance, 1e-6) << row.name;
        }
        for (std::size_t i = 0; i < T.size(); ++i) {
            const double expected = t1 + (tn - t1) * static_cast<double>(i) / (static_cast<double>(T.size()) - 1.0);
            // The tolerance is 1 % of the rise above ambient, about 4.3 K at an inside surface
            // near 728 K.
            EXPECT_NEAR(T[i], expected, 0.01 * (expected - kAmbient)) << row.name << ", node " << i;
        }
    }
}

} // namespace
} // namespace fyrel::engine::test
