#include "app/pages/fire/calc/user_fire_check.h"

#include "app/document/locale_numbers.h"
#include "app/pages/fire/calc/fire_info_check.h"

#include <optional>

namespace fyrel::pages::fire {

namespace {

const QString kTable = QStringLiteral("user fire table");

QString CellField(int point, int column)
{
    return kTable + QStringLiteral(", point %1, ").arg(point)
           + QString::fromUtf8(document::range::kUserFireColumns[static_cast<std::size_t>(column - 1)].caption);
}

// What brings a derived cell back into its range: the fields it comes from (mf = RHR / Hc / m,
// RHR = mf Hc m, the area a share of the Max Fire Area).
QString DerivedFrom(const UserFireModes& modes, int column)
{
    if (column == 4) {
        return QStringLiteral("lower the Max Fire Area");
    }
    if (modes.columns == UserFireColumns::OnlyRhr) {
        return QStringLiteral("raise the heat of combustion or the efficiency, or lower the RHR");
    }
    return QStringLiteral("lower the heat of combustion, the efficiency or the mf");
}

std::optional<double> Number(const UserFireCheckInput& in, int row, int column)
{
    return in.table->Number(row, column, in.decimalSeparator);
}

void CheckCell(const UserFireCheckInput& in, int row, int column, document::FieldCheck& check)
{
    const QString text = QString::fromStdString(in.table->DisplayText(row, column, in.decimalSeparator));
    QString reason =
        document::TypedRefusal(text, document::range::kUserFireColumns[static_cast<std::size_t>(column - 1)].values);
    // A derived number out of range is named with the fields it comes from.
    if (!reason.isEmpty() && !text.isEmpty() && in.modes.Derives(column)) {
        reason += QStringLiteral("; ") + DerivedFrom(in.modes, column);
    }
    check.Holds(reason.isEmpty(), CellField(row, column), reason);
}

// Whether some point after the first has a value greater than 0 in the column.
bool AnyAfterTheFirst(const UserFireCheckInput& in, int column)
{
    for (int row = 2; row <= in.points; ++row) {
        const std::optional<double> value = Number(in, row, column);
        if (value && *value > 0.0) {
            return true;
        }
    }
    return false;
}

} // namespace

void CheckUserFire(const UserFireCheckInput& in, document::FieldCheck& check)
{
    check.Holds(in.points <= kUserFireMaxPoints, kTable, QString::fromUtf8(kUserFireTooLongReason));
    const int points = std::min(in.points, kUserFireMaxPoints);
    for (int row = 1; row <= points; ++row) {
        // The columns the user types come first: a derived cell is empty when its source is.
        for (const bool derived : {false, true}) {
            for (int column = 1; column <= 4; ++column) {
                if (in.modes.Derives(column) == derived) {
                    CheckCell(in, row, column, check);
                }
            }
        }
        if (const std::optional<double> area = Number(in, row, 4)) {
            fire::CheckFireAreaOnFloor(CellField(row, 4),
                                       QString::fromStdString(in.table->DisplayText(row, 4, in.decimalSeparator)),
                                       *area, in.floorArea, check);
        }
        // The fire is interpolated between neighbouring points: a time going back would take
        // back burnt fuel.
        const std::optional<double> time = Number(in, row, 1);
        const std::optional<double> before = row > 1 ? Number(in, row - 1, 1) : std::nullopt;
        check.Holds(!time || !before || static_cast<float>(*time) >= static_cast<float>(*before), CellField(row, 1),
                    QString::fromStdString(in.table->DisplayText(row, 1, in.decimalSeparator))
                        + QStringLiteral(" is before the time of point %1").arg(row - 1));
    }
    check.Holds(AnyAfterTheFirst(in, 4), kTable,
                QStringLiteral("no point after the first has a fire area greater than 0"));
    check.Holds(in.combustionModel != kExtendedFireDuration || AnyAfterTheFirst(in, 2), kTable,
                QStringLiteral("the Extended fire duration needs a point after the first with an RHR above 0"));
}

UserFireCell ToUserFireCell(const document::StoreCell& cell)
{
    if (cell.IsEmpty())
        return std::monostate{};
    if (cell.IsNumber())
        return document::ReadFileNumber(cell.FileText());
    return cell.DisplayText().toStdString();
}

document::StoreCell ToStoreCell(const UserFireCell& cell)
{
    if (const auto* number = std::get_if<double>(&cell))
        return document::StoreCell::Double(*number);
    if (const auto* text = std::get_if<std::string>(&cell))
        return document::StoreCell::Text(QString::fromStdString(*text));
    return {};
}

UserFireTable UserFireTableOf(const document::FirePage& fire)
{
    UserFireTable table;
    for (int row = 1; row <= kUserFireRows; ++row) {
        const document::UserFireRow& cells = fire.UserFireData[static_cast<std::size_t>(row - 1)];
        for (int col = 1; col <= 4; ++col)
            table.Cell(row, col) = ToUserFireCell(cells[static_cast<std::size_t>(col - 1)]);
    }
    return table;
}

UserFireModes UserFireModesOf(const document::FirePage& fire)
{
    UserFireModes modes;
    modes.columns = fire.optUser == 0   ? UserFireColumns::RhrAndMf
                    : fire.optUser == 2 ? UserFireColumns::OnlyMf
                                        : UserFireColumns::OnlyRhr;
    modes.areaInput = fire.chkUser != 0;
    return modes;
}

} // namespace fyrel::pages::fire
