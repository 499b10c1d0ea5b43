#pragma once
// Page Setup (frmPrint): the printer's name and the orientation of a printed chart. OK keeps the
// choice in the orientation it was given; Cancel and the close box leave it.

#include <QDialog>

QT_BEGIN_NAMESPACE
class QLabel;
class QRadioButton;
QT_END_NAMESPACE

namespace fyrel::charts {

class PageSetupDialog final : public QDialog {
    Q_OBJECT

public:
    // `orientation` (mOrientation: 0 portrait, 1 landscape) lives as long as the program runs.
    PageSetupDialog(int& orientation, const QString& deviceName, QWidget* owner);

private:
    void ShowOrientation(int index);
    void Confirm();

    int& orientation_;
    QRadioButton* options_[2] = {};
    QLabel* pictures_[2] = {};
};

} // namespace fyrel::charts
