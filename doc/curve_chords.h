#pragma once

// The numbers of the technical reference's departure "the first minute": the nominal fire curves
// as the steel heating takes them (one point a minute, straight in between) against the curves
// themselves, and the steel heated under both, computed by the steel heating's own code when the
// reference is printed.

#include <QMap>
#include <QString>

#include "app/document/system_data.h"

namespace fyrel::doc {

// Adds the marks "n:chord...." of the ISO 834 and the hydrocarbon curve, and "n:astm...." of the
// ASTM E119 curve past its table.
void MeasureCurveChords(const document::SystemData& system, QMap<QString, QString>& marks);

} // namespace fyrel::doc
