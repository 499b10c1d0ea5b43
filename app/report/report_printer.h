#pragma once

#include "app/report/calc/print_margins.h"
#include "app/report/calc/report_document.h"

class QPrinter;

// Prints the report page by page within the margins, measured from the paper's edges, as one
// print job on the given printer; its orientation is left as the printer has it. The report's
// tables are laid out for the width of the text between the margins.

namespace fyrel::report {

enum class PrintResult {
    Printed,
    NoRoom,        // the margins leave no room on the paper: nothing is printed
    PrinterFailed, // the printer could not be started
};

// The number of pages printed goes to `pages` when given.
PrintResult PrintRichText(const ReportDocument& report, QPrinter& printer, const MarginTwips& margins,
                          int* pages = nullptr);

} // namespace fyrel::report
