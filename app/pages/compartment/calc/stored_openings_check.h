#pragma once

#include "app/document/project_data.h"
#include "app/document/value_bounds.h"

// The openings the layers page holds for every boundary (the stores), judged against a compartment
// as its page shows it: the openings of each wall against the height, the wall's length and its
// outline under the roof, and the ceiling's horizontal openings against the floor. The compartment
// page refuses a height, roof, wall or floor that its openings no longer fit, in the layers page's
// words with the boundary named ("Layers page, Wall 1, Opening 1, Soffit Height Hs: ...").

namespace fyrel::pages {

void CheckStoredOpenings(const document::CompartmentPage& compartment, const document::BoundaryStores& stores,
                         document::FieldCheck& check);

} // namespace fyrel::pages
