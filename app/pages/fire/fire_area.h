#pragma once

#include <QString>

namespace fyrel::document {
struct FirePage;
}

namespace fyrel::pages {

// A new maximum fire area (m2) from the compartment's OK goes into the document, and the fire
// risk area follows it unless the occupancy is "User Defined" (whose risk area is typed), so that
// a zone run before the fire page is opened again computes the design fire of the new area.
void SetMaxFireArea(document::FirePage& fire, const QString& area);

} // namespace fyrel::pages
