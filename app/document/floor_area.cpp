#include "app/document/floor_area.h"

#include "app/document/locale_numbers.h"

namespace fyrel::document {

std::optional<float> FloorArea(const CompartmentPage& compartment)
{
    const auto valid = [](const QString& text) { return document::IsValidNumber(text); };
    if (compartment.Rectangular()) {
        const QString& depth = compartment.txtRectCompartment[CompartmentPage::kRectDepth];
        const QString& length = compartment.txtRectCompartment[CompartmentPage::kRectLength];
        if (!valid(depth) || !valid(length)) {
            return std::nullopt;
        }
        return document::ParseNumber(depth) * document::ParseNumber(length);
    }
    const QString& area = compartment.txtAnyCompartment[CompartmentPage::kAnyFloorArea];
    if (!valid(area)) {
        return std::nullopt;
    }
    return document::ParseNumber(area);
}

QString MaxFireAreaBeyondFloor(const QString& typed, float floor)
{
    return typed + QStringLiteral(" is larger than the floor area ") + document::FormatGeneral(floor)
           + QStringLiteral(" m\u00b2; lower it or enlarge the floor on the Compartment page");
}

} // namespace fyrel::document
