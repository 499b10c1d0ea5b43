#pragma once

#include "app/document/project_data.h"
#include "app/pages/fire/calc/user_fire_table.h"

#include <QString>

// The derived columns of a user fire from the values the document holds, so that a project read
// from a file shows, checks, runs and prints what its heat of combustion, efficiency and Max Fire
// Area give, not the derived cells another program or an older state stored beside them.

namespace fyrel::pages::fire {

// The factors of the derivation from the texts of the Max Fire Area, the heat of combustion and the
// combustion efficiency factor as typed in the user's locale; a text that is no number counts as 0.
UserFireFactors UserFireFactorsOf(const QString& fireArea, const QString& heatOfCombustion, const QString& efficiency);

// Derives the document's user fire table anew (its committed table and point count), as the fire
// page does on every edit. A design fire, or a table beyond 5000 points, is left as it is.
UserFireRecompute RecomputeUserFireOf(document::ProjectData& project);

} // namespace fyrel::pages::fire
