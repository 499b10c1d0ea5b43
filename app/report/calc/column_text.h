#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// A value set in a column of the report, broken into lines that each fit the column, so that a
// value longer than its column never pushes the values after it under the next column's heading.
// Widths are those of the report's Arial (and of Liberation Sans, which has its metrics).

namespace fyrel::report {

// The width of `text` in twips, in Arial (regular) at `points`.
double TextWidthTwips(const QString& text, int points);

// `text` in lines that each fit `widthTwips` with a blank to spare before the next stop, broken
// between words where it can and inside a word longer than the column; a text that fits is one line.
QStringList ColumnLines(const QString& text, double widthTwips, int points);

// A row of a table whose cell i starts at `starts[i]` (twips from the left margin; 0 or one of
// `stops`) and ends where the next cell starts, the last one at the line's end: as lines of text
// with the tabs that bring each cell to its start, a cell too long for its column continuing on
// the lines below, in its column. A row whose cells fit is one line, the cells joined by one tab.
QStringList ColumnRow(const QStringList& cells, const std::vector<double>& starts, const std::vector<double>& stops,
                      int points);

} // namespace fyrel::report
