#include "app/report/calc/report_values.h"

#include "app/document/locale_numbers.h"

#include <cmath>

namespace fyrel::report {

int StoreCode(const document::StoreCell& cell)
{
    const QString text = cell.DisplayText();
    if (!document::IsValidNumber(text)) {
        return -1;
    }
    const float value = document::ParseNumber(text);
    if (value != std::floor(value) || std::fabs(value) > 32767.0F) {
        return -1;
    }
    return static_cast<int>(value);
}

QString ShownNumber(const std::string& fileText)
{
    QString text = QString::fromStdString(fileText);
    const qsizetype point = text.indexOf(QLatin1Char('.'));
    if (point >= 0) {
        text.replace(point, 1, document::GetDecimalSeparator());
    }
    return text;
}

QString ListText(const QStringList& list, int index)
{
    return index >= 0 && index < list.size() ? list.at(index) : QString();
}

const QStringList& AirEntrainmentModels()
{
    static const QStringList list{QStringLiteral("Mc Caffrey"), QStringLiteral("Heskestad"), QStringLiteral("Thomas"),
                                  QStringLiteral("Zukoski")};
    return list;
}

const QStringList& CombustionModels()
{
    static const QStringList list{QStringLiteral("No combustion model"), QStringLiteral("External flaming"),
                                  QStringLiteral("Extended fire duration")};
    return list;
}

const QStringList& OpeningVariations()
{
    static const QStringList list{QStringLiteral("Constant"), QStringLiteral("Temp Dependent"),
                                  QStringLiteral("Stepwise"), QStringLiteral("Linear"),
                                  QStringLiteral("Time Dependent")};
    return list;
}

} // namespace fyrel::report
