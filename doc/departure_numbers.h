#pragma once

// Numbers of the technical reference's departures that follow from the program's own functions
// alone, computed by them when the reference is printed: the gas's specific heat and the critical
// temperature of (4.22) below its range against the reduction factor of the yield strength.

#include <QMap>
#include <QString>

namespace fyrel::doc {

// Adds the marks "n:cp...." and "n:critical....".
void MeasureDepartureNumbers(QMap<QString, QString>& marks);

} // namespace fyrel::doc
