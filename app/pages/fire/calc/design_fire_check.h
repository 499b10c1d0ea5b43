#pragma once

#include "app/document/value_bounds.h"
#include "app/pages/fire/calc/design_fire_curve.h"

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

// The design fire's fields as the page shows them, and the factor of its active measures.
struct DesignFireFields {
    std::array<QString, 5> row; // the occupancy row, as above
    QString fireArea;           // Max Fire Area, m²
    QString riskArea;           // Fire Risk Area, m², which gives δq1
    QString heatOfCombustion;   // MJ/kg
    QString efficiency;
    float deltaN = 1.0F;
};
// The curve's inputs: a field missing or not a valid number in the user's locale reads as 0.
DesignFireInput DesignFireInputOf(const DesignFireFields& fields);
// The curve the run takes must exist: a design fire that lasts less than 1 s or longer than the
// run log can count, or that releases no heat, is refused with the curve's own words.
void CheckDesignFireCurve(const DesignFireFields& fields, document::FieldCheck& check);

} // namespace fyrel::pages::fire
