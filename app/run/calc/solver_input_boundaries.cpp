/*
 * Turns the stored layers, wall lengths and openings into the ceiling, floor, wall, material and
 * opening groups of the solver input. PlanBoundaries must run first: it splits the layers into
 * elements and fills the boundary list, the layer table and the material table that the writing
 * methods index. CeilingAndFloor keeps the roof rise that Openings hands to its check of the wall
 * outline, so it has to run before Openings. Refusals are recorded in the shared line writer
 * rather than thrown, so the methods go on with substitute values and the lines are withheld at
 * the end.
 */
#include "app/run/calc/solver_input_composer.h"

#include "app/document/locale_numbers.h"
#include "app/document/solver_field.h"
#include "app/pages/compartment/calc/compartment_check.h"
#include "app/pages/compartment/calc/layers_check.h"

#include <cmath>

// The boundaries: the layer and material tables, the ceiling, floor and walls with their
// conduction elements, the materials and the vertical openings.

namespace fyrel::run {
namespace {

// Boundary numbers count from 1, with walls as 1 to 4, so every index into the stores is the
// number less one.
constexpr int kCeiling = 5;
constexpr int kFloor = 6;
// Layer thicknesses are held in centimetres and written in metres: an element of 2 cm goes out as
// 0.02.
constexpr float kCmPerM = 100.0F;

// Takes a boundary number from 1 to 6 and does not test it. The names are static, so the returned
// reference stays valid.
const QString& BoundaryName(int boundary)
{
    static const QString names[] = {QStringLiteral("Wall 1"), QStringLiteral("Wall 2"),  QStringLiteral("Wall 3"),
                                    QStringLiteral("Wall 4"), QStringLiteral("Ceiling"), QStringLiteral("Floor")};
    return names[boundary - 1];
}

// Variation codes as the pages store them (Constant, Temp Dependent, Stepwise, Linear, Time
// Dependent) and the engine's opening law of each.
constexpr int kOpeningLawOfVariation[] = {0, 4, 1, 2, 3};
// These bounds also keep the index into the five opening laws within the table.
constexpr ValueRange kVariationCodes = platform::WholeBounds(0, 4);
constexpr ValueRange kAdiabaticFlags = platform::WholeBounds(0, 1); // 0 yes, 1 no

} // namespace

// Collects the used layers of every boundary, then splits them, numbers the materials and tests
// the total against the engine's state vector. It needs nbwall_ set beforehand and appends to the
// tables, so it is meant to run once per composer.
void SolverInputComposer::PlanBoundaries()
{
    // With three walls the order is 1, 2, 3, 5, 6. A wall is therefore found at its number less
    // one, but ceiling and floor only by counting from the end of the list.
    std::vector<int> order;
    for (int wall = 1; wall <= nbwall_; ++wall) {
        order.push_back(wall);
    }
    order.push_back(kCeiling);
    order.push_back(kFloor);

    // Grows in step with layerTable_ and layerWhere_, so one row number addresses the same layer
    // in all three.
    std::vector<float> thickness;
    for (int boundary : order) {
        const auto& layers = p_.stores.WallLayers[static_cast<std::size_t>(boundary - 1)];
        PlannedBoundary plan;
        plan.boundary = boundary;
        for (int layer = 0; layer < document::kLayersPerBoundary; ++layer) {
            const document::LayerCells& cells = layers[static_cast<std::size_t>(layer)];
            if (cells[document::layer::kMaterial].IsEmpty()) {
                continue; // an empty layer between used ones is skipped
            }
            const QString where =
                Where(page::kLayers, BoundaryName(boundary) + QStringLiteral(", Layer %1").arg(layer + 1));
            MaterialKey key;
            // Slot 0 holds the material name. The thickness, which is column 0, is kept out of the
            // key, so two layers that differ only in thickness can share a material.
            key[0] = cells[document::layer::kMaterial].DisplayText();
            float layerThickness = 0.0F;
            for (int property = document::layer::kThickness; property < document::kLayerProperties; ++property) {
                const int column = property - document::layer::kThickness;
                const FieldSource source{Where(where, document::layer::kHeadings[column]),
                                         document::range::kLayerRanges[column]};
                // The thickness passes through here as well, but its text is not used; the number
                // is read separately below.
                const QString text = out_.CellText(cells[static_cast<std::size_t>(property)], source);
                if (property == document::layer::kThickness) {
                    layerThickness = out_.CellNumber(cells[static_cast<std::size_t>(property)], source);
                } else {
                    key[static_cast<std::size_t>(column)] = text;
                }
            }
            // The row is the table size before the push, which makes it the index of the key added
            // next. The split stays empty until the boundary's layers have been counted.
            plan.layers.push_back({static_cast<int>(layerTable_.size()), {}, where});
            layerTable_.push_back(key);
            layerWhere_.push_back(where);
            thickness.push_back(layerThickness);
        }
        if (plan.layers.empty()) {
            // The engine needs at least one element in every boundary it reads.
            out_.Refuse(Where(page::kLayers, BoundaryName(boundary)), QStringLiteral("the boundary has no layers"));
        }
        // SplitLayer takes the number of used layers in the boundary, which is known only after
        // the loop above; hence the second pass.
        const int used = static_cast<int>(plan.layers.size());
        for (PlannedLayer& layer : plan.layers) {
            layer.split = SplitLayer(thickness[static_cast<std::size_t>(layer.row)], used);
            // Written as a negated comparison so that a thickness that is not a number is refused
            // along with zero and negative ones.
            if (!(layer.split.thickness > 0.0F)) {
                out_.Refuse(Where(layer.where, document::layer::kHeadings[0]),
                            QStringLiteral("the layer is too thin to be split into %1 elements of at least 0.0001 cm")
                                .arg(layer.split.count));
            }
        }
        boundaries_.push_back(plan);
    }
    // Numbering waits until the rows of all boundaries are in, so that equal layers are matched
    // across boundaries and not just within one.
    materials_ = NumberMaterials(layerTable_);

    // Ceiling and floor count their elements plus one node each; every wall twice that, for its
    // upper and its lower part.
    int state = engine_limits::kGasValues;
    // With four walls and 7 elements in every boundary this gives 7 + 2 × 8 + 4 × 16 = 87 values,
    // which fits in 93. With 8 elements each it gives 7 + 2 × 9 + 4 × 18 = 97 and is refused.
    for (const PlannedBoundary& plan : boundaries_) {
        state += (plan.boundary <= document::kBoundaryCount - 2 ? 2 : 1) * (plan.ElementCount() + 1);
    }
    if (state > engine_limits::kStateValues) {
        out_.Refuse(page::kLayers,
                    QStringLiteral("the layers give the zone model %1 values to integrate, more than its %2")
                        .arg(state)
                        .arg(engine_limits::kStateValues));
    }
}

// Writes one line per element, in layer order, under the count line the caller has already
// written. Each line pairs a thickness in metres with the number of the layer's material.
void SolverInputComposer::ElementLines(const PlannedBoundary& boundary)
{
    for (const PlannedLayer& layer : boundary.layers) {
        const int material = materials_.materialOfLayer[static_cast<std::size_t>(layer.row)];
        const QString where = Where(layer.where, document::layer::kHeadings[0]);
        for (int element = 0; element < layer.split.count; ++element) {
            out_.Begin();
            out_.PutSingle(layer.split.thickness / kCmPerM, 10, where);
            out_.PutInteger(material, 7);
            out_.End();
        }
        // What the equal elements leave over becomes one more element of its own thickness,
        // written after them with the same material.
        if (layer.split.remainder) {
            out_.Begin();
            out_.PutSingle(layer.split.remainderThickness / kCmPerM, 10, where);
            out_.PutInteger(material, 7);
            out_.End();
        }
    }
}

void SolverInputComposer::CeilingAndFloor()
{
    // The roof rise goes with the roof options whatever the compartment form: on the ceiling's
    // count line for a pitched roof, and again on the floor's for a double pitch. The engine takes
    // it only for a rectangular compartment.
    const QString riseWhere = Where(page::kCompartment, QStringLiteral("Ceilling Height"));
    const QString& riseText = p_.compartment.txtRectCompartment[document::CompartmentPage::kRectCeiling];
    float rise = 0.0F;
    // A flat roof leaves the rise at 0 and its box unread. For a pitched roof a rectangular
    // compartment has the typed text checked as a length, while any other form only needs a number
    // there.
    if (RoofOption() != 0) {
        rise = IsRectangular() ? out_.Number(riseText, {riseWhere, range::kLength})
                               : out_.Single(document::ParseNumber(riseText), {riseWhere, range::kAny});
    }
    // The comparison with the height is made only while nothing has been refused, so it works on a
    // rise that has already passed its own check.
    if (RoofOption() != 0 && IsRectangular() && !out_.Refused()) {
        // The compartment page's own rule of the rise against the height, in its words.
        document::FieldCheck check;
        pages::CheckRoofRise(riseText, p_.compartment.HeightText(), check);
        out_.RefuseChecked(page::kCompartment, check);
    }
    // Kept for Openings, where the outline of a wall under a pitched roof depends on it.
    rise_ = rise;
    // Ceiling and floor are the last two entries whatever the number of walls: with three walls
    // the list has five entries and these are 3 and 4. An unplanned, empty list would make this
    // unsigned subtraction wrap.
    const std::size_t ceiling = boundaries_.size() - 2;
    const QString headers[2][3] = {
        {QStringLiteral("   CEILING"), QStringLiteral("    nbeleC"), QStringLiteral("    rlelem   nmat")},
        {QStringLiteral("     FLOOR"), QStringLiteral("    nbeleF"), QStringLiteral("    rlelem   nmat")}};
    for (std::size_t b = 0; b < 2; ++b) {
        for (const QString& header : headers[b]) {
            out_.Header(header);
        }
        const PlannedBoundary& plan = boundaries_[ceiling + b];
        out_.Begin();
        out_.PutInteger(plan.ElementCount(), 10);
        // A double pitch puts the rise on both count lines, a single pitch on the ceiling's alone
        // (b is 0), and a flat roof on neither.
        if (RoofOption() == 2 || (RoofOption() == 1 && b == 0)) {
            out_.PutSingle(rise, document::kRoofRiseField, riseWhere);
        }
        out_.End();
        ElementLines(plan);
    }
}

// Gives the checked length in metres, or 0 with a refusal recorded. A rectangular compartment
// takes it from the typed dimensions, so the stored wall lengths are not consulted there.
float SolverInputComposer::WallLength(int wall)
{
    if (IsRectangular()) {
        // Walls 1 and 3 run along the depth, walls 2 and 4 along the length.
        const bool depth = wall % 2 == 1;
        const QString where = Where(page::kCompartment, depth ? QStringLiteral("Depth") : QStringLiteral("Length"));
        return out_.Number(p_.compartment.txtRectCompartment[depth ? document::CompartmentPage::kRectDepth
                                                                   : document::CompartmentPage::kRectLength],
                           {where, range::kLength});
    }
    const QString where = Where(page::kLayers, BoundaryName(wall) + QStringLiteral(", Wall Length"));
    return out_.Single(p_.stores.WallLengths[static_cast<std::size_t>(wall - 1)], {where, range::kLength});
}

// Returns text without checking it, because the check of the openings takes the length as text;
// WallLength is the reading that refuses a bad value.
QString SolverInputComposer::WallLengthText(int wall) const
{
    if (IsRectangular()) {
        return p_.compartment.txtRectCompartment[wall % 2 == 1 ? 1 : 2];
    }
    return document::FormatGeneral(p_.stores.WallLengths[static_cast<std::size_t>(wall - 1)]);
}

void SolverInputComposer::Walls()
{
    out_.Header(QStringLiteral("     WALLS"));
    out_.Header(QStringLiteral("walllength nbeleW"));
    out_.Header(QStringLiteral("    rlelem   nmat"));
    for (int wall = 1; wall <= nbwall_; ++wall) {
        const PlannedBoundary& plan = boundaries_[static_cast<std::size_t>(wall - 1)];
        out_.Begin();
        // WallLength already refuses a bad length under the name of its own box; the name given
        // here serves only a length too wide for the field.
        out_.PutSingle(WallLength(wall), 10,
                       Where(page::kLayers, BoundaryName(wall) + QStringLiteral(", Wall Length")));
        out_.PutInteger(plan.ElementCount(), 7);
        out_.End();
        ElementLines(plan);
    }
}

// Writes one line per distinct material rather than per layer. The two convection values are read
// once, before the loop, since every material line repeats them.
void SolverInputComposer::Materials()
{
    const auto& par = p_.parameters.txtParameters;
    const FieldSource hotSource = ParameterField(parameter::kHotConvection);
    const FieldSource coldSource = ParameterField(parameter::kColdConvection);
    const QString& hotWhere = hotSource.where;
    const QString& coldWhere = coldSource.where;
    const float hot = out_.Number(par[parameter::kHotConvection], hotSource);
    const float cold = out_.Number(par[parameter::kColdConvection], coldSource);
    out_.Header(QStringLiteral("MATERIAL FOR PARTITIONS"));
    out_.Header(QStringLiteral("       rho        rk        rc repsilint repsilext     rhint     rhext"));
    // Each entry is the layer table row that stands for its material, so messages name that layer
    // even when others share the material.
    for (int row : materials_.layerOfMaterial) {
        const MaterialKey& key = layerTable_[static_cast<std::size_t>(row)];
        const QString& where = layerWhere_[static_cast<std::size_t>(row)];
        out_.Begin();
        // Unit mass, conductivity, specific heat and the two emissivities, in single precision.
        for (std::size_t column = 1; column <= 5; ++column) {
            // The key texts were checked when the layers were planned, so they are only parsed
            // here. Key slots and headings share the column number because slot 0 takes the place
            // of the thickness.
            out_.PutSingle(document::ParseNumber(key[column]), 10, Where(where, document::layer::kHeadings[column]));
        }
        out_.PutSingle(hot, 10, hotWhere);
        out_.PutSingle(cold, 10, coldWhere);
        out_.End();
    }
}

// Maps a stored variation code to the engine's law: code 1 gives law 4, and code 4 gives law 3. A
// refused code gives 0, which never reaches a file.
int SolverInputComposer::OpeningLaw(const document::StoreCell& code, const QString& where)
{
    const float value = out_.CellNumber(code, {where, kVariationCodes});
    // The cast below would truncate, so 1.5 would pass as code 1 and be written as law 4.
    if (value != std::floor(value)) {
        out_.Refuse(where, code.DisplayText() + QStringLiteral(" is none of the five variations"));
        return 0;
    }
    return kOpeningLawOfVariation[static_cast<int>(value)];
}

// Handles each wall in two passes: the openings are first checked together as text, then each used
// one is read and written as a line. It relies on height_ and rise_ being set already.
void SolverInputComposer::Openings()
{
    const FieldSource bernoulli = ParameterField(parameter::kBernoulli);
    out_.Header(QStringLiteral("     rsill   rsoffit    rwidth    rcvent   nopwall   iopevol     iadia"));
    for (int wall = 1; wall <= nbwall_; ++wall) {
        const auto& openings = p_.stores.WallOpenings[static_cast<std::size_t>(wall - 1)];
        // The layers page's own check of the wall's openings, each and together, in its words.
        pages::OpeningRows rows;
        // An empty sill marks an unused opening. Its row stays blank but keeps its place, so
        // positions in the check match the opening numbers.
        for (std::size_t o = 0; o < openings.size() && o < rows.size(); ++o) {
            if (!openings[o][document::opening::kSill].IsEmpty()) {
                for (const int column :
                     {document::opening::kSill, document::opening::kSoffit, document::opening::kWidth}) {
                    rows[o][static_cast<std::size_t>(column)] =
                        openings[o][static_cast<std::size_t>(column)].DisplayText();
                }
            }
        }
        document::FieldCheck together;
        pages::CheckWallOpeningRows(rows, BoundaryName(wall), height_, WallLengthText(wall),
                                    pages::WallOutlineOf(RoofOption(), IsRectangular(), height_, rise_, wall),
                                    together);
        out_.RefuseChecked(Where(page::kLayers, BoundaryName(wall)), together);
        for (std::size_t o = 0; o < openings.size(); ++o) {
            const document::OpeningCells& cells = openings[o];
            if (cells[document::opening::kSill].IsEmpty()) {
                continue;
            }
            const QString where = Where(page::kLayers, BoundaryName(wall) + QStringLiteral(", Opening %1").arg(o + 1));
            const QString sillWhere = Where(where, QStringLiteral("Sill Height Hi"));
            const QString soffitWhere = Where(where, QStringLiteral("Soffit Height Hs"));
            const QString widthWhere = Where(where, QStringLiteral("Width"));
            const float sill = out_.CellNumber(cells[document::opening::kSill], {sillWhere, range::kElevation});
            const float soffit = out_.CellNumber(cells[document::opening::kSoffit], {soffitWhere, range::kLength});
            // Equal heights are refused too: a sill of 1 m with a soffit of 1 m leaves no opening.
            if (!(soffit > sill)) {
                out_.Refuse(soffitWhere, cells[document::opening::kSoffit].DisplayText()
                                             + QStringLiteral(" is not above the sill height ")
                                             + cells[document::opening::kSill].DisplayText());
            }
            const QString variationWhere = Where(where, QStringLiteral("Variation"));
            const QString adiabaticWhere = Where(where, QStringLiteral("Adiabatic"));
            out_.Begin();
            out_.PutSingle(sill, 10, sillWhere);
            out_.PutSingle(soffit, 10, soffitWhere);
            out_.PutCell(cells[document::opening::kWidth], {widthWhere, range::kLength}, 10);
            // The same parameter goes on every opening's line, so it is read only when there is an
            // opening to write.
            out_.PutNumber(p_.parameters.txtParameters[parameter::kBernoulli], bernoulli, 10);
            out_.PutInteger(wall, 10);
            out_.PutInteger(OpeningLaw(cells[document::opening::kVariation], variationWhere), 10);
            const float adiabatic =
                out_.CellNumber(cells[document::opening::kAdiabatic], {adiabaticWhere, kAdiabaticFlags});
            // A value such as 0.5 lies within the bounds but would be cut to 0, which means
            // adiabatic.
            if (adiabatic != std::floor(adiabatic)) {
                out_.Refuse(adiabaticWhere,
                            cells[document::opening::kAdiabatic].DisplayText() + QStringLiteral(" is neither 0 nor 1"));
            }
            out_.PutInteger(static_cast<int>(adiabatic), 10);
            out_.End();
        }
    }
}

} // namespace fyrel::run
