#include "app/document/opening_law_check.h"

#include "app/document/locale_numbers.h"

namespace fyrel::document {
namespace {

const char* const kLawNames[] = {"Stepwise Variation", "Linear Variation", "Time Dependent Openings"};

// A point of a temperature law: a temperature above 0 °C and a share of the openings.
constexpr ValueRange kLawPointShare{0.0, false, 100.0, true};

} // namespace

QString OpeningLawField(int table, int point, int column)
{
    const QString name = column == 1         ? QStringLiteral("% of Total Openings")
                         : table == kTimeLaw ? QStringLiteral("Time")
                                             : QStringLiteral("Temperature");
    return QString::fromLatin1(kLawNames[table]) + QStringLiteral(", point %1, ").arg(point + 1) + name;
}

const ValueRange& OpeningLawRange(int table, int /*point*/, int column)
{
    if (table == kTimeLaw) {
        // The second time follows the first (0): the two points may not share it.
        return column == 1 ? range::kPercentage : range::kDuration;
    }
    return column == 1 ? kLawPointShare : range::kPositive;
}

bool CheckOpeningLawCell(FieldCheck& check, int table, int point, int column, const QString& text)
{
    return check.Typed(OpeningLawField(table, point, column), text, OpeningLawRange(table, point, column));
}

void CheckOpeningLaws(const OpeningLawTables& tables, FieldCheck& check)
{
    for (const LawCell& cell : kTimeLawCells) {
        CheckOpeningLawCell(
            check, kTimeLaw, cell.point, cell.column,
            tables[kTimeLaw][static_cast<std::size_t>(cell.point)][static_cast<std::size_t>(cell.column)]);
    }
    for (int table : {kStepwiseLaw, kLinearLaw}) {
        const auto& points = tables[static_cast<std::size_t>(table)];
        for (int point = 0; point < kBernoulliRows; ++point) {
            for (int column = 0; column < 2; ++column) {
                CheckOpeningLawCell(check, table, point, column,
                                    points[static_cast<std::size_t>(point)][static_cast<std::size_t>(column)]);
            }
        }
        for (std::size_t point = 1; check.Ok() && point < points.size(); ++point) {
            check.Holds(*TypedNumber(points[point - 1][0]) < *TypedNumber(points[point][0]),
                        OpeningLawField(table, static_cast<int>(point), 0),
                        QStringLiteral("it must be greater than the temperature of point %1").arg(point));
        }
    }
}

} // namespace fyrel::document
