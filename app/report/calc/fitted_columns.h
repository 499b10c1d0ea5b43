#pragma once

#include "app/report/calc/column_text.h"
#include "app/report/calc/report_document.h"

// The report laid out for the width of the text on a page, so that the columns of every table hold
// at any margins: the window, the printout and the rich-text document all show the report so.
//
// A paragraph with tabs is a row of cells, the text before its first tab and after each tab; a
// run of rows with the same tab stops is a table, whose columns lie between the starts of its
// cells. A table whose rows reach beyond the text width has its columns narrowed alike in every
// row, so that its heads stay over its values: first the room its texts leave, then down to their
// widest words, then a heading's words are cut before a label's and a label's before a value's, and
// only then further. A cell longer than its column (narrowed or not) continues
// below itself in that column, on lines of the same paragraph; the last cell of a row wraps within
// the room to the right of its start. A table that fits keeps its stops and its rows as they are.

namespace fyrel::report {

// Twips of room a table asks for the last cell of its rows: the report's usual column width of
// 2 cm, within which a longer last cell wraps when the text is narrower than the table.
inline constexpr double kLastColumnRoom = 1134.0;

// The rows whose stops and lines are changed carry the starts of their cells as their tab stops,
// so that each tab reaches its cell's column whatever the reader's default stops. A word wider than
// the whole column it can stand in is cut there, or stands whole for a reader that wraps it at its
// own page (a word processor, which a hard break inside the word would cut at any width).
ReportDocument FitToTextWidth(const ReportDocument& report, double widthTwips, LongWords longWords = LongWords::Cut);

} // namespace fyrel::report
