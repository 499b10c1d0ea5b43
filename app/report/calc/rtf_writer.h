#pragma once

#include "app/report/calc/print_margins.h"
#include "app/report/calc/report_document.h"

#include <filesystem>
#include <string>
#include <vector>

// The report as a Rich Text Format document: code page 1252 text in Arial (f0), characters outside
// the code page (the Symbol font's among them) as Unicode escapes, tab stops per paragraph, bold,
// italic, sizes, lowered runs and the charts as Enhanced Metafile pictures; every paragraph is
// kept whole on its page and one that stays with the next one is marked so, and the page is A4
// within the report's print margins, the tables laid out for the text width between them. Tab
// stops are written in whole twips (a half rounds to the even twip), the lowering in half points.

namespace fyrel::report {

// The document's lines, in code page 1252 bytes; joined by CR LF they make the file. The document
// is laid out on A4 paper within the given margins, its tables fitted to the text width, and a
// figure wider or higher than the room they leave is shown smaller, in its own proportions.
std::vector<std::string> RtfLines(const ReportDocument& document, const PrintMargins& margins = {});

// Writes the document to `path`, replacing a file of that name (in any letter case) only once the
// whole document is on the disk, so that a failed save keeps the file that was there. Returns 0,
// or the operating system's error number.
int SaveRtf(const std::filesystem::path& path, const ReportDocument& document, const PrintMargins& margins = {});

} // namespace fyrel::report
