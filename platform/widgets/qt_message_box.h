#pragma once

#include "platform/services/message_box.h"

#include <QDialog>
#include <QPointer>

namespace fyrel::platform {

// The message box on QMessageBox: the style's icon and buttons, the first button the default
// (Enter), and Esc or the window's close command answering 2 whatever buttons show. The prompt is
// shown as plain text, so a file name with "<" in it reads as typed. The box is modal over the
// active window and centred on it.
class QtMessageBox final : public MessageBox {
public:
    int Show(const QString& prompt, int style, const QString& title) override;
    void Withdraw() override;

private:
    QPointer<QDialog> shown_;
};

} // namespace fyrel::platform
