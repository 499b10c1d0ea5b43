#include "app/pages/compartment/calc/layers_check.h"

#include "app/document/locale_numbers.h"
#include "app/document/value_bounds.h"
#include "app/pages/compartment/calc/count_text.h"

#include <QStringList>

#include <algorithm>
#include <vector>

namespace fyrel::pages {

namespace {

using document::IsValidNumber;
using document::ParseNumber;

inline constexpr int kLastStructural = document::layer::kSpecificHeat; // the emissivities follow
inline constexpr int kMaxGroups = 3;
// Openings of one group: the solver input's field of ten characters holds any count a roof has.
inline constexpr int kMostHorzOpenings = 9999;

void CheckLayer(const std::array<QString, document::kLayerProperties>& layer, const QString& where,
                document::FieldCheck& check)
{
    for (int p = document::layer::kThickness; p < document::kLayerProperties; ++p)
        check.Typed(where + document::layer::kHeadings[p - document::layer::kThickness],
                    layer[static_cast<std::size_t>(p)], document::range::kLayerRanges[p - document::layer::kThickness]);
}

void CheckLayerRows(const LayersCheckInput& in, document::FieldCheck& check)
{
    for (std::size_t l = 0; l < in.layers.size(); ++l) {
        const auto& layer = in.layers[l];
        const QString where = QStringLiteral("Layer %1, ").arg(l + 1);
        const bool named = !layer[document::layer::kMaterial].isEmpty();
        if (l == 0)
            check.Holds(named, where + QStringLiteral("Material"), QStringLiteral("the first layer has no material"));
        if (named || l == 0) {
            CheckLayer(layer, where, check);
            continue;
        }
        // A layer without a material holds no numbers (its emissivities are not looked at).
        for (int p = document::layer::kThickness; p <= kLastStructural; ++p)
            check.Holds(layer[static_cast<std::size_t>(p)].isEmpty(),
                        where + document::layer::kHeadings[p - document::layer::kThickness],
                        QStringLiteral("a layer without a material holds no value"));
    }
}

} // namespace

void CheckOpening(const std::array<QString, 3>& row, const QString& where, float height, const QString& wallLength,
                  document::FieldCheck& check)
{
    const QString& sill = row[0];
    const QString& soffit = row[1];
    const QString& width = row[2];
    const QString names[] = {where + QStringLiteral("Sill Height Hi"), where + QStringLiteral("Soffit Height Hs"),
                             where + QStringLiteral("Width")};
    const bool inUse = !sill.isEmpty() || !soffit.isEmpty() || !width.isEmpty();
    if (inUse) {
        for (std::size_t i = 0; i < row.size(); ++i)
            check.Typed(names[i], row[i], document::range::kAny);
    }
    const auto withinHeight = [height, &check](const QString& text, const QString& name) {
        check.Holds(!IsValidNumber(text) || (ParseNumber(text) >= 0.0f && ParseNumber(text) <= height), name,
                    text + QStringLiteral(" is not from 0 to the compartment's height"));
    };
    withinHeight(sill, names[0]);
    withinHeight(soffit, names[1]);
    if (IsValidNumber(sill) && IsValidNumber(soffit))
        check.Holds(ParseNumber(sill) < ParseNumber(soffit), names[1],
                    soffit + QStringLiteral(" is not above the sill height ") + sill);
    if (IsValidNumber(width))
        check.Typed(names[2], width, document::range::kLength);
    // Also for a row not in use: an empty width counts as 0.
    check.Holds(!IsValidNumber(wallLength) || ParseNumber(width) <= ParseNumber(wallLength), names[2],
                width + QStringLiteral(" is larger than the wall length ") + wallLength);
}

void CheckWallOpenings(const std::array<std::array<QString, 3>, document::kOpeningsPerBoundary>& rows,
                       const QString& wallName, const QString& wallLength, document::FieldCheck& check)
{
    if (!IsValidNumber(wallLength))
        return;
    struct Opening {
        int number;
        float sill, soffit, width;
    };
    std::vector<Opening> openings;
    for (std::size_t o = 0; o < rows.size(); ++o) {
        const auto& row = rows[o];
        if (IsValidNumber(row[0]) && IsValidNumber(row[1]) && IsValidNumber(row[2]))
            openings.push_back(
                {static_cast<int>(o) + 1, ParseNumber(row[0]), ParseNumber(row[1]), ParseNumber(row[2])});
    }
    // Openings that share a height share one at the highest of their sills: looking at every sill
    // finds each set that stands side by side.
    for (const Opening& level : openings) {
        QStringList numbers;
        double widths = 0.0;
        for (const Opening& o : openings) {
            if (o.sill <= level.sill && level.sill < o.soffit) {
                numbers << QString::number(o.number);
                widths += static_cast<double>(o.width);
            }
        }
        if (numbers.size() < 2)
            continue;
        const QString last = numbers.takeLast();
        const bool fits = static_cast<float>(widths) <= ParseNumber(wallLength);
        if (!check.Holds(
                fits, QStringLiteral("Openings ") + numbers.join(QStringLiteral(", ")) + QStringLiteral(" and ") + last,
                QStringLiteral("side by side on %1 they are %2 m wide, more than its length of %3 m")
                    .arg(wallName, document::FormatGeneral(static_cast<float>(widths)), wallLength)))
            return;
    }
}

void CheckLayers(const LayersCheckInput& in, document::FieldCheck& check)
{
    CheckLayerRows(in, check);
    const float height = IsValidNumber(in.height) ? ParseNumber(in.height) : 0.0f;
    for (std::size_t o = 0; o < in.openings.size(); ++o)
        CheckOpening(in.openings[o], QStringLiteral("Opening %1, ").arg(o + 1), height, in.wallLength, check);
    CheckWallOpenings(in.openings, in.wallName, in.wallLength, check);
    if (in.wallLengthBoxShown)
        check.Typed(QStringLiteral("Wall Length"), in.wallLength, document::range::kLength);
    if (!in.horzEnabled)
        return;
    if (!check.Holds(IsWholeCount(in.groupCountText, 0, kMaxGroups), QStringLiteral("Equal Diameter Groups"),
                     QStringLiteral("it must be a whole number from 0 to 3")))
        return;
    const auto groups = static_cast<std::size_t>(std::clamp(in.groupCount, 0, kMaxGroups));
    for (std::size_t g = 0; g < groups; ++g) {
        CheckHorzGroup(in.groups[g], QStringLiteral("Group %1, ").arg(g + 1), check);
    }
}

void CheckHorzGroup(const std::array<QString, 2>& group, const QString& where, document::FieldCheck& check)
{
    check.Typed(where + QStringLiteral("Diameter"), group[0], document::range::kLength);
    check.Holds(IsWholeCount(group[1], 1, kMostHorzOpenings), where + QStringLiteral("Number of Openings"),
                QStringLiteral("it must be a whole number from 1 to 9999"));
}

bool CheckLayers(const LayersCheckInput& in)
{
    document::FieldCheck check;
    CheckLayers(in, check);
    return check.Ok();
}

} // namespace fyrel::pages
