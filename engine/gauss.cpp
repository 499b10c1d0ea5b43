#include "engine/gauss.h"

#include <array>
#include <cstddef>
#include <iomanip>
#include <iostream>

namespace fyrel::engine {

namespace {

// One rule: its points in the order they are handed out, and their weights. Points and weights
// are given to 15 significant digits, as the flow integrals have always used them.
struct Rule {
    int order;
    std::array<double, 10> points;
    std::array<double, 10> weights;
};

// The two-point rule hands out +1/sqrt(3) first; every other rule ascends.
constexpr std::array<Rule, 7> kRules{{
    {1, {0.0}, {2.0}},
    {2, {0.577350269189626, -0.577350269189626}, {1.0, 1.0}},
    {3, {-0.774596669241483, 0.0, 0.774596669241483}, {5.0 / 9.0, 8.0 / 9.0, 5.0 / 9.0}},
    {4,
     {-0.861136311594053, -0.339981043584856, 0.339981043584856, 0.861136311594053},
     {0.347854845137454, 0.652145154862546, 0.652145154862546, 0.347854845137454}},
    {5,
     {-0.906179845938664, -0.538469310105683, 0.0, 0.538469310105683, 0.906179845938664},
     {0.236926885056189, 0.478628670499366, 0.568888888888889, 0.478628670499366, 0.236926885056189}},
    {6,
     {-0.932469514203152, -0.661209386466265, -0.238619186083197, 0.238619186083197, 0.661209386466265,
      0.932469514203152},
     {0.171324492379170, 0.360761573048139, 0.467913934572691, 0.467913934572691, 0.360761573048139,
      0.171324492379170}},
    {10,
     {-0.973906528517172, -0.865063366688985, -0.679409568299024, -0.433395394129247, -0.148874338981631,
      0.148874338981631, 0.433395394129247, 0.679409568299024, 0.865063366688985, 0.973906528517172},
     {0.066671344308688, 0.149451349150581, 0.219086362515982, 0.269266719309996, 0.295524224714753, 0.295524224714753,
      0.269266719309996, 0.219086362515982, 0.149451349150581, 0.066671344308688}},
}};

} // namespace

void GAUSS(int N, std::span<double> X, std::span<double> W, int& IERR)
{
    for (const Rule& rule : kRules) {
        if (rule.order != N)
            continue;
        const auto count = static_cast<std::size_t>(N);
        for (std::size_t i = 0; i < count; ++i) {
            X[i] = rule.points[i];
            W[i] = rule.weights[i];
        }
        return;
    }
    IERR = 1;
    std::cerr << "ERREUR DE PROGRAMMATION Nb DE Pts DE GAUSS : " << std::setw(3) << N << '\n'
              << " SUPERIEUR A 6 ." << '\n';
}

} // namespace fyrel::engine
