#include "platform/services/message_box.h"

#include <QtGlobal>

#include <utility>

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

HeldNotices::HeldNotices() : previous_(installed)
{
    installed = this;
}

HeldNotices::~HeldNotices()
{
    Restore();
}

void HeldNotices::Restore()
{
    if (holding_) {
        installed = previous_;
        holding_ = false;
    }
}

int HeldNotices::Show(const QString& prompt, int style, const QString& title)
{
    if (DecodeMessageStyle(style).buttons == QList<int>{msg::kResultOk}) {
        held_.append(Held{prompt, style, title});
        return msg::kResultOk;
    }
    // The question is asked of the box in force before, as if nothing were held.
    installed = previous_;
    const int answer = ShowMessage(prompt, style, title);
    installed = this;
    return answer;
}

void HeldNotices::Release()
{
    Restore();
    for (const Held& box : std::exchange(held_, {})) {
        ShowMessage(box.prompt, box.style, box.title);
    }
}

int ScriptedMessageBox::Show(const QString& prompt, int style, const QString& title)
{
    shown_.append(Shown{prompt, style, title});
    return answers_.isEmpty() ? msg::kResultCancel : answers_.takeFirst();
}

} // namespace fyrel::platform
