#include "app/run/calc/solver_input_composer.h"

#include "app/document/floor_area.h"
#include "app/document/locale_numbers.h"
#include "app/pages/fire/calc/design_fire_check.h"
#include "app/pages/fire/calc/fire_info_check.h"
#include "app/pages/fire/calc/user_fire_check.h"
#include "app/run/calc/design_fire_input.h"

// Group 12: the design fire by its key values, or the points of the user fire table.

namespace fyrel::run {
namespace {

constexpr float kKiloToUnit = 1000.0F;    // kW/m² to W/m²
constexpr double kMegaToUnit = 1000000.0; // MW to W

} // namespace

void SolverInputComposer::Fire()
{
    if (p_.fire.optFireCurve == 0) {
        DesignFire();
    } else {
        UserFire();
    }
}

void SolverInputComposer::DesignFire()
{
    using namespace range;
    const document::FirePage& f = p_.fire;
    const auto& cells = f.msgFireCurve1;
    // The inputs of the curve, each named should it be missing; the fire page's check asks the same.
    const QString areaWhere = Where(page::kFire, QStringLiteral("Max Fire Area"));
    const QString rhrfWhere = Where(page::kFire, QStringLiteral("RHRf"));
    // The fire page's own checks of the area and of the occupancy row, in its words.
    document::FieldCheck check;
    pages::fire::CheckMaxFireArea(f.txtFireArea, p_.compartment, check);
    const float area = out_.Number(f.txtFireArea, {areaWhere, kMaxFireArea});
    pages::fire::CheckDesignFireRow(cells, check);
    out_.RefuseChecked(page::kFire, check);
    const float rhrf = out_.Number(cells[2], {rhrfWhere, kReleaseDensity});
    out_.Number(f.txtFRArea, {Where(page::kFire, QStringLiteral("Fire Risk Area")), kArea});

    out_.Header(QStringLiteral("    rmfmax  tplateau tendplate  tendfire rfirearea      RHRf"));
    if (out_.Refused()) {
        return;
    }
    // The curve of the document as it stands, so that the times and the peak belong to the fire
    // area written beside them.
    const pages::fire::DesignFireFields fields = DesignFireFieldsOf(p_, context_.DeltaFactors);
    const pages::fire::DesignFireKeys keys = ComputeDesignFireKeys(pages::fire::DesignFireInputOf(fields));
    const QString curveWhere = Where(page::kFire, QStringLiteral("design fire"));
    // The fire page's own check of the curve, in its words.
    document::FieldCheck curve;
    pages::fire::CheckDesignFireCurve(fields, curve);
    out_.RefuseChecked(page::kFire, curve);
    if (out_.Refused()) {
        return;
    }
    // The key values as the fire page shows them, read back in single precision.
    const auto texts = keys.KeyTexts();
    out_.Begin();
    for (std::size_t key : {3U, 0U, 1U, 2U}) { // peak pyrolysis rate, then the three times
        out_.PutSingle(document::ParseNumber(QString::fromStdString(texts[key])), 10, curveWhere);
    }
    out_.PutSingle(area, 10, areaWhere);
    out_.PutSingle(rhrf * kKiloToUnit, 10, rhrfWhere);
    out_.End();
}

void SolverInputComposer::UserFire()
{
    const document::FirePage& f = p_.fire;
    out_.Header(QStringLiteral("      time       RHR       rmf    rfArea"));
    const QString table = Where(page::kFire, QStringLiteral("user fire table"));
    const int points = std::min<int>(std::max<int>(f.UserFirePoints, 0), pages::fire::kUserFireMaxPoints);
    // The fire page's own check of the table, its derived cells and the rules of its points, in
    // its words; the derived areas are shares of the Max Fire Area.
    document::FieldCheck check;
    const pages::fire::UserFireTable cells = pages::fire::UserFireTableOf(f);
    pages::fire::UserFireCheckInput input;
    input.table = &cells;
    input.points = f.UserFirePoints;
    input.modes = pages::fire::UserFireModesOf(f);
    input.combustionModel = f.cboCombustion;
    input.decimalSeparator = document::GetDecimalSeparator().toLatin1().at(0);
    input.floorArea = document::FloorArea(p_.compartment);
    if (!input.modes.areaInput) {
        pages::fire::CheckMaxFireArea(f.txtFireArea, p_.compartment, check);
    }
    pages::fire::CheckUserFire(input, check);
    out_.RefuseChecked(page::kFire, check);
    for (int j = 0; j < points; ++j) {
        const document::UserFireRow& row = f.UserFireData[static_cast<std::size_t>(j)];
        FieldSource source[4];
        for (std::size_t column = 0; column < 4; ++column) {
            const document::range::NamedRange& named = range::kUserFireColumns[column];
            source[column] = {Where(table, QStringLiteral("point %1, ").arg(j + 1) + QString::fromUtf8(named.caption)),
                              named.values};
        }
        out_.Begin();
        out_.PutCell(row[0], source[0], 10);
        const double rhr = out_.CellDouble(row[1], source[1]) * kMegaToUnit;
        out_.PutDouble(rhr, 15, source[1].where);
        out_.PutCell(row[2], source[2], 15);
        const float area = out_.CellNumber(row[3], source[3]);
        out_.PutSingle(area, 15, source[3].where);
        out_.End();
    }
}

} // namespace fyrel::run
