#include "app/pages/fire/calc/design_fire_check.h"

#include "app/document/locale_numbers.h"
#include "app/pages/fire/calc/design_fire_curve.h"
#include "app/pages/fire/calc/design_fire_load.h"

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

namespace {

// ParseNumber of the text when it is a valid number, 0 otherwise.
float ValidOr0(const QString& text)
{
    return document::IsValidNumber(text) ? document::ParseNumber(text) : 0.0F;
}

} // namespace

DesignFireInput DesignFireInputOf(const DesignFireFields& fields)
{
    const auto& row = fields.row;
    DesignFireInput input;
    input.growthTime =
        row[0] == QLatin1String(kUserDefinedOccupancy) ? ValidOr0(row[1]) : GrowthTime(row[1].toStdString());
    input.fireArea = ValidOr0(fields.fireArea);
    input.rhrDensity = ValidOr0(row[2]);
    input.fireLoad = ValidOr0(row[3]);
    input.deltaQ2 = row[4].isEmpty() ? 0.0F : document::ParseNumber(row[4]);
    input.heatOfCombustion = ValidOr0(fields.heatOfCombustion);
    input.efficiency = ValidOr0(fields.efficiency);
    // δq1 is shown with two decimals and read back from that text.
    if (document::IsValidNumber(fields.riskArea)) {
        const double area = document::ReadFileNumber(document::FormatFileNumber(fields.riskArea, 0));
        if (const auto deltaQ1 = DeltaQ1(area)) {
            input.deltaQ1 = static_cast<float>(*deltaQ1);
        }
    }
    input.deltaN = fields.deltaN;
    return input;
}

void CheckDesignFireCurve(const DesignFireFields& fields, document::FieldCheck& check)
{
    const DesignFireKeys keys = ComputeDesignFireKeys(DesignFireInputOf(fields));
    if (keys.status == DesignFireStatus::Computed) {
        return;
    }
    QString reason = QString::fromStdString(keys.message);
    if (reason.endsWith(QLatin1Char('.'))) {
        reason.chop(1);
    }
    check.Holds(false, QStringLiteral("design fire"),
                reason.isEmpty() ? QStringLiteral("the fire releases no heat") : reason);
}

} // namespace fyrel::pages::fire
