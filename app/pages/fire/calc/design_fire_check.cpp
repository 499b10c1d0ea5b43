#include "app/pages/fire/calc/design_fire_check.h"

#include "app/pages/fire/calc/design_fire_curve.h"

namespace fyrel::pages::fire {

void CheckDesignFireRow(const std::array<QString, 5>& row, document::FieldCheck& check)
{
    namespace range = document::range;
    const QString growth = QStringLiteral("Fire Growth Rate");
    if (row[0] == QLatin1String(kUserDefinedOccupancy)) {
        check.Typed(growth, row[1], range::kDuration);
    } else {
        check.Holds(GrowthTime(row[1].toStdString()) > 0.0F, growth,
                    QLatin1Char('"') + row[1] + QStringLiteral("\" is none of Slow, Medium, Fast and Ultra Fast"));
    }
    check.Typed(QStringLiteral("RHRf"), row[2], range::kReleaseDensity);
    check.Typed(QStringLiteral("Fire Load qf,k"), row[3], range::kPositive);
    check.Typed(QStringLiteral("Danger of Fire Activation"), row[4], range::kPositive);
}

} // namespace fyrel::pages::fire
