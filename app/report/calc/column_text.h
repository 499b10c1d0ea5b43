#pragma once

#include "app/report/calc/report_document.h"

#include <QString>

#include <vector>

// How wide the report's text is, and a piece of it broken into lines that each fit a column, so
// that a value longer than its column continues below itself in that column. Widths are those of
// the report's Arial (and of Liberation Sans, which has its metrics), regular and bold.

namespace fyrel::report {

// The width of a character in twips at `points`; one the tables do not know counts as its plain
// letter where it has one (ő as o), else as the widest character of the font.
double CharWidthTwips(QChar c, int points, bool bold);
// The width of `text` in twips.
double TextWidthTwips(const QString& text, int points, bool bold = false);

// Runs of text without tabs or line ends, each with its attributes.
using Runs = std::vector<TextRun>;
// The width of runs as they are shown (a Symbol-font code as the character it shows).
double RunsWidthTwips(const Runs& runs);

// The width of the widest word of runs (words part at blanks), in twips.
double LongestWordTwips(const Runs& runs);

// What becomes of a word wider than its whole column.
enum class LongWords {
    Cut,   // cut where the column ends, a character at least a line
    Whole, // left whole on a line of its own, for a reader that lays the text out again to wrap
};

// `text` in lines that each fit `widthTwips` with a blank to spare, broken between words where it
// can, and inside a word longer than the column as `longWords` says; a text that fits, or an empty
// one, is one line.
std::vector<Runs> ColumnLines(const Runs& text, double widthTwips, LongWords longWords = LongWords::Cut);

} // namespace fyrel::report
