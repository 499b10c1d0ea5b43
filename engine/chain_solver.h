#pragma once

// The Newton systems of the zone model, solved by their structure. The Jacobian of the state is
// mostly empty: the gas values depend on one another and on the inside surface of every boundary,
// while each boundary's conduction nodes depend only on their neighbours in the boundary and, at
// the surface, on the gas. Eliminating every boundary's nodes by its tridiagonal system leaves a
// small dense system of the gas values, so that a solve costs a few times the state's length
// instead of its cube.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/node_range.h"

typedef struct _generic_SUNMatrix* SUNMatrix;
typedef struct _generic_SUNLinearSolver* SUNLinearSolver;
typedef struct _SUNContext* SUNContext;

namespace fyrel::engine {

// Which values of the state a derivative may depend on: the first `coupled` values depend on every
// value, and every value depends on them; a chain's values depend on their neighbours in the chain,
// and the coupled values on a chain's first value only. Chains lie one after the other behind the
// coupled values and fill the rest of the state. No chains: one dense system.
struct Coupling {
    std::size_t coupled = 0;
    std::vector<NodeRange> chains;
};

// Keeps matrices of the coupling's pattern (the Jacobian J and the integrator's I - gamma J), and
// factors and solves M x = b for them.
class ChainSolver {
public:
    explicit ChainSolver(Coupling coupling);

    // A matrix of the pattern as the integrator takes it, all 0; this object must outlive it.
    SUNMatrix MakeMatrix(SUNContext context) const;
    // The entry of M at (row, column), which must lie within the pattern.
    static double& Entry(SUNMatrix M, std::size_t row, std::size_t column);

    // Factors M; false when a pivot is zero (the integrator then tries a smaller step).
    bool Factor(SUNMatrix M);
    // x := M^-1 b; x and b may be the same array.
    void Solve(const double* b, double* x);

    // The solver as the integrator takes it; this object must outlive it.
    SUNLinearSolver Make(SUNContext context);

    // A column of the Jacobian and the rows where it may hold a value: [from, to), and the coupled
    // rows as well where `coupledRows` is set.
    struct Column {
        std::size_t index = 0;
        std::size_t from = 0;
        std::size_t to = 0;
        bool coupledRows = false;
    };
    // Columns that share no row, so that one difference quotient gives them all: each coupled
    // column alone, each chain's first column alone, and the others by their place in their chain.
    const std::vector<std::vector<Column>>& Groups() const { return groups_; }
    std::size_t Coupled() const { return coupling_.coupled; }

private:
    // Where the entry at (row, column) of the pattern is kept in a matrix's values.
    std::size_t Slot(std::size_t row, std::size_t column) const;

    // Thomas's elimination of the chains' tridiagonal systems: rhs (the nodes of every chain) is
    // replaced by the solution.
    void SolveChains(double* rhs) const;

    Coupling coupling_;
    std::vector<std::vector<Column>> groups_;
    std::size_t size_ = 0;
    std::size_t nodes_ = 0;
    std::vector<std::size_t> chainOfNode_; // index of each node's chain
    std::size_t slots_ = 0;                // values a matrix keeps
    // Per node (from coupling_.coupled on): the sub-diagonal, the factored super-diagonal and the
    // reciprocal pivot of its chain's system.
    std::vector<double> lower_, upper_, pivot_;
    std::vector<double> gasByNode_; // M's coupled rows at the node columns (chains' first only), row after row
    std::vector<double> nodeByGas_; // chains' systems solved for M's coupled columns, column after column
    std::vector<double> schur_;     // the coupled values' system with the chains eliminated, by columns
    std::vector<double*> schurColumns_;
    std::vector<std::int64_t> pivots_; // row exchanges of its factorisation
    std::vector<double> work_;
};

} // namespace fyrel::engine
