/*
 * Applies the layers page's opening rules to the stored cells, for a compartment whose dimensions
 * may have changed. For each wall it turns the stored cells into text rows, derives the wall's
 * length and outline, and runs the same check the page uses. The ceiling comes last, when it takes
 * openings and the floor area is known. Each boundary is judged in a check of its own, which is
 * then handed to the caller's check with the page and boundary named in front.
 */
#include "app/pages/compartment/calc/stored_openings_check.h"

#include "app/document/floor_area.h"
#include "app/document/locale_numbers.h"
#include "app/pages/compartment/calc/layers_check.h"

#include <algorithm>

namespace fyrel::pages {

namespace {

inline constexpr int kMaxWalls = 4;
const QString kLayersPage = QStringLiteral("Layers page, ");

// The wall's length as the layers page shows it: the depth or the length of a rectangular floor,
// the stored length of a wall of any other (none while it has none).
QString WallLengthText(const document::CompartmentPage& c, const document::BoundaryStores& stores, int wall)
{
    // Walls 1 and 3 take the depth, walls 2 and 4 the length.
    if (c.Rectangular())
        return c.txtRectCompartment[wall % 2 == 1 ? document::CompartmentPage::kRectDepth
                                                  : document::CompartmentPage::kRectLength];
    const float length = stores.WallLengths[static_cast<std::size_t>(wall - 1)];
    // A stored 0 means no length and becomes an empty text, not a 0 that every positive width
    // would exceed.
    return length != 0.0f ? document::FormatGeneral(length) : QString();
}

} // namespace

void CheckStoredOpenings(const document::CompartmentPage& c, const document::BoundaryStores& stores,
                         document::FieldCheck& check)
{
    const QString& heightText = c.HeightText();
    // Without a readable height nothing is judged, the ceiling's openings included.
    if (!document::IsValidNumber(heightText))
        return;
    const float height = document::ParseNumber(heightText);
    const int roof = std::clamp(c.optFlat, 0, 2);
    const QString& riseText = c.txtRectCompartment[document::CompartmentPage::kRectCeiling];
    // A flat roof ignores whatever the rise box still holds, and an unreadable rise counts as 0,
    // which gives the walls a rectangular outline.
    const float rise = roof != 0 && document::IsValidNumber(riseText) ? document::ParseNumber(riseText) : 0.0f;
    // At least one wall is checked even when the stored wall count is 0, and no more than four.
    const int walls = c.Rectangular() ? kMaxWalls : std::clamp(c.updAnyCompartment, 1, kMaxWalls);
    for (int wall = 1; wall <= walls; ++wall) {
        OpeningRows rows;
        const auto& openings = stores.WallOpenings[static_cast<std::size_t>(wall - 1)];
        for (std::size_t o = 0; o < rows.size(); ++o) {
            // The column constants index the text row as well as the stored cells, so they must
            // keep the order CheckOpening reads: sill, soffit, width.
            for (const int column : {document::opening::kSill, document::opening::kSoffit, document::opening::kWidth})
                rows[o][static_cast<std::size_t>(column)] = openings[o][static_cast<std::size_t>(column)].DisplayText();
        }
        const QString name = QStringLiteral("Wall %1").arg(wall);
        document::FieldCheck own;
        CheckWallOpeningRows(rows, name, height, WallLengthText(c, stores, wall),
                             WallOutlineOf(roof, c.Rectangular(), height, rise, wall), own);
        check.Holds(own, kLayersPage + name + QStringLiteral(", "));
    }
    const std::optional<float> floor = document::FloorArea(c);
    // Leaving here when there is no floor area is also what allows the dereference of floor below.
    if (!CeilingTakesOpenings(c.Rectangular(), roof) || !floor)
        return;
    std::array<std::array<QString, 2>, document::kHorzGroups> groups;
    for (std::size_t g = 0; g < groups.size(); ++g) {
        // All groups are converted, but the check sums only as many as the stored group count says
        // are in use.
        const document::HorzCells& cells = stores.HorzOpenings[g];
        groups[g] = {cells[document::horz::kDiameter].DisplayText(), cells[document::horz::kNumber].DisplayText()};
    }
    document::FieldCheck own;
    CheckRoofOpenings(groups, stores.HorzGroupCount, *floor, own);
    check.Holds(own, kLayersPage + QStringLiteral("Ceiling, "));
}

} // namespace fyrel::pages
