#include "app/report/report_seams.h"

#include <QFileDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace fyrel::report {
namespace {

const QString kAllFiles = QStringLiteral("All Files (*.*)");
const QString kRichText = QStringLiteral("Rich Text Format (*.rtf)");
const QString kPdfFiles = QStringLiteral("PDF (*.pdf)");
// What the margins dialog names when the report goes to a PDF file.
const QString kPdfPrinterName = QStringLiteral("PDF file");

bool PrinterInstalled()
{
    return !QPrinterInfo::availablePrinters().isEmpty();
}

} // namespace

ReportSeams SystemReportSeams()
{
    ReportSeams seams;
    seams.saveFileName = [](QWidget* parent, const QString& proposed) {
        QString selected = kRichText;
        // The dialog asks before it replaces an existing file.
        return QFileDialog::getSaveFileName(parent, QString(), proposed, kAllFiles + QStringLiteral(";;") + kRichText,
                                            &selected);
    };
    seams.printer = [](QWidget* parent, const QString& pdfProposed) -> std::unique_ptr<QPrinter> {
        if (PrinterInstalled()) {
            return std::make_unique<QPrinter>(QPrinter::HighResolution);
        }
        const QString file = QFileDialog::getSaveFileName(parent, QString(), pdfProposed, kPdfFiles);
        if (file.isEmpty()) {
            return nullptr;
        }
        auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(file);
        return printer;
    };
    seams.printerName = [] {
        return PrinterInstalled() ? QPrinterInfo::defaultPrinterName() : kPdfPrinterName;
    };
    return seams;
}

} // namespace fyrel::report
