#pragma once

#include "app/document/project_data.h"
#include "app/pages/fire/calc/design_fire_check.h"
#include "app/pages/fire/calc/design_fire_curve.h"

#include <array>

// The inputs of the design fire as the fire page reads them from its fields, so that the curve
// can be computed for the document as it stands (the solver input does so before every run,
// rather than trusting key values computed before a later change of the fire area).

namespace fyrel::run {

// The occupancy whose growth-rate cell holds t_alpha in seconds rather than a growth-rate word.
inline const QString kUserDefinedOccupancy = QString::fromLatin1(pages::fire::kUserDefinedOccupancy);

// Every input that is missing or not a valid number in the user's locale reads as 0, as on the
// fire page. `deltaFactors` are the twelve partial factors of the definition data (section
// "Delta", in file order); δq1 follows from the fire risk area, δn from the ticked measures.
pages::fire::DesignFireFields DesignFireFieldsOf(const document::ProjectData& project,
                                                 const std::array<float, 12>& deltaFactors);
pages::fire::DesignFireInput DesignFireInputOf(const document::ProjectData& project,
                                               const std::array<float, 12>& deltaFactors);

} // namespace fyrel::run
