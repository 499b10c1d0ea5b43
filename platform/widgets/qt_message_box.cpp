#include "platform/widgets/qt_message_box.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <utility>
#include <vector>

namespace fyrel::platform {
namespace {

QMessageBox::Icon IconOf(int icon)
{
    switch (icon) {
    case msg::kCritical: return QMessageBox::Critical;
    case msg::kQuestion: return QMessageBox::Question;
    case msg::kExclamation: return QMessageBox::Warning;
    case msg::kInformation: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

// QMessageBox answers Esc with a button of its own choosing and refuses to close without one;
// here both mean "closed without a choice".
class MessageDialog final : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->matches(QKeySequence::Cancel)) {
            reject();
            return;
        }
        QMessageBox::keyPressEvent(event);
    }

    void closeEvent(QCloseEvent* event) override { QDialog::closeEvent(event); }
};

} // namespace

int QtMessageBox::Show(const QString& prompt, int style, const QString& title)
{
    const MessageStyle decoded = DecodeMessageStyle(style);
    MessageDialog box(QApplication::activeWindow());
    box.setWindowTitle(title);
    box.setTextFormat(Qt::PlainText);
    box.setText(prompt);
    box.setIcon(IconOf(decoded.icon));

    std::vector<std::pair<QAbstractButton*, int>> buttons;
    for (int result : decoded.buttons) {
        // One role for all keeps the buttons in the order of the style.
        buttons.emplace_back(box.addButton(ButtonCaption(result), QMessageBox::ActionRole), result);
    }
    if (buttons.empty()) {
        // QMessageBox adds an OK button to a box without any; a hidden one keeps it from doing so.
        box.addButton(QString(), QMessageBox::ActionRole)->hide();
    } else {
        box.setDefaultButton(static_cast<QPushButton*>(buttons.front().first));
    }
    // A box shown before any window of the program (a start-up failure) takes the keyboard
    // focus too, so that Enter and Esc answer it.
    QTimer::singleShot(0, &box, [&box] {
        box.raise();
        box.activateWindow();
    });
    const QPointer<QDialog> outer = std::exchange(shown_, &box);
    box.exec();
    shown_ = outer;

    for (const auto& [button, result] : buttons) {
        if (box.clickedButton() == button) {
            return result;
        }
    }
    return msg::kResultCancel;
}

void QtMessageBox::Withdraw()
{
    if (shown_ != nullptr) {
        shown_->reject();
    }
}

} // namespace fyrel::platform
