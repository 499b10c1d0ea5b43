#pragma once

// What the technical reference advises for the known low rise of the hot zone, measured when the
// reference is printed: the factor on the rise that the compared measurements call for, with their
// rounding, by how long the fires burnt and under each input the comparison assumes; the sizes of
// the model's fixed choices that a run can be made without (the radiative share, the flows'
// enthalpy, the wall nodes that the interface leaves in place); and how far the switch to one zone
// and an opening law move when their thresholds are lowered by the largest factor.

#include <QMap>
#include <QString>

#include <array>
#include <string>
#include <vector>

#include "doc/fixture_runs.h"

namespace fyrel::doc {

// Adds the marks "n:advice....", "n:radiative....", "n:enthalpy....", "n:nodes...." and
// "rows:durations", "rows:assumed", "rows:fixed"; every claim of
// the text that no longer holds is added to `broken`.
void MeasureHotZoneAdvice(Runs& runs, const std::array<Outcome, kExperiments.size()>& asSet, const Outcome& office,
                          QMap<QString, QString>& marks, std::vector<std::string>& broken);

} // namespace fyrel::doc
