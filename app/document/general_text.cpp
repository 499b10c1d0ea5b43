#include "app/document/general_text.h"

#include "platform/files/general_text.h"
#include "platform/services/locale_access.h"

#include <string>

namespace fyrel::document {
namespace {

// The general text of the file layer with `separator` in place of its decimal point (a general
// text holds at most one).
QString WithSeparator(const std::string& text, const QString& separator)
{
    QString result = QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
    const qsizetype point = result.indexOf(QLatin1Char('.'));
    if (point >= 0) {
        result.replace(point, 1, separator);
    }
    return result;
}

} // namespace

QString FormatGeneral(float value)
{
    return WithSeparator(platform::GeneralText(value), platform::CurrentLocale().decimalSeparator());
}

QString FormatGeneral(double value)
{
    return WithSeparator(platform::GeneralText(value), platform::CurrentLocale().decimalSeparator());
}

QString FormatGeneralFile(float value)
{
    return QString::fromStdString(platform::GeneralText(value));
}

QString FormatGeneralFile(double value)
{
    return QString::fromStdString(platform::GeneralText(value));
}

double RoundHalfEven(double value, int decimals)
{
    return platform::RoundHalfEven(value, decimals);
}

} // namespace fyrel::document
