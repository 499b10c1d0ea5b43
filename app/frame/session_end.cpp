#include "app/frame/session_end.h"

#include "app/frame/main_window.h"
#include "platform/services/message_box.h"

#include <QApplication>

namespace fyrel::frame {

SessionEnd::SessionEnd(QObject* parent) : QObject(parent)
{
    connect(&signals_, &TerminationSignals::CloseRequested, this, &SessionEnd::Request);
}

void SessionEnd::Watch(MainWindow& window)
{
    window_ = &window;
}

void SessionEnd::Request()
{
    if (window_ != nullptr) {
        window_->RequestClose();
        return;
    }
    ending_ = true;
    platform::InstallMessageBox(nullptr);
    while (QWidget* modal = QApplication::activeModalWidget()) {
        if (!modal->close()) {
            break;
        }
    }
}

} // namespace fyrel::frame
