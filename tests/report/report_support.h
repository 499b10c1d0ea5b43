#pragma once

#include "app/document/project_data.h"
#include "app/report/calc/report_document.h"
#include "app/report/calc/report_input.h"

#include <QString>
#include <QStringList>

#include <ostream>
#include <vector>

// Texts in failure messages as text.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

// What the report tests share: the two example analyses read from the project fixtures, a chart
// layer that draws nothing but remembers what it was asked, and a readable form of the document.

namespace fyrel::report::test {

// A project fixture of the document tests read into a fresh document, placed in `folder` as
// "hall" (ProjectFolder with its trailing separator, ProjectName "hall").
document::ProjectData ReadProjectFixture(const QString& fixture, const QString& folder);

// Whole rows of steel temperatures beside the project, which a fire resistance found last stands on.
bool WriteWholeSteelRows(const document::ProjectData& project);

// A report input of the project with the list texts, factors and stamp the tests expect.
ReportInput InputFor(const document::ProjectData& project);

// Draws every figure as a few fixed bytes; its peak texts name the draw ("P6+5" and "A6+5" for
// chart 6 with chart 5 laid over it). Chart 1 keeps the peak it is given, as a user fire table
// does. Every request is kept.
struct FakeCharts {
    std::vector<FigureRequest> requests;
    FigureProvider Provider();
};

// The document line by line in a readable markup: a tab as "|", <15>…</15> for a size other than
// the base, <b>…</b> bold, <i>…</i> italic, {≥} a Symbol-font character by what it shows, _{…} a
// lowered run, [picture] a figure. A paragraph whose tab stops differ from the one before is
// preceded by a line "@" + the name of its set (General, Measures, UserFire, Profile, Exposure,
// Resistance).
QStringList Markup(const ReportDocument& document);

// Lines written with "|" for a tab, split at the line ends of the raw string.
QStringList Lines(const char* text);

// Where `block` stands in `lines` as consecutive lines; -1 when it does not.
qsizetype IndexOfBlock(const QStringList& lines, const QStringList& block);

} // namespace fyrel::report::test
