#pragma once

#include "app/report/calc/print_margins.h"

#include <QDialog>

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;

// "Page Setup" of the report window: the current printer's name and the four print margins in
// centimetres, as numbers in the user's format. Ok takes them (left, right, top, bottom); Cancel
// keeps the margins. Ok is greyed while a box holds no margin, and a line beside the buttons says
// why, as the program's other input checks do.

namespace fyrel::report {

class PageSetupDialog : public QDialog {
    Q_OBJECT

public:
    PageSetupDialog(QWidget* owner, PrintMargins& margins, const QString& printerName);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Check();
    void TakeMargins();

    PrintMargins& margins_;
    QLabel* lblPrinterName_ = nullptr;
    // txtLeftMargin, txtRightMargin, txtTopMargin, txtBottomMargin.
    std::array<QLineEdit*, 4> boxes_{};
    QPushButton* cmdOK_ = nullptr;
    QLabel* lblRefusal_ = nullptr;
};

} // namespace fyrel::report
