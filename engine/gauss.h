#pragma once

#include <span>

namespace fyrel::engine {

// Gauss-Legendre points and weights on [-1, 1] for the orders 1 to 6 and 10. Writes the N points
// into X and the N weights into W (both must hold at least N values). For any other order X and W
// are left as they are, IERR is set to 1 and two diagnostic lines go to standard error; the call
// still returns normally, since no caller of the engine asks for another order.
void GAUSS(int N, std::span<double> X, std::span<double> W, int& IERR);

} // namespace fyrel::engine
