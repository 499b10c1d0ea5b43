#pragma once

#include "app/report/calc/report_document.h"
#include "platform/services/twips.h"

#include <QSizeF>
#include <QTextFormat>

class QTextDocument;

// The report document as Qt's rich text, for the report window's view and for printing: the same
// paragraphs, tab stops, fonts, sizes, lowered runs and figures.

namespace fyrel::report {

// Logical pixels (1/96 inch) per twip (1/1440 inch).
inline constexpr double kPixelsPerTwip = 1.0 / platform::kTwipsPerPixel;

// Lets a text document draw the report's figures; a copy of the view's document needs it again.
void DrawFigures(QTextDocument& document);

// Fits the report's figures to a page of `room` (logical pixels), the document laid out at its
// width: every figure wider than the page, or higher than the page leaves beside the lines held
// with it (its value line and caption), is scaled down, keeping its proportions, and smaller ones
// keep their size.
void FitToPage(QTextDocument& document, const QSizeF& room);

// The block format property of a paragraph that is printed on the page of the one after it (one
// marked so, or an empty line after it).
inline constexpr int kKeepWithNextProperty = QTextFormat::UserProperty + 10;

// Replaces the content of `view` with the report as it stands (its tables as written: see
// FitToTextWidth for the report laid out for a width).
void FillTextDocument(QTextDocument& view, const ReportDocument& report);

} // namespace fyrel::report
