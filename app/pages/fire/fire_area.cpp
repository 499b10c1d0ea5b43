/*
 * Writes a maximum fire area straight into the document's fire data, without touching the controls
 * of the page.
 */
#include "app/pages/fire/fire_area.h"

#include "app/document/project_data.h"
#include "app/pages/fire/fire_page.h"

namespace fyrel::pages {

void SetMaxFireArea(document::FirePage& fire, const QString& area)
{
    fire.txtFireArea = area;
    if (fire.msgFireCurve1[0] != kUserDefined)
        fire.txtFRArea = area;
}

} // namespace fyrel::pages
