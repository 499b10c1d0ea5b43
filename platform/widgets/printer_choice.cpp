#include "platform/widgets/printer_choice.h"

#include <QFileDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace fyrel::platform {
namespace {

const QString kPdfFiles = QStringLiteral("PDF (*.pdf)");
const QString kPdfPrinterName = QStringLiteral("PDF file");

bool PrinterInstalled()
{
    return !QPrinterInfo::availablePrinters().isEmpty();
}

} // namespace

std::unique_ptr<QPrinter> DefaultPrinterOrPdf(QWidget* parent, const QString& pdfProposed)
{
    if (PrinterInstalled()) {
        return std::make_unique<QPrinter>(QPrinter::HighResolution);
    }
    // The dialog asks before it replaces an existing file.
    const QString file = QFileDialog::getSaveFileName(parent, QString(), pdfProposed, kPdfFiles);
    if (file.isEmpty()) {
        return nullptr;
    }
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(file);
    return printer;
}

QString DefaultPrinterName()
{
    return PrinterInstalled() ? QPrinterInfo::defaultPrinterName() : kPdfPrinterName;
}

} // namespace fyrel::platform
