#pragma once

#include <QString>

#include <functional>
#include <memory>

class QPrinter;
class QWidget;

// The report window's ways out to the user and the machine, replaceable so that tests run
// offscreen without a dialog or a printer.

namespace fyrel::report {

struct ReportSeams {
    // The save dialog of Save As, proposing `proposed`; an empty answer is a cancelled dialog.
    std::function<QString(QWidget* parent, const QString& proposed)> saveFileName;
    // The printer of the next print job; nullptr when the user gave it up. `pdfProposed` is the
    // file proposed when the report must go to a PDF file for want of a printer.
    std::function<std::unique_ptr<QPrinter>(QWidget* parent, const QString& pdfProposed)> printer;
    // The name of the printer the margins dialog shows.
    std::function<QString()> printerName;
};

// The save dialog, the system's default printer (a PDF file of the user's choice when none is
// installed) and its name.
ReportSeams SystemReportSeams();

} // namespace fyrel::report
