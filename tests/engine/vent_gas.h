#pragma once

// The compartment of the vent and radiation tests: 3 m high, ambient air at 293 K and 101325 Pa.

#include <cmath>

#include "engine/gasproperties.h"
#include "engine/zonegas.h"

namespace fyrel::engine::test {

inline constexpr double kTini = 293.0;
inline constexpr double kP0 = 101325.0;
inline constexpr double kHeight = 3.0;
// The outside air of the two-zone routines, one kelvin below the ambient temperature.
inline constexpr double kTout = kTini - 1.0;

inline ZoneGas Gas(double dp, double TU, double TL, double Zs) {
  return {kTini, kP0, kHeight, dp, TU, TL, Zs};
}

// Pressure at height z in an isothermal column at T that has Pbase at z = 0, worked out
// independently of the engine's helpers.
inline double Column(double Pbase, double T, double z) {
  return Pbase * std::exp(-kGravity * z / (kGasConstant * T));
}

// Integral of f over [a, b] by composite Simpson with n (even) intervals.
template <class F>
double Simpson(F f, double a, double b, int n = 20000) {
  const double h = (b - a) / n;
  double sum = f(a) + f(b);
  for (int i = 1; i < n; ++i) sum += f(a + i * h) * (i % 2 == 1 ? 4.0 : 2.0);
  return sum * h / 3.0;
}

}  // namespace fyrel::engine::test
