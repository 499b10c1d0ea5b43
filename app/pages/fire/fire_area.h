#pragma once

#include <QString>

namespace fyrel::document {
struct FirePage;
}

namespace fyrel::pages::firepage {

// The compartment's OK: its floor area (m2) becomes the fire's maximum fire area, and the fire
// risk area follows it unless the occupancy is "User Defined" (whose risk area is typed), so that
// a zone run before the fire page is opened again computes the design fire of the new area. The
// fire page shows the new area the next time it opens.
void SetMaxFireArea(document::FirePage& fire, const QString& area);

} // namespace fyrel::pages::firepage
