#include "engine/chain_solver.h"

#include <algorithm>
#include <type_traits>
#include <utility>

#include <sundials/sundials_dense.h>
#include <sundials/sundials_linearsolver.h>
#include <sundials/sundials_nvector.h>
#include <sundials/sundials_matrix.h>

namespace fyrel::engine {

static_assert(std::is_same_v<sunindextype, std::int64_t>, "row exchanges are kept as the integrator's indexes");

namespace {

ChainSolver& Of(SUNLinearSolver solver)
{
    return *static_cast<ChainSolver*>(solver->content);
}

// What a matrix of the pattern holds: its shape and the values of its pattern, in the order of the
// shape's slots: the coupled block by rows, the coupled rows at each chain's first column, the
// chains' rows at the coupled columns, then each node's sub-diagonal, diagonal and super-diagonal.
struct Stored {
    const ChainSolver* shape = nullptr;
    std::vector<double> values;
};

Stored& Content(SUNMatrix M)
{
    return *static_cast<Stored*>(M->content);
}

} // namespace

ChainSolver::ChainSolver(Coupling coupling) : coupling_(std::move(coupling))
{
    for (std::size_t c = 0; c < coupling_.chains.size(); ++c) {
        nodes_ += coupling_.chains[c].count;
        chainOfNode_.insert(chainOfNode_.end(), coupling_.chains[c].count, c);
    }
    size_ = coupling_.coupled + nodes_;
    slots_ = coupling_.coupled * (coupling_.coupled + coupling_.chains.size() + nodes_) + 3 * nodes_;
    const std::size_t n = coupling_.coupled;
    lower_.resize(nodes_);
    upper_.resize(nodes_);
    pivot_.resize(nodes_);
    gasByNode_.resize(n * nodes_);
    nodeByGas_.resize(nodes_ * n);
    schur_.resize(n * n);
    for (std::size_t j = 0; j < n; ++j) {
        schurColumns_.push_back(schur_.data() + j * n);
    }
    pivots_.resize(n);
    work_.resize(size_);

    for (std::size_t j = 0; j < n; ++j) {
        groups_.push_back({{j, 0, size_, false}});
    }
    // A conduction node's rate depends on its two neighbours: nodes three apart share no row.
    constexpr std::size_t kApart = 3;
    std::vector<Column> byPlace[kApart];
    for (const NodeRange& chain : coupling_.chains) {
        const std::size_t end = chain.first + chain.count;
        for (std::size_t k = 0; k < chain.count; ++k) {
            const std::size_t j = chain.first + k;
            const Column column{j, k > 0 ? j - 1 : j, std::min(j + 2, end), k == 0};
            if (k == 0) {
                groups_.push_back({column});
            } else {
                byPlace[k % kApart].push_back(column);
            }
        }
    }
    for (std::vector<Column>& group : byPlace) {
        if (!group.empty()) {
            groups_.push_back(std::move(group));
        }
    }
}

std::size_t ChainSolver::Slot(std::size_t row, std::size_t column) const
{
    const std::size_t n = coupling_.coupled;
    const std::size_t chains = coupling_.chains.size();
    if (row < n && column < n) {
        return row * n + column;
    }
    if (row < n) {
        return n * n + row * chains + chainOfNode_[column - n];
    }
    if (column < n) {
        return n * (n + chains) + (row - n) * n + column;
    }
    return n * (n + chains + nodes_) + 3 * (row - n) + (column + 1 - row);
}

SUNMatrix ChainSolver::MakeMatrix(SUNContext context) const
{
    SUNMatrix M = SUNMatNewEmpty(context);
    if (M == nullptr) {
        return nullptr;
    }
    M->content = new Stored{this, std::vector<double>(slots_, 0.0)};
    M->ops->getid = [](SUNMatrix) { return SUNMATRIX_CUSTOM; };
    M->ops->clone = [](SUNMatrix A) {
        const Stored& stored = Content(A);
        return stored.shape->MakeMatrix(A->sunctx);
    };
    M->ops->destroy = [](SUNMatrix A) {
        delete &Content(A);
        A->content = nullptr;
        SUNMatFreeEmpty(A);
    };
    M->ops->zero = [](SUNMatrix A) {
        std::vector<double>& values = Content(A).values;
        std::fill(values.begin(), values.end(), 0.0);
        return 0;
    };
    M->ops->copy = [](SUNMatrix A, SUNMatrix B) {
        Content(B).values = Content(A).values;
        return 0;
    };
    // A := c A + I
    M->ops->scaleaddi = [](double c, SUNMatrix A) {
        Stored& stored = Content(A);
        for (double& value : stored.values) {
            value *= c;
        }
        for (std::size_t i = 0; i < stored.shape->size_; ++i) {
            stored.values[stored.shape->Slot(i, i)] += 1.0;
        }
        return 0;
    };
    return M;
}

double& ChainSolver::Entry(SUNMatrix M, std::size_t row, std::size_t column)
{
    Stored& stored = Content(M);
    return stored.values[stored.shape->Slot(row, column)];
}

bool ChainSolver::Factor(SUNMatrix M)
{
    const std::size_t n = coupling_.coupled;
    const auto at = [M](std::size_t row, std::size_t column) { return Entry(M, row, column); };
    for (const NodeRange& chain : coupling_.chains) {
        for (std::size_t k = 0; k < chain.count; ++k) {
            const std::size_t i = chain.first + k;
            const std::size_t node = i - n;
            lower_[node] = k > 0 ? at(i, i - 1) : 0.0;
            const double diagonal = at(i, i) - (k > 0 ? lower_[node] * upper_[node - 1] : 0.0);
            if (diagonal == 0.0) {
                return false;
            }
            pivot_[node] = 1.0 / diagonal;
            upper_[node] = k + 1 < chain.count ? at(i, i + 1) * pivot_[node] : 0.0;
        }
    }
    // The coupled values depend on a chain's first value only.
    for (std::size_t row = 0; row < n; ++row) {
        for (const NodeRange& chain : coupling_.chains) {
            gasByNode_[row * nodes_ + (chain.first - n)] = at(row, chain.first);
        }
    }
    for (std::size_t column = 0; column < n; ++column) {
        double* solved = nodeByGas_.data() + column * nodes_;
        for (std::size_t node = 0; node < nodes_; ++node) {
            solved[node] = at(n + node, column);
        }
        SolveChains(solved);
        for (std::size_t row = 0; row < n; ++row) {
            double s = at(row, column);
            const double* gas = gasByNode_.data() + row * nodes_;
            for (const NodeRange& chain : coupling_.chains) {
                s -= gas[chain.first - n] * solved[chain.first - n];
            }
            schur_[column * n + row] = s;
        }
    }
    return n == 0
           || SUNDlsMat_denseGETRF(schurColumns_.data(), static_cast<sunindextype>(n), static_cast<sunindextype>(n),
                                   pivots_.data())
                  == 0;
}

void ChainSolver::SolveChains(double* rhs) const
{
    for (const NodeRange& chain : coupling_.chains) {
        double* x = rhs + (chain.first - coupling_.coupled);
        const std::size_t first = chain.first - coupling_.coupled;
        for (std::size_t k = 0; k < chain.count; ++k) {
            const double previous = k > 0 ? x[k - 1] : 0.0;
            x[k] = (x[k] - lower_[first + k] * previous) * pivot_[first + k];
        }
        for (std::size_t k = chain.count; k-- > 1;) {
            x[k - 1] -= upper_[first + k - 1] * x[k];
        }
    }
}

void ChainSolver::Solve(const double* b, double* x)
{
    const std::size_t n = coupling_.coupled;
    std::copy(b, b + size_, work_.begin());
    double* gas = work_.data();
    double* nodes = work_.data() + n;
    SolveChains(nodes);
    for (std::size_t row = 0; row < n; ++row) {
        const double* coupling = gasByNode_.data() + row * nodes_;
        for (const NodeRange& chain : coupling_.chains) {
            gas[row] -= coupling[chain.first - n] * nodes[chain.first - n];
        }
    }
    if (n > 0) {
        SUNDlsMat_denseGETRS(schurColumns_.data(), static_cast<sunindextype>(n), pivots_.data(), gas);
    }
    for (std::size_t column = 0; column < n; ++column) {
        const double* solved = nodeByGas_.data() + column * nodes_;
        for (std::size_t node = 0; node < nodes_; ++node) {
            nodes[node] -= solved[node] * gas[column];
        }
    }
    std::copy(work_.begin(), work_.end(), x);
}

SUNLinearSolver ChainSolver::Make(SUNContext context)
{
    SUNLinearSolver solver = SUNLinSolNewEmpty(context);
    if (solver == nullptr) {
        return nullptr;
    }
    solver->content = this;
    solver->ops->gettype = [](SUNLinearSolver) { return SUNLINEARSOLVER_DIRECT; };
    solver->ops->getid = [](SUNLinearSolver) { return SUNLINEARSOLVER_CUSTOM; };
    solver->ops->initialize = [](SUNLinearSolver) { return SUNLS_SUCCESS; };
    // A zero pivot is recoverable: the integrator retries with a smaller step.
    solver->ops->setup = [](SUNLinearSolver s, SUNMatrix M) {
        return Of(s).Factor(M) ? SUNLS_SUCCESS : SUNLS_LUFACT_FAIL;
    };
    solver->ops->solve = [](SUNLinearSolver s, SUNMatrix, N_Vector x, N_Vector b, realtype) {
        Of(s).Solve(N_VGetArrayPointer(b), N_VGetArrayPointer(x));
        return SUNLS_SUCCESS;
    };
    solver->ops->free = [](SUNLinearSolver s) {
        s->content = nullptr; // owned by the integrator
        SUNLinSolFreeEmpty(s);
        return SUNLS_SUCCESS;
    };
    return solver;
}

} // namespace fyrel::engine
