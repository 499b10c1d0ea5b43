#include "app/report/report_seams.h"

#include "platform/widgets/printer_choice.h"

#include <QFileDialog>
#include <QPrinter>

namespace fyrel::report {
namespace {

const QString kAllFiles = QStringLiteral("All Files (*.*)");
const QString kRichText = QStringLiteral("Rich Text Format (*.rtf)");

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
    seams.printer = platform::DefaultPrinterOrPdf;
    seams.printerName = platform::DefaultPrinterName;
    return seams;
}

} // namespace fyrel::report
