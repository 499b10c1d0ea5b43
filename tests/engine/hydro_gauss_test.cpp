// Gauss-Legendre points and weights of the height integration.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

#include "engine/gauss.h"

namespace fyrel::engine::test {
namespace {

TEST(Gauss, SupportedOrdersIntegratePolynomialsExactly)
{
    for (const int n : {1, 2, 3, 4, 5, 6, 10}) {
        SCOPED_TRACE("N = " + std::to_string(n));
        std::array<double, 10> x{};
        std::array<double, 10> w{};
        int ierr = 5; // left as it is for a supported order
        GAUSS(n, x, w, ierr);
        EXPECT_EQ(ierr, 5);
        // A rule of n points is exact up to degree 2n - 1; the tables carry 15 significant
        // digits.
        for (int k = 0; k <= 2 * n - 1; ++k) {
            // pow(0, 0) is 1, so the middle point of an odd rule still counts its weight at degree
            // 0.
            double sum = 0.0;
            for (int i = 0; i < n; ++i)
                sum += w[static_cast<std::size_t>(i)] * std::pow(x[static_cast<std::size_t>(i)], k);
            // The integral of x^k from -1 to 1: 2 / 3 for k = 2, and 0 for odd k, where the two
            // halves cancel.
            const double exact = k % 2 == 0 ? 2.0 / (k + 1) : 0.0;
            EXPECT_NEAR(sum, exact, 1e-14) << "degree " << k;
        }
        for (int i = 1; i < n; ++i) {
            const bool ascending = x[static_cast<std::size_t>(i - 1)] < x[static_cast<std::size_t>(i)];
            // The two-point rule lists its positive point first, so there the order must be
            // descending. Code that pairs points by index relies on this.
            EXPECT_EQ(ascending, n != 2) << "point " << i;
        }
    }
}

TEST(Gauss, TwoAndThreePointRulesHaveTheirClosedForms)
{
    std::array<double, 10> x{};
    std::array<double, 10> w{};
    int ierr = 0;
    GAUSS(2, x, w, ierr);
    EXPECT_NEAR(x[0], 1.0 / std::sqrt(3.0), 1e-15);
    EXPECT_NEAR(x[1], -1.0 / std::sqrt(3.0), 1e-15);
    GAUSS(3, x, w, ierr);
    EXPECT_EQ(w[0], 5.0 / 9.0);
    EXPECT_EQ(w[1], 8.0 / 9.0);
    EXPECT_EQ(w[2], 5.0 / 9.0);
    EXPECT_EQ(x[1], 0.0);
}

TEST(Gauss, UnsupportedOrderLeavesPointsAndReportsIt)
{
    for (const int n : {0, 7, 8, 9, 11}) {
        SCOPED_TRACE("N = " + std::to_string(n));
        // Twelve places, so that a write for order 11 would still land inside the arrays and show
        // as a lost fill value.
        std::array<double, 12> x{};
        std::array<double, 12> w{};
        x.fill(-7.0);
        w.fill(-9.0);
        int ierr = 0;
        // The report goes to stderr, so the capture must start before the call; fetching the text
        // ends it.
        testing::internal::CaptureStderr();
        GAUSS(n, x, w, ierr);
        const std::string message = testing::internal::GetCapturedStderr();
        EXPECT_EQ(ierr, 1);
        for (std::size_t i = 0; i < x.size(); ++i) {
            EXPECT_EQ(x[i], -7.0);
            EXPECT_EQ(w[i], -9.0);
        }
        std::string number = std::to_string(n);
        // The order is right-aligned in three characters, "  7" or " 11". The subtraction is
        // unsigned, so an order of more than three digits would wrap.
        number.insert(0, 3 - number.size(), ' ');
        EXPECT_EQ(message, "ERREUR DE PROGRAMMATION Nb DE Pts DE GAUSS : " + number + "\n SUPERIEUR A 6 .\n");
    }
}

} // namespace
} // namespace fyrel::engine::test
