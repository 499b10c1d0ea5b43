#pragma once

// The numbers of the technical reference's comparison with measurements, measured when the
// reference is printed: the fire room of the compared experiments and the office of the worked
// examples run through the engine as their solver inputs set them and with one input changed at a
// time, and the localised fire of the steel heating on their results. The chapters name a number
// by a mark "<!-- n:NAME -->" and a table's generated rows by "<!-- rows:NAME -->".

#include <QMap>
#include <QString>

#include "doc/fixture_runs.h"

namespace fyrel::doc {

// Every mark's text by its name ("n:..." or "rows:..."); false, with `problem`, when a run does not
// complete or an input cannot be changed.
bool MeasureReference(const ReferenceFolders& folders, QMap<QString, QString>& marks, QString& problem);

} // namespace fyrel::doc
