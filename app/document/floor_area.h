#pragma once

#include "app/document/project_data.h"

#include <QString>

#include <optional>

namespace fyrel::document {

// The floor area [m²] the document's compartment gives: depth × length of a rectangular floor,
// the typed floor area of any other; nothing while the numbers it needs are not valid.
std::optional<float> FloorArea(const CompartmentPage& compartment);

// Why a fire area does not fit on the floor: "150 is larger than the floor area 100 m²; lower it
// or enlarge the floor on the Compartment page".
QString MaxFireAreaBeyondFloor(const QString& typed, float floor);

} // namespace fyrel::document
