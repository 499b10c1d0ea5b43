#include "app/pages/fire/calc/fire_info_check.h"

#include "app/document/floor_area.h"
#include "app/document/locale_numbers.h"

#include <optional>

namespace fyrel::pages::fire {

void CheckMaxFireArea(const QString& area, const document::CompartmentPage& compartment, document::FieldCheck& check)
{
    const QString field = QStringLiteral("Max Fire Area");
    if (!check.Typed(field, area, document::range::kMaxFireArea)) {
        return;
    }
    CheckFireAreaOnFloor(field, area, document::ParseNumber(area), document::FloorArea(compartment), check);
}

void CheckFireAreaOnFloor(const QString& field, const QString& shown, double area, std::optional<float> floor,
                          document::FieldCheck& check)
{
    // The fire cannot spread beyond the floor; the area is compared as the solver input holds it.
    check.Holds(!floor || static_cast<float>(area) <= *floor, field,
                document::MaxFireAreaBeyondFloor(shown, floor.value_or(0.0F)));
}

void CheckFireElevation(const QString& elevation, const document::CompartmentPage& compartment,
                        document::FieldCheck& check)
{
    const QString field = QStringLiteral("Fire Elevation");
    if (!check.Typed(field, elevation, document::range::kElevation)) {
        return;
    }
    // A fire at or above the ceiling has no plume in the compartment.
    const QString& height = compartment.HeightText();
    const std::optional<double> ceiling = document::TypedNumber(height);
    check.Holds(!ceiling || !(*ceiling > 0.0) || document::ParseNumber(elevation) < static_cast<float>(*ceiling), field,
                elevation + QStringLiteral(" m is not below the compartment's height of ") + height
                    + QStringLiteral(" m; lower the Fire Elevation or raise the Height on the Compartment page"));
}

} // namespace fyrel::pages::fire
