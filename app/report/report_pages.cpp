#include "app/report/report_pages.h"

#include "app/report/report_view.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <optional>

namespace fyrel::report {
namespace {

// A line of the laid-out text, with the room its lowered runs take below it.
struct Line {
    double top = 0.0;
    double bottom = 0.0;
    bool blank = true;         // a line of an empty paragraph
    bool paragraphEnd = false; // the last line of its paragraph
    bool heldBelow = false;    // no page may end right below it
};

// The room below a block's lines that its lowered runs reach into, which the layout leaves out of
// the lines' own height.
double LoweredRoom(const QTextBlock& block)
{
    const QTextBlockFormat format = block.blockFormat();
    return format.lineHeightType() == QTextBlockFormat::LineDistanceHeight ? format.lineHeight() : 0.0;
}

std::vector<Line> Lines(const QTextDocument& document)
{
    std::vector<Line> lines;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        document.documentLayout()->blockBoundingRect(block); // lays the text out up to the block
        const QTextLayout* layout = block.layout();
        if (layout == nullptr) {
            continue;
        }
        const bool keep = block.blockFormat().boolProperty(kKeepWithNextProperty);
        const double lowered = LoweredRoom(block);
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QRectF rect = layout->lineAt(i).rect().translated(layout->position());
            // A paragraph stays whole, and one that stays with the next on the page of its first line.
            const bool last = i + 1 == layout->lineCount();
            lines.push_back({rect.top(), rect.bottom() + lowered, block.length() <= 1, last, keep || !last});
        }
    }
    return lines;
}

} // namespace

std::vector<PageSpan> PageSpans(const QTextDocument& document, double pageHeight)
{
    std::vector<Line> lines = Lines(document);
    while (!lines.empty() && lines.back().blank) {
        lines.pop_back();
    }
    if (lines.empty()) {
        return {PageSpan{}};
    }
    std::vector<PageSpan> pages;
    std::size_t first = 0;
    while (first < lines.size()) {
        const double top = lines[first].top;
        std::size_t next = first + 1;
        while (next < lines.size() && lines[next].bottom <= top + pageHeight) {
            ++next;
        }
        if (next < lines.size()) {
            // The page ends below the last line that may end one; a group of paragraphs taller than
            // a page between two of its paragraphs, and a paragraph taller than a page where it
            // runs over.
            const auto lastBelow = [&](auto may) -> std::optional<std::size_t> {
                for (std::size_t end = next; end > first; --end) {
                    if (may(lines[end - 1])) {
                        return end;
                    }
                }
                return std::nullopt;
            };
            if (const auto end = lastBelow([](const Line& line) { return !line.heldBelow; })) {
                next = *end;
            } else if (const auto between = lastBelow([](const Line& line) { return line.paragraphEnd; })) {
                next = *between;
            }
        }
        const double end = next < lines.size() ? lines[next].top : lines.back().bottom;
        pages.push_back({top, end});
        first = next;
    }
    return pages;
}

void DrawPage(QPainter& painter, const QTextDocument& document, const PageSpan& page)
{
    // Line by line: the layout's own drawing of a paragraph also draws the last of its lines that
    // stands above the area it is asked to draw.
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QTextLayout* layout = block.layout();
        if (layout == nullptr) {
            continue;
        }
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            const double top = layout->position().y() + line.y();
            if (top >= page.top && top < page.end) {
                line.draw(&painter, layout->position());
            }
        }
    }
}

} // namespace fyrel::report
