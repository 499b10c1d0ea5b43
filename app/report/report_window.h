#pragma once

#include "app/report/calc/print_margins.h"
#include "app/report/calc/report_document.h"
#include "app/report/report_seams.h"

#include <QDialog>
#include <QRect>

class QMenuBar;
class QPushButton;
class QTextEdit;

// "Report": the report window. It holds the report document that the builder writes into (shown
// read-only), saves it as a rich-text document under a name the user chooses, prints it within
// the print margins and lets the user set them. Closing it in any way unloads it with its text,
// so the next report starts in an empty window.

namespace fyrel::report {

// Where the window's controls stand for an inner area (below the menu), in twips.
struct ReportWindowLayout {
    QRect rtbReport;
    QRect cmdPrint;
    QRect cmdReport;
    QRect cmdEscReport;
};
ReportWindowLayout LayOutReportWindow(int innerWidth, int innerHeight);

class ReportWindow : public QDialog {
    Q_OBJECT

public:
    ReportWindow(QWidget* owner, PrintMargins& margins, ReportSeams seams);

    // The report as the builder writes it; Refresh shows what it holds.
    ReportDocument& Document() { return document_; }
    void Refresh();
    // What Save As (".rtf") and a printout to a PDF file (".pdf") propose: ProjectFolder &
    // ProjectName & the extension, or the folder alone for an untitled analysis (`base` empty).
    void SetProposedName(const QString& folder, const QString& base);

    // The File menu's commands and the Print button.
    void SaveAs();
    void Print();
    void ShowMargins();

    QTextEdit* View() const { return rtbReport_; }

    // While a report is written into the window it takes no commands and cannot be closed: the
    // figures let window events run, and the builder holds the document.
    void SetBuilding(bool building);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void LayOut();

    PrintMargins& margins_;
    ReportSeams seams_;
    ReportDocument document_;
    QString Proposed(const QString& extension) const;

    QString proposedFolder_;
    QString proposedBase_;
    QMenuBar* menu_ = nullptr;
    QTextEdit* rtbReport_ = nullptr;
    QPushButton* cmdPrint_ = nullptr;
    QPushButton* cmdReport_ = nullptr;
    QPushButton* cmdEscReport_ = nullptr;
    bool building_ = false;
};

} // namespace fyrel::report
