#pragma once

#include "app/document/project_data.h"
#include "app/document/value_bounds.h"

#include <QString>

#include <optional>

// The fire's place in the compartment, which the fire page greys its OK with and the solver-input
// writer refuses its file with, in the same words: the largest fire area, in the range of the
// fire areas it is shared out into and not beyond the floor; the fire's base below the ceiling.
// Both read the compartment as its page last confirmed it.

namespace fyrel::pages::fire {

// The one rule of every fire area against the floor (`floor` in m², nothing while the compartment
// gives none): the Max Fire Area and each area of a user fire, typed or derived, shown as `shown`.
void CheckFireAreaOnFloor(const QString& field, const QString& shown, double area, std::optional<float> floor,
                          document::FieldCheck& check);
void CheckMaxFireArea(const QString& area, const document::CompartmentPage& compartment, document::FieldCheck& check);
void CheckFireElevation(const QString& elevation, const document::CompartmentPage& compartment,
                        document::FieldCheck& check);

} // namespace fyrel::pages::fire
