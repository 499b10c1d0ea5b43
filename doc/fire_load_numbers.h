#pragma once

// The factor of the fire risk area as the program computes it, at the areas of EN 1991-1-2 Table E.1
// and beyond, for the technical reference's departure of the design fire.

#include <QMap>
#include <QString>

namespace fyrel::doc {

// Adds the marks "n:dq1.table" (the factors at the table's areas) and "n:dq1.large".
void MeasureFireLoadFactors(QMap<QString, QString>& marks);

} // namespace fyrel::doc
