#include "app/run/calc/run_receiver.h"

#include <QFile>
#include <QLocale>

#include <cmath>
#include <limits>

#include "app/run/calc/async_shell.h"

namespace fyrel::run {

namespace {

// The numbers and descriptions of the two conversion errors a protocol text can raise.
constexpr int kErrorOverflow = 6;
constexpr int kErrorTypeMismatch = 13;

} // namespace

RunReceiver::RunReceiver(AsyncShell& shell, QString runPath, QObject* parent)
    : QObject(parent), shell_(shell), runPath_(std::move(runPath))
{
    connect(&shell_, &AsyncShell::TextReceived, this, &RunReceiver::Change);
}

void RunReceiver::Change(const QByteArray& text)
{
    lastText_ = text;
    if (messageCount_ == 0) {
        messageCount_ = 1;
        ReadWhole(text, hTextWindow_);
    } else if (messageCount_ == 1) {
        messageCount_ = 2;
        if (ReadWhole(text, hWindow_)) {
            // The engine opens its files by these bytes, so they must be the file system's own.
            shell_.Send(QFile::encodeName(runPath_));
        }
    } else if (text.startsWith("Time")) {
        ReadSingle(text.mid(4), time_);
    } else if (text.startsWith("Temp")) {
        if (ReadSingle(text.mid(4), temperature_)) {
            emit Draw();
            ++messageCount_;
        }
    } else if (text == "End") {
        messageCount_ = 0;
    }
}

std::optional<double> RunReceiver::ReadNumber(const QByteArray& text)
{
    // The protocol's own number form: "." as the decimal separator, no grouping.
    static const QLocale wire = [] {
        QLocale c = QLocale::c();
        c.setNumberOptions(QLocale::RejectGroupSeparator);
        return c;
    }();
    bool ok = false;
    const double number = wire.toDouble(QString::fromLatin1(text), &ok);
    if (!ok || !std::isfinite(number)) {
        Fail(kErrorTypeMismatch, "Type mismatch");
        return std::nullopt;
    }
    return number;
}

bool RunReceiver::ReadWhole(const QByteArray& text, qint32& value)
{
    const std::optional<double> number = ReadNumber(text);
    if (!number) {
        return false;
    }
    const double rounded = std::nearbyint(*number); // halves to the even integer
    if (rounded < std::numeric_limits<qint32>::min() || rounded > std::numeric_limits<qint32>::max()) {
        Fail(kErrorOverflow, "Overflow");
        return false;
    }
    value = static_cast<qint32>(rounded);
    return true;
}

bool RunReceiver::ReadSingle(const QByteArray& text, float& value)
{
    const std::optional<double> number = ReadNumber(text);
    if (!number) {
        return false;
    }
    if (std::fabs(*number) > std::numeric_limits<float>::max()) {
        Fail(kErrorOverflow, "Overflow");
        return false;
    }
    value = static_cast<float>(*number);
    return true;
}

void RunReceiver::Fail(int number, const char* description)
{
    emit ShellError(QStringLiteral("Error Shell %1: %2").arg(number).arg(QLatin1String(description)));
}

} // namespace fyrel::run
