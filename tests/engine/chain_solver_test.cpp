#include "engine/chain_solver.h"

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include <sundials/sundials_context.h>
#include <sundials/sundials_matrix.h>

namespace fyrel::engine::test {
namespace {

// Two coupled values ahead of three chains, one of them a single node: the shape of a room's gas,
// a wall, an absent ceiling's one node and a floor.
const Coupling kCoupling{2, {{2, 5}, {7, 1}, {8, 4}}};
constexpr std::size_t kSize = 12;

const NodeRange* ChainOf(std::size_t value)
{
    for (const NodeRange& chain : kCoupling.chains) {
        if (value >= chain.first && value < chain.first + chain.count) {
            return &chain;
        }
    }
    return nullptr;
}

// Whether the derivative `row` may depend on the value `column`.
bool InPattern(std::size_t row, std::size_t column)
{
    const NodeRange* rowChain = ChainOf(row);
    const NodeRange* columnChain = ChainOf(column);
    if (rowChain == nullptr) {
        return columnChain == nullptr || column == columnChain->first; // the gas meets the surfaces
    }
    if (columnChain == nullptr) {
        return true; // every node may depend on the gas
    }
    return rowChain == columnChain && (row > column ? row - column : column - row) <= 1;
}

TEST(ChainSolver, SolvesTheSystemOfItsPattern)
{
    SUNContext context = nullptr;
    ASSERT_EQ(SUNContext_Create(nullptr, &context), 0);
    ChainSolver solver(kCoupling);
    SUNMatrix J = solver.MakeMatrix(context);
    // A Jacobian of conduction chains of both signs off the diagonal; the integrator's Newton
    // matrix I - gamma J is diagonally dominant.
    constexpr double kGamma = 0.1;
    std::vector<std::vector<double>> dense(kSize, std::vector<double>(kSize, 0.0));
    for (std::size_t i = 0; i < kSize; ++i) {
        for (std::size_t j = 0; j < kSize; ++j) {
            if (InPattern(i, j)) {
                const double value = i == j
                                         ? -60.0 - 3.0 * static_cast<double>(i)
                                         : std::sin(1.0 + 3.0 * static_cast<double>(i) + 7.0 * static_cast<double>(j));
                ChainSolver::Entry(J, i, j) = value;
                dense[i][j] = (i == j ? 1.0 : 0.0) - kGamma * value;
            }
        }
    }
    SUNMatrix M = SUNMatClone(J);
    ASSERT_EQ(SUNMatCopy(J, M), 0);
    ASSERT_EQ(SUNMatScaleAddI(-kGamma, M), 0);
    ASSERT_TRUE(solver.Factor(M));
    std::vector<double> b(kSize);
    for (std::size_t i = 0; i < kSize; ++i) {
        b[i] = std::cos(0.5 * static_cast<double>(i)) - 0.2;
    }
    std::vector<double> x(kSize);
    solver.Solve(b.data(), x.data());
    for (std::size_t i = 0; i < kSize; ++i) {
        double product = 0.0;
        for (std::size_t j = 0; j < kSize; ++j) {
            product += dense[i][j] * x[j];
        }
        EXPECT_NEAR(product, b[i], 1e-12) << "row " << i;
    }
    // In place, as the integrator may ask.
    solver.Solve(b.data(), b.data());
    EXPECT_EQ(b, x);

    // Difference quotients: every coupled column alone, every chain's first column alone, and the
    // rest of the chains in three groups whose columns share no row.
    const auto& groups = solver.Groups();
    EXPECT_EQ(groups.size(), 2U + 3U + 3U);
    for (const auto& group : groups) {
        std::vector<int> rows(kSize, 0);
        for (const ChainSolver::Column& column : group) {
            for (std::size_t i = 0; i < kSize; ++i) {
                const bool listed =
                    (i >= column.from && i < column.to) || (column.coupledRows && i < kCoupling.coupled);
                EXPECT_EQ(listed, InPattern(i, column.index)) << "row " << i << " of column " << column.index;
                rows[i] += listed ? 1 : 0;
            }
        }
        for (std::size_t i = 0; i < kSize; ++i) {
            EXPECT_LE(rows[i], 1) << "two columns of a group share row " << i;
        }
    }
    SUNMatDestroy(M);
    SUNMatDestroy(J);
    SUNContext_Free(&context);
}

} // namespace
} // namespace fyrel::engine::test
