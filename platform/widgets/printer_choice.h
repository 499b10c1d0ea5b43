#pragma once

#include <QString>

#include <memory>

class QPrinter;
class QWidget;

// The printer of one print job: the system's default printer or, on a machine without one, a PDF
// file that the user names in a Save dialog, so that a printed page never ends up somewhere unsaid.

namespace fyrel::platform {

// A printer for one document; nullptr when the user cancelled the Save dialog. `pdfProposed` is
// the file that dialog proposes.
std::unique_ptr<QPrinter> DefaultPrinterOrPdf(QWidget* parent, const QString& pdfProposed);

// The name a Page Setup dialog shows: the default printer's, or "PDF file" without a printer.
QString DefaultPrinterName();

} // namespace fyrel::platform
