/*
 * Translates between the boundary numbers and codes held in the stores and the texts shown on the
 * pages. Texts map to codes by exact match, and stored cells pass through StoredCode before a text
 * is looked up. What cannot be translated yields 0, an empty optional or an empty string instead
 * of an error, so callers must test for it.
 */
#include "app/pages/compartment/calc/boundary_codes.h"

#include "app/document/locale_numbers.h"

#include <cmath>

namespace fyrel::pages {

namespace {

// A stored code shown as its text: an integer code, or a number that reads as a whole number.
std::optional<int> StoredCode(const document::StoreCell& cell)
{
    const QString text = cell.DisplayText();
    if (!document::IsValidNumber(text))
        return std::nullopt;
    const float value = document::ParseNumber(text);
    // "2" gives 2 while "2.5" gives nothing. Negative whole numbers pass, so callers check the
    // range.
    if (value != std::floor(value))
        return std::nullopt;
    return static_cast<int>(value);
}

} // namespace

int WallNumber(const QString& name)
{
    // Comparing with BoundaryName keeps both directions on one spelling of the wall names.
    for (int wall = kFirstWall; wall <= kLastWall; ++wall) {
        if (name == BoundaryName(wall))
            return wall;
    }
    if (name == QLatin1String(kFloorName))
        return kFloor;
    if (name == QLatin1String(kCeilingName))
        return kCeiling;
    return 0;
}

QString WallLengthText(float length)
{
    return length != 0.0f ? document::FormatGeneral(length) : QString();
}

QString BoundaryName(int boundary)
{
    if (boundary == kCeiling)
        return QString::fromLatin1(kCeilingName);
    if (boundary == kFloor)
        return QString::fromLatin1(kFloorName);
    // The number is not checked: anything but 5 and 6 is named as a wall.
    return QStringLiteral("Wall %1").arg(boundary);
}

int WallsTableRow(int boundary)
{
    if (boundary == kFloor)
        return 1;
    if (boundary == kCeiling)
        return 2;
    // Walls 1 to 4 land in rows 3 to 6.
    return boundary + 2;
}

const QStringList& VariationTexts()
{
    // A text's position is its stored code, so reordering or inserting entries would change the
    // meaning of saved data.
    static const QStringList texts{QStringLiteral("Constant"), QStringLiteral("Temp Dependent"),
                                   QStringLiteral("Stepwise"), QStringLiteral("Linear"),
                                   QStringLiteral("Time Dependent")};
    return texts;
}

std::optional<std::int16_t> VariationCode(const QString& text)
{
    const auto index = VariationTexts().indexOf(text);
    if (index < 0)
        return std::nullopt;
    return static_cast<std::int16_t>(index);
}

QString VariationText(const document::StoreCell& code)
{
    const std::optional<int> value = StoredCode(code);
    // QStringList::at requires a valid index, so codes outside 0 to 4 must be turned away first.
    if (!value || *value < 0 || *value >= VariationTexts().size())
        return {};
    return VariationTexts().at(*value);
}

std::optional<std::int16_t> AdiabaticCode(const QString& text)
{
    if (text == QLatin1String(kAdiabaticYes))
        return std::int16_t{0};
    if (text == QLatin1String(kAdiabaticNo))
        return std::int16_t{1};
    return std::nullopt;
}

QString AdiabaticText(const document::StoreCell& code)
{
    const std::optional<int> value = StoredCode(code);
    // An empty optional equals neither 0 nor 1 and so falls through to the empty text.
    if (value == 0)
        return QString::fromLatin1(kAdiabaticYes);
    if (value == 1)
        return QString::fromLatin1(kAdiabaticNo);
    return {};
}

} // namespace fyrel::pages
