#pragma once

#include "app/document/store_cell.h"

#include <QString>
#include <QStringList>

#include <string>

// The texts the report prints for values it does not take from a text box: store elements, the
// entries of the fixed lists, codes, and the numbers it formats itself.

namespace fyrel::report {

// A whole-number code held in a store element; -1 for an empty element or one that holds no
// whole number.
int StoreCode(const document::StoreCell& cell);

// A number text in file form ("." as the decimal point) as the user's locale shows it.
QString ShownNumber(const std::string& fileText);

// The entry of a list at an index; nothing outside the list.
QString ListText(const QStringList& list, int index);

// The fixed lists of the pages.
const QStringList& AirEntrainmentModels(); // cboParameters
const QStringList& CombustionModels();     // cboCombustion
// The variation of an opening by its code 0 to 4.
const QStringList& OpeningVariations();

} // namespace fyrel::report
