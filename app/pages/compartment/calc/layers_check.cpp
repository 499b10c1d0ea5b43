/*
 * Judges the layers and openings of a boundary from single cells up to combinations: each layer,
 * the wall length, each opening row, the rows together against the wall's outline, then the
 * ceiling's groups alone and summed. The steps report into one FieldCheck passed by reference, so
 * their order decides which refusal is kept when several rules are broken. The combined checks
 * pass over rows and groups that are not valid numbers, because the checks of single rows and
 * groups answer for those. The opening and group checks take plain texts and numbers, which lets
 * callers without a page input use them too.
 */
#include "app/pages/compartment/calc/layers_check.h"

#include "app/document/locale_numbers.h"
#include "app/document/value_bounds.h"
#include "app/pages/compartment/calc/count_text.h"
#include "platform/files/run_files.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace fyrel::pages {

namespace {

using document::IsValidNumber;
using document::ParseNumber;

inline constexpr int kLastStructural = document::layer::kSpecificHeat; // the emissivities follow
namespace limit = platform::solver_input_limit;
inline constexpr int kMaxGroups = limit::kRoofOpeningGroups;
inline constexpr int kMostHorzOpenings = limit::kOpeningsPerGroup;
// Heights and widths travel to the zone model in single precision, and the eaves' height is a
// difference of two of them: a value that fits as typed may pass its limit by a rounding. Half the
// relative margin the model's reader allows, so that what fits here also fits there.
inline constexpr double kFitMargin = 5e-7;

bool Fits(double value, double limit)
{
    // The margin grows with the limit: a limit of 10 lets 10.000005 through, while a limit of 0
    // gets no margin at all.
    return value <= limit + kFitMargin * std::fabs(limit);
}

void CheckLayer(const std::array<QString, document::kLayerProperties>& layer, const QString& where,
                document::FieldCheck& check)
{
    // The heading and range tables start at the thickness, hence the subtraction; the material has
    // no entry in them and is checked by the caller.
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
        // Layer 1 is checked as a full layer even when its material is missing, so its numbers are
        // still required and never refused for being there.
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

// The row must hold sill, soffit and width in that order. Each later rule looks at whichever texts
// it can read, so a sill is still judged against the height while the soffit is missing or
// malformed.
void CheckOpening(const std::array<QString, 3>& row, const QString& where, float height, const QString& wallLength,
                  document::FieldCheck& check)
{
    const QString& sill = row[0];
    const QString& soffit = row[1];
    const QString& width = row[2];
    const QString names[] = {where + QStringLiteral("Sill Height Hi"), where + QStringLiteral("Soffit Height Hs"),
                             where + QStringLiteral("Width")};
    const bool inUse = !sill.isEmpty() || !soffit.isEmpty() || !width.isEmpty();
    // One filled cell puts the whole row in use, so cells left empty beside it are refused. The
    // range stays open here because the rules below set the limits in their own words.
    if (inUse) {
        for (std::size_t i = 0; i < row.size(); ++i)
            check.Typed(names[i], row[i], document::range::kAny);
    }
    // One text per fault, naming what to change: the page and the writer both say it.
    const auto withinHeight = [height, &check](const QString& text, const QString& name, const QString& what) {
        if (!IsValidNumber(text))
            return;
        // The comparison with the height runs only when the floor rule held, which keeps a text to
        // one of the two refusals.
        if (check.Holds(ParseNumber(text) >= 0.0f, name,
                        text + QStringLiteral(" m is below the floor; raise the ") + what
                            + QStringLiteral(" to 0 m or more")))
            check.Holds(ParseNumber(text) <= height, name,
                        text + QStringLiteral(" m is above the compartment's height of ")
                            + document::FormatGeneral(height) + QStringLiteral(" m; lower the ") + what
                            + QStringLiteral(" or raise the Height on the Compartment page"));
    };
    withinHeight(sill, names[0], QStringLiteral("sill"));
    withinHeight(soffit, names[1], QStringLiteral("soffit"));
    // The comparison is strict: a sill and a soffit both at 1 m leave no opening and are refused,
    // under the soffit's name.
    if (IsValidNumber(sill) && IsValidNumber(soffit))
        check.Holds(ParseNumber(sill) < ParseNumber(soffit), names[1],
                    soffit + QStringLiteral(" is not above the sill height ") + sill);
    // This second look narrows the width to the length range. It is limited to valid numbers so
    // that the empty width of an unused row is not refused here.
    if (IsValidNumber(width))
        check.Typed(names[2], width, document::range::kLength);
    // Also for a row not in use: an empty width counts as 0.
    check.Holds(!IsValidNumber(wallLength) || ParseNumber(width) <= ParseNumber(wallLength), names[2],
                width + QStringLiteral(" is larger than the wall length ") + wallLength);
}

void CheckWallOpeningRows(const OpeningRows& rows, const QString& wallName, float height, const QString& wallLength,
                          const WallOutline& outline, document::FieldCheck& check)
{
    for (std::size_t o = 0; o < rows.size(); ++o)
        CheckOpening(rows[o], QStringLiteral("Opening %1, ").arg(o + 1), height, wallLength, check);
    CheckOpeningsInOutline(rows, wallName, wallLength, outline, check);
}

bool CeilingTakesOpenings(bool rectangular, int roof)
{
    return !rectangular || roof == 0;
}

double WallOutline::WidthShareAt(double z) const
{
    const auto top = static_cast<double>(height);
    const auto full = static_cast<double>(eaves);
    // The share falls evenly from 1 at the eaves to 0 at the top: with eaves at 3 and a height of
    // 5, z = 4 gives (5 - 4) / (5 - 3) = 0.5. Testing top <= full first keeps a rectangle from
    // dividing by zero, and the maximum keeps a z above the top from giving a negative share.
    return z <= full || top <= full ? 1.0 : std::max(0.0, (top - z) / (top - full));
}

WallOutline WallOutlineOf(int roof, bool rectangular, float height, float rise, int wall)
{
    // A pitched roof without a positive rise is treated as flat, so the walls get their full
    // height and no slope.
    if (!rectangular || roof == 0 || !(rise > 0.0f))
        return {height, height};
    // With a height of 5 and a rise of 2 the eaves lie at 3: walls 1 and 3 become {5, 3}, and an
    // eaves wall {3, 3}.
    const float eaves = height - rise;
    if (wall == 1 || wall == 3)
        return {height, eaves};
    // A single pitch rises from wall 2 to wall 4, which has the compartment's height.
    if (wall == 4 && roof == 1)
        return {height, height};
    return {eaves, eaves};
}

// Sweeps through the heights instead of comparing openings in pairs, since several may overlap
// only in part. The sills and soffits cut the wall into bands, and within a band the set of
// openings does not change, so testing each band once covers the heights between. The first fault
// ends the check, so a wall gets at most one refusal from here.
void CheckOpeningsInOutline(const OpeningRows& rows, const QString& wallName, const QString& wallLength,
                            const WallOutline& outline, document::FieldCheck& check)
{
    // Without a readable length there is no width to compare with, and the soffits are not held
    // against the outline either.
    if (!IsValidNumber(wallLength))
        return;
    const double length = ParseNumber(wallLength);
    struct Opening {
        int number;
        double sill, soffit, width;
    };
    std::vector<Opening> openings;
    std::vector<double> heights;
    for (std::size_t o = 0; o < rows.size(); ++o) {
        const auto& row = rows[o];
        if (!IsValidNumber(row[0]) || !IsValidNumber(row[1]) || !IsValidNumber(row[2]))
            continue;
        const QString name = QStringLiteral("Opening %1, Soffit Height Hs").arg(o + 1);
        // The height test comes first, so an unknown height of 0 records no refusal and the
        // opening still joins the width sweep.
        if (outline.height > 0.0f
            && !check.Holds(Fits(ParseNumber(row[1]), outline.height), name,
                            QStringLiteral("%1 m is above the height of %2, %3 m, under the roof; lower the soffit")
                                .arg(row[1], wallName, document::FormatGeneral(outline.height))))
            return;
        // The row number is kept with the opening because skipped rows shift the positions: with
        // row 1 empty, the first entry here is opening 2.
        openings.push_back({static_cast<int>(o) + 1, ParseNumber(row[0]), ParseNumber(row[1]), ParseNumber(row[2])});
        heights.push_back(openings.back().sill);
        heights.push_back(openings.back().soffit);
    }
    std::sort(heights.begin(), heights.end());
    // Between two neighbouring sill or soffit heights the openings reaching over the whole band
    // stand side by side; the wall is narrowest at the band's top.
    for (std::size_t b = 1; b < heights.size(); ++b) {
        // Openings from 0 to 2 and from 1 to 3 give the bands 0 to 1, 1 to 2 and 2 to 3, and both
        // are counted only in the middle one.
        const double bottom = heights[b - 1];
        const double top = heights[b];
        // Equal heights make an empty band. Without this skip, an opening that ends at 1 m and
        // another that starts there would count as side by side although one stands above the
        // other.
        if (!(bottom < top))
            continue;
        QStringList numbers;
        double widths = 0.0;
        for (const Opening& o : openings) {
            // Each sill and soffit is itself a band edge, so an opening either spans the band or
            // stays out of it; no partial overlap is possible.
            if (o.sill <= bottom && top <= o.soffit) {
                numbers << QString::number(o.number);
                widths += o.width;
            }
        }
        const double share = outline.WidthShareAt(top);
        const double room = length * share;
        // Where the wall has its full length, one opening wider than it is the rule of its row.
        const bool fullLength = share >= 1.0;
        // Below the slope it takes two openings to break this rule, under it one is enough: a
        // length of 6 with a share of 0.5 leaves 3, which a single width of 4 exceeds. A band
        // without openings is skipped in both cases.
        if (numbers.size() < (fullLength ? 2 : 1) || Fits(widths, room))
            continue;
        // The last number is split off for the wording: 1, 2 and 3 read as "Openings 1, 2 and 3",
        // while a lone 2 reads as "Opening 2, Width".
        const QString last = numbers.takeLast();
        const QString field = numbers.isEmpty() ? QStringLiteral("Opening %1, Width").arg(last)
                                                : QStringLiteral("Openings ") + numbers.join(QStringLiteral(", "))
                                                      + QStringLiteral(" and ") + last;
        if (fullLength) {
            check.Holds(false, field,
                        QStringLiteral("side by side on %1 they are %2 m wide, more than its length of %3 m; narrow "
                                       "the openings or set them one above the other")
                            .arg(wallName, document::FormatGeneral(static_cast<float>(widths)), wallLength));
            return;
        }
        check.Holds(false, field,
                    QStringLiteral("%1 m wide up to %2 m, more than the width of %3 there under the roof, %4 m; "
                                   "lower the soffit or narrow the opening")
                        .arg(document::FormatGeneral(static_cast<float>(widths)),
                             document::FormatGeneral(static_cast<float>(top)), wallName,
                             document::FormatGeneral(static_cast<float>(room))));
        return;
    }
}

void CheckRoofOpenings(const std::array<std::array<QString, 2>, document::kHorzGroups>& groups, int count,
                       float floorArea, document::FieldCheck& check)
{
    if (!(floorArea > 0.0f))
        return;
    double area = 0.0;
    // A count outside 0 to kMaxGroups is pulled to the nearer end before it is used to index the
    // groups.
    const auto used = static_cast<std::size_t>(std::clamp(count, 0, kMaxGroups));
    for (std::size_t g = 0; g < used; ++g) {
        if (!IsValidNumber(groups[g][0]) || !IsWholeCount(groups[g][1], 1, kMostHorzOpenings))
            continue;
        const double diameter = ParseNumber(groups[g][0]);
        // Three openings of 2 m diameter add 3 * 3.14, about 9.42 m², to the sum.
        area += ParseNumber(groups[g][1]) * static_cast<double>(RoofOpeningArea(diameter));
    }
    check.Holds(Fits(area, floorArea), QStringLiteral("Equal Diameter Groups"),
                QStringLiteral("the openings together are %1 m², more than the floor area of %2 m²; use fewer or "
                               "smaller openings")
                    .arg(document::FormatGeneral(static_cast<float>(area)), document::FormatGeneral(floorArea)));
}

void CheckLayers(const LayersCheckInput& in, document::FieldCheck& check)
{
    CheckLayerRows(in, check);
    // The wall's length first: the openings are measured against it.
    if (in.wallLengthBoxShown)
        check.Typed(QStringLiteral("Wall Length"), in.wallLength, document::range::kLength);
    // With an unreadable height a soffit of 2 m is refused against 0, while empty rows still pass
    // the height rule.
    const float height = IsValidNumber(in.height) ? ParseNumber(in.height) : 0.0f;
    CheckWallOpeningRows(in.openings, in.wallName, height, in.wallLength, in.outline, check);
    if (!in.horzEnabled)
        return;
    // A refused count ends the check here, so the groups are not judged against a number the user
    // still has to correct.
    if (!check.Holds(IsWholeCount(in.groupCountText, 0, kMaxGroups), QStringLiteral("Equal Diameter Groups"),
                     document::CountRefusal(in.groupCountText, limit::kRoofOpeningGroupCount)))
        return;
    // The text was judged above, but the number drives the loop, so the caller has to fill in both
    // from the same state of the page.
    const auto groups = static_cast<std::size_t>(std::clamp(in.groupCount, 0, kMaxGroups));
    for (std::size_t g = 0; g < groups; ++g) {
        CheckHorzGroup(in.groups[g], QStringLiteral("Group %1, ").arg(g + 1), check);
    }
    CheckRoofOpenings(in.groups, in.groupCount, in.floorArea, check);
}

float RoofOpeningArea(double diameter)
{
    // Pi is taken in single precision and the product rounded once at the end. Using the double
    // constant could shift the last digit and part this sum from the area that is written out.
    return static_cast<float>(diameter * diameter * static_cast<double>(std::numbers::pi_v<float>) / 4.0);
}

// Neither text may be empty, so this is meant for groups in use only; a number of openings of 0 is
// refused as well.
void CheckHorzGroup(const std::array<QString, 2>& group, const QString& where, document::FieldCheck& check)
{
    check.Typed(where + QStringLiteral("Diameter"), group[0], document::range::kLength);
    check.Holds(IsWholeCount(group[1], 1, kMostHorzOpenings), where + QStringLiteral("Number of Openings"),
                document::CountRefusal(group[1], limit::kOpeningsOfGroup));
}

bool CheckLayers(const LayersCheckInput& in)
{
    // The refusal's words are dropped with this local check; callers that show them use the other
    // overload.
    document::FieldCheck check;
    CheckLayers(in, check);
    return check.Ok();
}

} // namespace fyrel::pages
