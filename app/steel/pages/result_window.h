#pragma once

#include <QDialog>

#include "app/steel/calc/result_texts.h"

class QLabel;

// frmResult: the modal dialog that closes the fire-resistance step. It shows the analysis, the
// critical temperature, the fire resistance, the class of the cross-section and the message of the
// resistance time, and the section data that entered the check. It computes nothing: it shows the
// texts of the fire-resistance step as they are given.

namespace fyrel::steel {

class ResultWindow : public QDialog {
    Q_OBJECT

public:
    explicit ResultWindow(const ResultWindowTexts& texts, QWidget* owner = nullptr);

    // The label lblResult(index).
    QLabel* ResultLabel(int index) const;
};

// Shows the result window modally over `owner` and returns when OK or the window's close has
// dismissed it.
void ShowResultWindow(const ResultWindowTexts& texts, QWidget* owner);

} // namespace fyrel::steel
