#pragma once

#include "app/document/project_data.h"
#include "app/document/value_bounds.h"

#include <QString>

// The fire's place in the compartment, which the fire page greys its OK with and the solver-input
// writer refuses its file with, in the same words: the largest fire area, in the range of the
// fire areas it is shared out into and not beyond the floor; the fire's base below the ceiling.
// Both read the compartment as its page last confirmed it.

namespace fyrel::pages::fire {

void CheckMaxFireArea(const QString& area, const document::CompartmentPage& compartment, document::FieldCheck& check);
void CheckFireElevation(const QString& elevation, const document::CompartmentPage& compartment,
                        document::FieldCheck& check);

} // namespace fyrel::pages::fire
