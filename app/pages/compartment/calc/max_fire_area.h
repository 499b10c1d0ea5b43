#pragma once

#include "app/document/project_data.h"

#include <QString>

#include <optional>

// The compartment's OK and the fire's maximum fire area. The area follows the floor while it is
// the floor area; one the user typed on the fire page stays, unless the floor changed and the
// area no longer fits on it: then it becomes the floor area, and the user is told.

namespace fyrel::pages {

struct MaxFireArea {
    QString text;         // the box's text after the OK
    bool reduced = false; // a typed area became the smaller floor area
};

// current: the maximum fire area's text before the OK; floorBefore and floorAfter: the floor
// area [m²] that the compartment gave before and gives after it.
MaxFireArea MaxFireAreaAfterOk(const QString& current, std::optional<float> floorBefore, float floorAfter);

// What the user is told when a typed area became the floor area.
QString ReducedFireAreaMessage(const QString& typed, const QString& floor);

} // namespace fyrel::pages
