#include "app/report/report_window.h"

#include "app/document/run_time_error.h"
#include "app/report/calc/fitted_columns.h"
#include "app/report/calc/rtf_writer.h"
#include "app/report/page_setup_dialog.h"
#include "app/report/report_printer.h"
#include "app/report/report_view.h"
#include "platform/services/message_box.h"
#include "platform/services/twips.h"

#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QPrinter>
#include <QPushButton>
#include <QCloseEvent>
#include <QResizeEvent>
#include <QScrollBar>
#include <QTextEdit>

#include <algorithm>
#include <cmath>

namespace fyrel::report {
namespace {

// 11190 x 8325 twips at design.
constexpr int kDesignWidthTwips = 11190;
constexpr int kDesignHeightTwips = 8325;
constexpr int kButtonWidth = 1335;
constexpr int kButtonHeight = 345;
// Room below the report for the buttons, and where they stand, all in twips.
constexpr int kButtonBand = 700;
constexpr int kButtonTopFromBottom = 465;
constexpr int kPrintLeft = 120;
constexpr int kOkFromRight = 2910;
constexpr int kCloseFromRight = 1470;

const QString kWriteFailure = QStringLiteral("There was an error writing the file.");
const QString kPrintFailure = QStringLiteral("There was an error printing the report.");

using platform::Twips;

QRect ToPixels(const QRect& twips, int top)
{
    return platform::TwipsRect(twips.x(), twips.y(), twips.width(), twips.height()).translated(0, top);
}

} // namespace

ReportWindowLayout LayOutReportWindow(int innerWidth, int innerHeight)
{
    ReportWindowLayout layout;
    // A window lower than the button band leaves the report no room rather than a negative one.
    layout.rtbReport = QRect(0, 0, innerWidth, std::max(0, innerHeight - kButtonBand));
    const int top = innerHeight - kButtonTopFromBottom;
    layout.cmdPrint = QRect(kPrintLeft, top, kButtonWidth, kButtonHeight);
    layout.cmdReport = QRect(innerWidth - kOkFromRight, top, kButtonWidth, kButtonHeight);
    layout.cmdEscReport = QRect(innerWidth - kCloseFromRight, top, kButtonWidth, kButtonHeight);
    return layout;
}

ReportWindow::ReportWindow(QWidget* owner, PrintMargins& margins, ReportSeams seams)
    : QDialog(owner, Qt::Window), margins_(margins), seams_(std::move(seams))
{
    setObjectName(QStringLiteral("frmReport"));
    setWindowTitle(QStringLiteral("Report"));
    setAttribute(Qt::WA_DeleteOnClose);
    setSizeGripEnabled(true);

    menu_ = new QMenuBar(this);
    QMenu* file = menu_->addMenu(QStringLiteral("File"));
    QAction* mnuSave = file->addAction(QStringLiteral("&Save As"), this, &ReportWindow::SaveAs);
    mnuSave->setObjectName(QStringLiteral("mnuSave"));
    mnuSave->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    file->addSeparator();
    QAction* mnuPrint = file->addAction(QStringLiteral("&Print"), this, &ReportWindow::Print);
    mnuPrint->setObjectName(QStringLiteral("mnuPrint"));
    mnuPrint->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    QAction* mnuMargins = file->addAction(QStringLiteral("Print &Margins"), this, &ReportWindow::ShowMargins);
    mnuMargins->setObjectName(QStringLiteral("mnuMargins"));
    file->addSeparator();
    QAction* mnuExit = file->addAction(QStringLiteral("E&xit"), this, &QDialog::close);
    mnuExit->setObjectName(QStringLiteral("mnuExit"));

    rtbReport_ = new QTextEdit(this);
    rtbReport_->setObjectName(QStringLiteral("rtbReport"));
    rtbReport_->setReadOnly(true);
    rtbReport_->setLineWrapMode(QTextEdit::FixedPixelWidth);
    cmdPrint_ = new QPushButton(QStringLiteral("&Print"), this);
    cmdPrint_->setObjectName(QStringLiteral("cmdPrint"));
    cmdPrint_->setAutoDefault(false);
    cmdReport_ = new QPushButton(QStringLiteral("OK"), this);
    cmdReport_->setObjectName(QStringLiteral("cmdReport"));
    cmdReport_->setDefault(true);
    cmdEscReport_ = new QPushButton(QStringLiteral("Close"), this);
    cmdEscReport_->setObjectName(QStringLiteral("cmdEscReport"));
    cmdEscReport_->setAutoDefault(false);
    connect(cmdPrint_, &QPushButton::clicked, this, &ReportWindow::Print);
    connect(cmdReport_, &QPushButton::clicked, this, &QDialog::close);
    // Esc closes the window as its cancel button.
    connect(cmdEscReport_, &QPushButton::clicked, this, &QDialog::close);

    resize(platform::TwipsSize(kDesignWidthTwips, kDesignHeightTwips));
    if (owner != nullptr) {
        move(owner->geometry().center() - rect().center());
    }
    Refresh();
}

void ReportWindow::SetProposedName(const QString& folder, const QString& base)
{
    proposedFolder_ = folder;
    proposedBase_ = base;
}

QString ReportWindow::Proposed(const QString& extension) const
{
    return proposedBase_.isEmpty() ? proposedFolder_ : proposedBase_ + extension;
}

void ReportWindow::Refresh()
{
    // The report as the print and the saved document show it: laid out for the width of the text
    // on A4 within the print margins, its figures within that page.
    const double width = A4TextWidth(margins_);
    const MarginTwips twips = ToTwips(margins_);
    const double height = static_cast<double>(kA4HeightTwips) - twips.top - static_cast<double>(twips.bottom);
    rtbReport_->setLineWrapColumnOrWidth(static_cast<int>(std::ceil(width * kPixelsPerTwip)));
    QTextDocument& view = *rtbReport_->document();
    FillTextDocument(view, FitToTextWidth(document_, width));
    FitToPage(view, QSizeF(std::max(width, 1.0), std::max(height, 1.0)) * kPixelsPerTwip);
    // The filling leaves the view's caret at the end, where the view would scroll to; a reader
    // starts at the title, at the left edge.
    rtbReport_->moveCursor(QTextCursor::Start);
    rtbReport_->verticalScrollBar()->setValue(0);
    rtbReport_->horizontalScrollBar()->setValue(0);
}

void ReportWindow::SetBuilding(bool building)
{
    building_ = building;
    setEnabled(!building);
}

void ReportWindow::closeEvent(QCloseEvent* event)
{
    if (building_) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void ReportWindow::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    LayOut();
}

void ReportWindow::LayOut()
{
    if (isMinimized()) {
        return;
    }
    const int menuHeight = menu_->sizeHint().height();
    menu_->setGeometry(0, 0, width(), menuHeight);
    const ReportWindowLayout twips = LayOutReportWindow(Twips(width()), Twips(height() - menuHeight));
    rtbReport_->setGeometry(ToPixels(twips.rtbReport, menuHeight));
    cmdPrint_->setGeometry(ToPixels(twips.cmdPrint, menuHeight));
    cmdReport_->setGeometry(ToPixels(twips.cmdReport, menuHeight));
    cmdEscReport_->setGeometry(ToPixels(twips.cmdEscReport, menuHeight));
}

void ReportWindow::SaveAs()
{
    const QString path = seams_.saveFileName ? seams_.saveFileName(this, Proposed(QStringLiteral(".rtf"))) : QString();
    if (path.isEmpty()) {
        return;
    }
    if (SaveRtf(QFile::encodeName(path).toStdString(), document_, margins_) != 0) {
        platform::ShowMessage(kWriteFailure, platform::msg::kCritical + platform::msg::kOk, document::kProgramCaption);
    }
}

void ReportWindow::Print()
{
    const std::unique_ptr<QPrinter> printer =
        seams_.printer ? seams_.printer(this, Proposed(QStringLiteral(".pdf"))) : nullptr;
    if (!printer) {
        return;
    }
    if (PrintRichText(document_, *printer, ToTwips(margins_)) != PrintResult::Printed) {
        platform::ShowMessage(kPrintFailure, platform::msg::kCritical + platform::msg::kOk, document::kProgramCaption);
    }
}

void ReportWindow::ShowMargins()
{
    PageSetupDialog dialog(this, margins_, seams_.printerName ? seams_.printerName() : QString());
    if (dialog.exec() == QDialog::Accepted) {
        Refresh();
    }
}

} // namespace fyrel::report
