/*
 * Checks the compartment page's input in a fixed order: dimensions, then the floor, ceiling and
 * wall rows, then the extractors. Every rule is reported to one FieldCheck, and since that keeps
 * the first broken rule, the order of the calls decides which message the user sees. Most checks
 * go on after a failure; an early return stands only where later code would work with a number
 * that has just been refused. The roof and extractor height rules are separate functions so that
 * other code can apply them too.
 */
#include "app/pages/compartment/calc/compartment_check.h"

#include "app/document/locale_numbers.h"
#include "app/document/solver_field.h"
#include "app/document/value_bounds.h"
#include "app/pages/compartment/calc/count_text.h"
#include "platform/files/run_files.h"

#include <algorithm>

namespace fyrel::pages {

namespace {

namespace limit = platform::solver_input_limit;
inline constexpr int kMaxWalls = limit::kWalls;
inline constexpr int kMaxExtractors = limit::kExtractors;
inline constexpr int kFirstWallRow = 3; // rows 1 and 2 are the floor and the ceiling

void CheckDimensions(const CompartmentCheckInput& in, document::FieldCheck& check)
{
    namespace range = document::range;
    if (in.rectangular) {
        static const QString kBoxes[] = {QStringLiteral("Height"), QStringLiteral("Depth"), QStringLiteral("Length"),
                                         QStringLiteral("Ceilling Height")};
        // A flat roof has no rise, so the fourth box is not checked and may hold anything.
        const std::size_t boxes = in.roof == 0 ? 3 : 4;
        bool lengths = true;
        for (std::size_t i = 0; i < boxes; ++i)
            lengths = check.Typed(kBoxes[i], in.rect[i], range::kLength) && lengths;
        // The roof and floor checks below parse these texts, so they need all of them to be valid.
        if (!lengths)
            return;
        if (boxes == 4)
            CheckRoofRise(in.rect[3], in.rect[0], check);
        // The floor, depth by length, as the solver input and the run log print it.
        const double floor = static_cast<double>(document::ParseNumber(in.rect[1])) * document::ParseNumber(in.rect[2]);
        check.Holds(document::InRange(floor, range::kArea), QStringLiteral("Depth x Length"),
                    document::OutOfRange(document::FormatGeneral(floor), range::kArea));
        return;
    }
    // These three checks do not depend on one another, so none of them stops the rest.
    check.Typed(QStringLiteral("Floor Area"), in.any[0], range::kArea);
    check.Holds(IsWholeCount(in.any[1], 1, kMaxWalls), QStringLiteral("Number of Walls"),
                document::CountRefusal(in.any[1], limit::kWallCount));
    check.Typed(QStringLiteral("Height"), in.any[2], range::kLength);
}

} // namespace

void CheckRoofRise(const QString& rise, const QString& height, document::FieldCheck& check)
{
    // A pitched roof rises within the compartment's height: the zone model takes no rise at or
    // above it. The rise's field keeps fewer digits than a user may type, so a rise just below the
    // height may reach it once written.
    const QString field = QStringLiteral("Ceilling Height");
    const float typed = document::ParseNumber(rise);
    const float top = document::ParseNumber(height);
    // The typed values are compared first, so that a rise plainly at or above the height gets the
    // simpler message. Only a rise that passes goes on to the comparison of the values as written.
    if (!check.Holds(typed < top, field, rise + QStringLiteral(" is not below the Height ") + height))
        return;
    // Each value is reduced to its own field before comparing, because rounding can make a rise
    // that was typed below the height equal to it.
    check.Holds(document::SolverFieldValue(typed, document::kRoofRiseField, false)
                    < document::SolverFieldValue(top, document::kHeightField, false),
                field,
                rise + QStringLiteral(" is too close to the Height ") + height
                    + QStringLiteral(": the solver input keeps the roof rise to %1 characters")
                          .arg(document::kRoofRiseField - 1));
}

void CheckCompartment(const CompartmentCheckInput& in, document::FieldCheck& check)
{
    CheckDimensions(in, check);
    // The count comes from the up-down, not from the typed number of walls, which may be invalid
    // here. The clamp keeps the rows within the six elements of types and lengths: 3 walls give
    // rows 1 to 5, and 4 give rows 1 to 6.
    const int walls = in.rectangular ? kMaxWalls : std::clamp(in.walls, 1, kMaxWalls);
    const int lastRow = walls + 2;
    static const QString kRows[] = {QStringLiteral("Floor"), QStringLiteral("Ceiling")};
    for (int row = 1; row <= lastRow; ++row) {
        // Row 3 is named "Wall 1" and read from element 2.
        const QString name = row < kFirstWallRow ? kRows[row - 1] : QStringLiteral("Wall %1").arg(row - 2);
        check.Holds(!in.types[static_cast<std::size_t>(row - 1)].isEmpty(), name,
                    QStringLiteral("it has no build-up type"));
        // Only walls of an any-shaped compartment need a length; the floor and ceiling rows are
        // exempt.
        if (!in.rectangular && row >= kFirstWallRow)
            check.Holds(!in.lengths[static_cast<std::size_t>(row - 1)].isEmpty(), name,
                        QStringLiteral("it has no length"));
    }
    if (!check.Holds(IsWholeCount(in.extractors, 0, kMaxExtractors), QStringLiteral("Smoke Extractors"),
                     document::CountRefusal(in.extractors, limit::kExtractorCount)))
        return;
    // The optional is read without a test because the check above has just accepted the same text
    // with the same limits. That upper limit also sizes extractorRows, so k stays inside it. A
    // count of 2 checks the first two rows and ignores whatever the third holds.
    const auto extractors = static_cast<std::size_t>(*TypedCount(in.extractors, 0, kMaxExtractors));
    const QString& height = in.rectangular ? in.rect[0] : in.any[2];
    for (std::size_t k = 0; k < extractors; ++k) {
        const auto& cells = in.extractorRows[k];
        for (std::size_t column = 0; column < cells.size(); ++column) {
            const document::range::NamedRange& named = document::range::kExtractorColumns[column];
            const QString where = QStringLiteral("Extractor %1, ").arg(k + 1) + QString::fromUtf8(named.caption);
            // Column 0 is the extractor's height. It is compared only if it is valid itself and
            // the compartment's height reads as a number, since a failure in CheckDimensions does
            // not stop this function.
            if (check.Typed(where, cells[column], named.values) && column == 0 && document::IsValidNumber(height))
                CheckExtractorHeight(cells[column], document::ParseNumber(height), where, check);
        }
    }
}

void CheckExtractorHeight(const QString& text, float height, const QString& where, document::FieldCheck& check)
{
    // An extractor exactly at the compartment's height passes.
    check.Holds(document::ParseNumber(text) <= height, where,
                text + QStringLiteral(" is above the compartment's height of ") + document::FormatGeneral(height)
                    + QStringLiteral(" m; lower the extractor or raise the Height"));
}

bool CheckCompartment(const CompartmentCheckInput& in)
{
    // A fresh check starts with no broken rule; its message is dropped and only the verdict
    // returned.
    document::FieldCheck check;
    CheckCompartment(in, check);
    return check.Ok();
}

} // namespace fyrel::pages
