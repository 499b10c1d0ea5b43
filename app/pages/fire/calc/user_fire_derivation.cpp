#include "app/pages/fire/calc/user_fire_derivation.h"

#include "app/document/locale_numbers.h"
#include "app/pages/fire/calc/user_fire_check.h"

namespace fyrel::pages::fire {

namespace {

char DecimalSeparator()
{
    const QString separator = document::GetDecimalSeparator();
    return separator.isEmpty() ? '.' : separator.at(0).toLatin1();
}

} // namespace

UserFireFactors UserFireFactorsOf(const QString& fireArea, const QString& heatOfCombustion, const QString& efficiency)
{
    UserFireFactors factors;
    factors.fireArea = document::TypedNumber(fireArea).value_or(0.0);
    factors.heatOfCombustion = document::TypedNumber(heatOfCombustion).value_or(0.0);
    factors.efficiency = document::TypedNumber(efficiency).value_or(0.0);
    factors.decimalSeparator = DecimalSeparator();
    return factors;
}

UserFireRecompute RecomputeUserFireOf(document::ProjectData& project)
{
    document::FirePage& fire = project.fire;
    if (fire.optFireCurve == 0)
        return {};
    const auto& parameters = project.parameters.txtParameters;
    const UserFireFactors factors =
        UserFireFactorsOf(fire.txtFireArea, parameters[document::parameter::kHeatOfCombustion],
                          parameters[document::parameter::kEfficiency]);
    UserFireTable table = UserFireTableOf(fire);
    int points = fire.UserFirePoints;
    const UserFireRecompute result = RecomputeUserFire(table, points, UserFireModesOf(fire), factors, std::nullopt);
    if (result.outcome == UserFireOutcome::Refused)
        return result;
    for (int row = 1; row <= kUserFireRows; ++row) {
        document::UserFireRow& cells = fire.UserFireData[static_cast<std::size_t>(row - 1)];
        for (int col = 1; col <= 4; ++col)
            cells[static_cast<std::size_t>(col - 1)] = ToStoreCell(table.Cell(row, col));
    }
    fire.UserFirePoints = static_cast<std::int16_t>(points);
    return result;
}

} // namespace fyrel::pages::fire
