#pragma once

// What the Max Fire Area does to a user fire whose areas the fire page derives ("Fire Area"
// unchecked): each point's area is the Max Fire Area times its share of the largest heat release, so
// a Max Fire Area left at the whole floor spreads the fire over it. Measured when the reference is
// printed, in a hall whose fire grows to a steady heat release.

#include <QMap>
#include <QString>

#include <string>
#include <vector>

#include "doc/fixture_runs.h"

namespace fyrel::doc {

inline constexpr const char* kHall = "reference/hall_user_fire";

// Adds the marks "n:userfire...."; every claim of the text that no longer holds is added to `broken`.
void MeasureUserFireArea(Runs& runs, QMap<QString, QString>& marks, std::vector<std::string>& broken);

} // namespace fyrel::doc
