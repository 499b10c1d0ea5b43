#include "app/run/calc/solver_input_composer.h"

#include "app/document/locale_numbers.h"

#include <cmath>
#include <optional>

// Groups 13 to 17: the opening laws of the parameters page, the smoke extractors and the groups of
// horizontal openings in the ceiling.

namespace fyrel::run {
namespace {

// π as the program has always taken it, in single precision.
constexpr float kPi = 3.1415927F;

} // namespace

void SolverInputComposer::OpeningLaws()
{
    const auto& tables = p_.parameters.msgBernoulli;
    const QString percent = QStringLiteral("% of Total Openings");
    // The point rows of a table and the fields taken from them: the first point's percentage, then
    // temperature and percentage of the second and third points. The first temperature is not written.
    struct Cell {
        std::size_t row;
        std::size_t column;
    };
    const Cell lawCells[] = {{0, 1}, {1, 0}, {1, 1}, {2, 0}, {2, 1}};
    const QString names[] = {QStringLiteral("Stepwise Variation"), QStringLiteral("Linear Variation")};
    out_.Header(QStringLiteral("   ropper1     ropT2   ropper2     ropT3   ropper3"));
    for (std::size_t table = 0; table < 2; ++table) {
        out_.Begin();
        for (const Cell& cell : lawCells) {
            const QString where =
                Where(page::kParameters, names[table] + QStringLiteral(", point %1, ").arg(cell.row + 1)
                                             + (cell.column == 0 ? QStringLiteral("Temperature") : percent));
            const ValueRange& values = cell.column == 0 ? range::kCelsius : range::kPercentage;
            out_.Put(out_.NumberText(tables[table][cell.row][cell.column], {where, values}), 10, where);
        }
        out_.End();
        // The run interpolates between the points: their temperatures rise from one to the next.
        const std::optional<double> second = document::TypedNumber(tables[table][1][0]);
        const std::optional<double> third = document::TypedNumber(tables[table][2][0]);
        if (second && third && !(*third > *second)) {
            out_.Refuse(Where(page::kParameters, names[table] + QStringLiteral(", point 3, Temperature")),
                        QStringLiteral("it must be greater than the temperature of point 2"));
        }
    }

    // The time law: the percentage before the second point's time; the first time is always 0 and
    // the second percentage always 100.
    const QString timeTable = QStringLiteral("Time Dependent Openings");
    const QString before = Where(page::kParameters, timeTable + QStringLiteral(", point 1, ") + percent);
    const QString from = Where(page::kParameters, timeTable + QStringLiteral(", point 2, Time"));
    out_.Header(QStringLiteral("   ropper1  roptime2"));
    out_.Begin();
    out_.Put(out_.NumberText(tables[2][0][1], {before, range::kPercentage}), 10, before);
    // The second point's time follows the first (0): the points may not share it.
    out_.Put(out_.NumberText(tables[2][1][0], {from, range::kDuration}), 10, from);
    out_.End();

    const QString threshold = Where(page::kParameters, QStringLiteral("Temperature Dependent"));
    out_.Header(QStringLiteral("               ropT0"));
    out_.Begin();
    out_.Put(out_.NumberText(p_.parameters.txtParameters[3], {threshold, range::kCelsius}), 20, threshold);
    out_.End();
}

void SolverInputComposer::ForcedVents()
{
    const QString columns[] = {QStringLiteral("Height"), QStringLiteral("Diameter"), QStringLiteral("Volume")};
    const ValueRange ranges[] = {range::kElevation, range::kLength, range::kRate};
    out_.Header(QStringLiteral("       zFV    DiamFV       VFV   signMFV iopevolFV"));
    const int extractors = std::clamp<int>(p_.compartment.updExtractors, 0, document::kExtractors);
    for (int k = 0; k < extractors; ++k) {
        const auto& row = p_.compartment.msgVentilation[static_cast<std::size_t>(k)];
        out_.Begin();
        for (std::size_t column = 0; column < 3; ++column) {
            const QString where =
                Where(page::kCompartment, QStringLiteral("Extractor %1, ").arg(k + 1) + columns[column]);
            out_.Put(out_.NumberText(row[column], {where, ranges[column]}), 10, where);
        }
        // Only the exact text "in" blows air in; anything else extracts.
        out_.PutInteger(row[3] == QStringLiteral("in") ? 1 : -1, 10);
        out_.PutInteger(0, 10); // always open
        out_.End();
    }
}

void SolverInputComposer::HorizontalVents()
{
    out_.Header(QStringLiteral("      nbHV   rAreaHV iopevolHV"));
    const int groups = std::clamp<int>(p_.stores.HorzGroupCount, 0, document::kHorzGroups);
    for (int k = 0; k < groups; ++k) {
        const document::HorzCells& cells = p_.stores.HorzOpenings[static_cast<std::size_t>(k)];
        const QString where = Where(page::kLayers, QStringLiteral("Ceiling, Group %1, ").arg(k + 1));
        const QString diameterWhere = where + QStringLiteral("Diameter");
        const QString numberWhere = where + QStringLiteral("Number of Openings");
        const double diameter = out_.CellDouble(cells[document::horz::kDiameter], {diameterWhere, range::kLength});
        out_.Begin();
        out_.Put(out_.CellWholeText(cells[document::horz::kNumber], {numberWhere, range::kPositive}), 10, numberWhere);
        out_.PutSingle(static_cast<float>(diameter * diameter * static_cast<double>(kPi) / 4.0), 10, diameterWhere);
        out_.PutInteger(OpeningLaw(cells[document::horz::kVariation], where + QStringLiteral("Variation")), 10);
        out_.End();
    }
}

} // namespace fyrel::run
