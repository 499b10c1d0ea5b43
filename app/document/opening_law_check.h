#pragma once

#include "app/document/project_data.h"
#include "app/document/value_bounds.h"

#include <QString>

// The check of the parameters page's three opening-law tables, which the page greys its OK with
// and the solver-input writer refuses its file with, in the same words: the stepwise and the
// linear temperature laws (three points of a temperature and a share of the openings, the
// temperatures rising from point to point, as the run interpolates between them) and the time law
// (the share before its second point, and that point's time; the first time, 0, and the last
// share, 100, are fixed).

namespace fyrel::document {

// The tables as the document holds them: [table][point][column], column 0 a temperature (°C) or a
// time (s), column 1 a share of the openings (%).
using OpeningLawTables = decltype(ParametersPage::msgBernoulli);

inline constexpr int kStepwiseLaw = 0;
inline constexpr int kLinearLaw = 1;
inline constexpr int kTimeLaw = 2;

// A cell as the user finds it: "Linear Variation, point 2, Temperature".
QString OpeningLawField(int table, int point, int column);
// The values a cell takes.
const ValueRange& OpeningLawRange(int table, int point, int column);
// Whether the cell's text stands; keeps the refusal otherwise.
bool CheckOpeningLawCell(FieldCheck& check, int table, int point, int column, const QString& text);
// The cells of the time law that the user types, as {point, column}.
struct LawCell {
    int point;
    int column;
};
inline constexpr LawCell kTimeLawCells[] = {{0, 1}, {1, 0}};
// Every cell the user types, then the rising temperatures of the two temperature laws.
void CheckOpeningLaws(const OpeningLawTables& tables, FieldCheck& check);

} // namespace fyrel::document
