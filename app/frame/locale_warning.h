#pragma once

#include "platform/services/locale_access.h"

#include <QDialog>

// frmLocale: the warning that the regional number settings are inconsistent, with the four
// separators found and what to choose instead, in the middle of the screen. Only OK closes it.

namespace fyrel::frame {

class LocaleWarning : public QDialog {
    Q_OBJECT

public:
    LocaleWarning(const platform::NumberSeparators& separators, QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;
};

} // namespace fyrel::frame
