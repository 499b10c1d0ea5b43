#include "platform/services/message_box.h"

#include <QtGlobal>

namespace fyrel::platform {
namespace {

MessageBox* installed = nullptr;

} // namespace

MessageStyle DecodeMessageStyle(int style)
{
    MessageStyle decoded;
    for (int icon : {msg::kCritical, msg::kQuestion, msg::kExclamation, msg::kInformation}) {
        if (style >= icon) {
            decoded.icon = icon;
        }
    }
    switch (style - decoded.icon) {
    case msg::kOk: decoded.buttons = {msg::kResultOk}; break;
    case msg::kOkCancel: decoded.buttons = {msg::kResultOk, msg::kResultCancel}; break;
    case msg::kYesNoCancel: decoded.buttons = {msg::kResultYes, msg::kResultNo, msg::kResultCancel}; break;
    case msg::kYesNo: decoded.buttons = {msg::kResultYes, msg::kResultNo}; break;
    default: break;
    }
    return decoded;
}

QString ButtonCaption(int result)
{
    switch (result) {
    case msg::kResultOk: return QStringLiteral("OK");
    case msg::kResultCancel: return QStringLiteral("Cancel");
    case msg::kResultYes: return QStringLiteral("Yes");
    case msg::kResultNo: return QStringLiteral("No");
    default: return QString();
    }
}

void InstallMessageBox(MessageBox* box)
{
    installed = box;
}

int ShowMessage(const QString& prompt, int buttons, const QString& title)
{
    if (installed == nullptr) {
        qWarning("%s: %s", qUtf8Printable(title), qUtf8Printable(prompt));
        return msg::kResultCancel;
    }
    return installed->Show(prompt, buttons, title);
}

void WithdrawMessage()
{
    if (installed != nullptr) {
        installed->Withdraw();
    }
}

ScopedMessageBox::ScopedMessageBox(MessageBox& box) : previous_(installed)
{
    installed = &box;
}

ScopedMessageBox::~ScopedMessageBox()
{
    installed = previous_;
}

int ScriptedMessageBox::Show(const QString& prompt, int style, const QString& title)
{
    shown_.append(Shown{prompt, style, title});
    return answers_.isEmpty() ? msg::kResultCancel : answers_.takeFirst();
}

} // namespace fyrel::platform
