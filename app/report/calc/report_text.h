#pragma once

#include "app/report/calc/report_document.h"

#include <QChar>
#include <QString>
#include <QStringList>

#include <vector>

// How every line of the report is written: pieces appended at the end of the document with the
// attributes in force, and the few styles the report uses (title, section heading, sub-heading,
// bold and italic pieces, a Symbol-font character, a lowered subscript run).

namespace fyrel::report {

inline const QString TAB = QStringLiteral("\t");
inline const QString CRLF = QStringLiteral("\r\n");

// The report's base font: Arial, 9 points; every other size is counted from it.
inline constexpr int kBaseFontSize = 9;
inline constexpr int kTitleSizeStep = 6;   // 15 points with the base of 9
inline constexpr int kHeadingSizeStep = 2; // 11 points
// A subscript is lowered by 72 twips (3.6 points) at the same size and font.
inline constexpr int kSubscriptOffset = -72;

// The starts of the cells of a row whose first cell is the empty one before its first tab and each
// other cell stands at its stop: 0, then the stops.
std::vector<double> ColumnStarts(const TabStops& stops);

class ReportText {
public:
    explicit ReportText(ReportDocument& document) : document_(document) {}

    ReportDocument& Document() { return document_; }

    void Text(const QString& piece) { document_.Append(piece); }
    void Bold(const QString& piece);
    void Italic(const QString& piece);
    // One character in the Symbol font; Arial again after it.
    void Symbol(char16_t code);
    // A lowered run; the offset is 0 again after it.
    void Sub(const QString& piece);
    void Tabs(const TabStops& stops) { document_.ApplyTabs(stops); }

    // Base + 6 points and bold for the pieces, then the base size, not bold.
    void Title(const QString& piece);
    // Base + 2 points and bold for the text and its line end; it stays with what follows.
    void SectionHeading(const QString& text);
    // A bold line (ending in its line end) that stays on the page of the line after it.
    void HeadingLine(const QString& line);
    // An empty line, then the bold text indented to the first stop, which stays with what follows.
    void SubHeading(const QString& text);
    // A heading line of a table (ending in its line end), printed on the page of the table's first row.
    void TableHead(const QString& line);
    // A row of a table: the cells joined by tabs, and its line end; cell i starts at `starts[i]`
    // (twips; 0 for the first), and a cell longer than its column continues below itself.
    void Row(const QStringList& cells, std::vector<double> starts);

private:
    ReportDocument& document_;
};

} // namespace fyrel::report
