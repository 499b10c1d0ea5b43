/*
 * Converts between numbers and chart texts, using the document's locale functions for the decimal
 * separator.
 */
#include "app/charts/calc/chart_numbers.h"

#include "app/document/locale_numbers.h"
#include "platform/files/fixed_format.h"

namespace fyrel::charts {

QString FormatPattern(double value, int decimals, bool leadingZero)
{
    // Formatted with a dot first; UserNumberText then swaps in the user's separator.
    return UserNumberText(platform::DecimalsText(value, decimals, platform::Ties::AwayFromZero, leadingZero));
}

QString UserNumberText(const std::string& dotted)
{
    QString text = QString::fromStdString(dotted);
    return text.replace(QLatin1Char('.'), document::GetDecimalSeparator());
}

QString LabelFormat(int decimals)
{
    if (decimals <= 0)
        return QStringLiteral("0");
    return QStringLiteral("0") + document::GetDecimalSeparator() + QString(decimals, QLatin1Char('0'));
}

int DecimalsOfFormat(const QString& format)
{
    // Skips the leading "0" and counts the rest, whatever the separator: "0.00" gives 2, "0" gives
    // 0.
    return static_cast<int>(format.mid(1).count(QLatin1Char('0')));
}

std::optional<double> ReadCaption(const QString& caption)
{
    const QString text = caption.trimmed();
    // Checked first, so that text such as an empty caption's is not converted unless it passes as
    // a number.
    if (!document::IsValidNumber(text))
        return std::nullopt;
    // Double precision, as the values it is compared with.
    return document::ReadFileNumber(document::FormatFileNumber(text));
}

} // namespace fyrel::charts
