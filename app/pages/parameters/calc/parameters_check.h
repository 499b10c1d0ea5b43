#pragma once

#include "app/document/project_data.h"
#include "app/document/value_bounds.h"

#include <QString>

#include <array>

// The parameters page's check of its boxes: each box against its field's range, and the rule that
// joins three of them, the printing step and the largest time step within the end of the
// calculation. The page greys its OK with it, the user's saved defaults are read with it and the
// solver-input writer refuses its file with it, in the same words.

namespace fyrel::pages::parameters {

using Boxes = std::array<QString, document::parameter::kCount>;

// The boxes the check tests, in its order; the heat of combustion lies on the fire page.
inline constexpr std::size_t kTestedBoxes[] = {
    document::parameter::kInitialTemperature, document::parameter::kInitialPressure,
    document::parameter::kClosedRadiation,    document::parameter::kOpeningTemperature,
    document::parameter::kHotConvection,      document::parameter::kColdConvection,
    document::parameter::kEndOfCalculation,   document::parameter::kPrintingStep,
    document::parameter::kMaximumTimeStep,    document::parameter::kHeatOfCombustion,
    document::parameter::kBernoulli,          document::parameter::kGammaMfi};

// The box's name as its page shows it: "End of Calculation".
QString BoxCaption(std::size_t index);
// Whether the box's text stands in its field's range; keeps the refusal otherwise.
bool CheckBox(std::size_t index, const QString& text, document::FieldCheck& check);
// The printing step and the largest time step must not pass the end of the calculation, and the
// largest step must reach the end within the zone model's steps; looked at once the three read as
// numbers.
void CheckTimeSteps(const Boxes& boxes, document::FieldCheck& check);
// Every tested box, then the time steps.
void CheckBoxes(const Boxes& boxes, document::FieldCheck& check);

} // namespace fyrel::pages::parameters
