#pragma once

#include "app/document/value_bounds.h"

#include <QString>

#include <array>

// The check of the design fire's row of the occupancy grid, which the fire page greys its OK with
// and the solver-input writer refuses its file with, in the same words.

namespace fyrel::pages::fire {

// The occupancy that frees the row's values for typing.
inline constexpr const char* kUserDefinedOccupancy = "User Defined";

// The row as shown: occupancy, fire growth rate (one of the four rates, or a time in s for a
// user-defined occupancy), RHRf (kW/m²), fire load qf,k (MJ/m²), danger of fire activation.
void CheckDesignFireRow(const std::array<QString, 5>& row, document::FieldCheck& check);

} // namespace fyrel::pages::fire
