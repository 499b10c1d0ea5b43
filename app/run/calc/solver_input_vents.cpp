#include "app/run/calc/solver_input_composer.h"

#include "app/document/locale_numbers.h"
#include "app/document/opening_law_check.h"
#include "app/pages/compartment/calc/compartment_check.h"
#include "app/pages/compartment/calc/layers_check.h"

#include <cmath>

// Groups 13 to 17: the opening laws of the parameters page, the smoke extractors and the groups of
// horizontal openings in the ceiling.

namespace fyrel::run {

void SolverInputComposer::OpeningLaws()
{
    const auto& tables = p_.parameters.msgBernoulli;
    // The parameters page's own check of the tables, rising temperatures included.
    document::FieldCheck check;
    document::CheckOpeningLaws(tables, check);
    out_.RefuseChecked(page::kParameters, check);
    // The fields taken from a temperature law: the first point's percentage, then temperature and
    // percentage of the second and third points. The first temperature is not written.
    const document::LawCell lawCells[] = {{0, 1}, {1, 0}, {1, 1}, {2, 0}, {2, 1}};
    const auto put = [&](int table, const document::LawCell& cell) {
        const QString where = Where(page::kParameters, document::OpeningLawField(table, cell.point, cell.column));
        out_.PutNumber(tables[static_cast<std::size_t>(table)][static_cast<std::size_t>(cell.point)]
                             [static_cast<std::size_t>(cell.column)],
                       {where, document::OpeningLawRange(table, cell.point, cell.column)}, 10);
    };
    out_.Header(QStringLiteral("   ropper1     ropT2   ropper2     ropT3   ropper3"));
    for (int table : {document::kStepwiseLaw, document::kLinearLaw}) {
        out_.Begin();
        for (const document::LawCell& cell : lawCells) {
            put(table, cell);
        }
        out_.End();
    }
    // The time law: the percentage before the second point's time.
    out_.Header(QStringLiteral("   ropper1  roptime2"));
    out_.Begin();
    for (const document::LawCell& cell : document::kTimeLawCells) {
        put(document::kTimeLaw, cell);
    }
    out_.End();

    out_.Header(QStringLiteral("               ropT0"));
    out_.Begin();
    out_.PutNumber(p_.parameters.txtParameters[parameter::kOpeningTemperature],
                   ParameterField(parameter::kOpeningTemperature), 20);
    out_.End();
}

void SolverInputComposer::ForcedVents()
{
    out_.Header(QStringLiteral("       zFV    DiamFV       VFV   signMFV iopevolFV"));
    const int extractors = std::clamp<int>(p_.compartment.updExtractors, 0, document::kExtractors);
    for (int k = 0; k < extractors; ++k) {
        const auto& row = p_.compartment.msgVentilation[static_cast<std::size_t>(k)];
        out_.Begin();
        for (std::size_t column = 0; column < 3; ++column) {
            const document::range::NamedRange& named = range::kExtractorColumns[column];
            const QString where = Where(page::kCompartment,
                                        QStringLiteral("Extractor %1, ").arg(k + 1) + QString::fromUtf8(named.caption));
            out_.PutNumber(row[column], {where, named.values}, 10);
            if (column == 0) {
                // The compartment page's own rule, in its words.
                document::FieldCheck check;
                pages::CheckExtractorHeight(row[column], height_, QStringLiteral("Extractor %1, Height").arg(k + 1),
                                            check);
                out_.RefuseChecked(page::kCompartment, check);
            }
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
    const int groups = HorizontalGroups();
    for (int k = 0; k < groups; ++k) {
        const document::HorzCells& cells = p_.stores.HorzOpenings[static_cast<std::size_t>(k)];
        // The layers page's own check of the group, in its words.
        document::FieldCheck check;
        pages::CheckHorzGroup(
            {cells[document::horz::kDiameter].DisplayText(), cells[document::horz::kNumber].DisplayText()},
            QStringLiteral("Group %1, ").arg(k + 1), check);
        out_.RefuseChecked(Where(page::kLayers, QStringLiteral("Ceiling")), check);
        const QString where = Where(page::kLayers, QStringLiteral("Ceiling, Group %1, ").arg(k + 1));
        const QString diameterWhere = where + QStringLiteral("Diameter");
        const QString numberWhere = where + QStringLiteral("Number of Openings");
        const double diameter = out_.CellDouble(cells[document::horz::kDiameter], {diameterWhere, range::kLength});
        out_.Begin();
        out_.PutInteger(out_.CellWhole(cells[document::horz::kNumber], {numberWhere, range::kPositive}), 10);
        out_.PutSingle(pages::RoofOpeningArea(diameter), 10, diameterWhere);
        out_.PutInteger(OpeningLaw(cells[document::horz::kVariation], where + QStringLiteral("Variation")), 10);
        out_.End();
    }
    // The layers page's rule of the groups together.
    if (groups > 0) {
        std::array<std::array<QString, 2>, document::kHorzGroups> texts;
        for (std::size_t k = 0; k < texts.size(); ++k) {
            const document::HorzCells& cells = p_.stores.HorzOpenings[k];
            texts[k] = {cells[document::horz::kDiameter].DisplayText(), cells[document::horz::kNumber].DisplayText()};
        }
        document::FieldCheck check;
        pages::CheckRoofOpenings(texts, groups, floorArea_, check);
        out_.RefuseChecked(Where(page::kLayers, QStringLiteral("Ceiling")), check);
    }
}

} // namespace fyrel::run
