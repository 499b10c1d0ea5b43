#pragma once

// Reduction factors of carbon steel at elevated temperature, relative to 20 °C, interpolated
// linearly between the tabulated temperatures 100 °C apart.

namespace fyrel::steel {

// ky,theta: effective yield strength. 1 up to 400 °C, 0 above 1200 °C.
float ReductionYield(float theta);

// kE,theta: slope of the linear elastic range. 1 up to 100 °C, 0 above 1200 °C.
float ReductionElastic(float theta);

} // namespace fyrel::steel
