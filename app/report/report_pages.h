#pragma once

#include <vector>

class QPainter;
class QTextDocument;

// Where the printed report's pages begin and end: every line of the laid-out text stands on
// exactly one page and whole within its height; a paragraph stands whole on one page, and one
// marked to stay with the next on the page of the line after it. A group held so that is taller
// than a page splits between two of its paragraphs, a paragraph taller than a page between two of
// its lines.

namespace fyrel::report {

// A page's share of the text laid out as one long page: from `top` (a line's top) down to `end`
// (the top of the next page's first line, or the bottom of the last line).
struct PageSpan {
    double top = 0.0;
    double end = 0.0;
};

// The pages of `document`, laid out without pages at its text width, each at most `pageHeight`
// high. Empty lines at the end of the text make no page of their own; an empty text makes one
// empty page.
std::vector<PageSpan> PageSpans(const QTextDocument& document, double pageHeight);

// Draws the lines of one page, each at its place in the text laid out as one long page.
void DrawPage(QPainter& painter, const QTextDocument& document, const PageSpan& page);

} // namespace fyrel::report
