/*
 * Passes the project's stores on to the compartment page, which numbers the wall types.
 */
#include "app/pages/compartment/compartment_reader_hooks.h"

#include "app/pages/compartment/compartment_page.h"

namespace fyrel::pages {

void CompartmentReaderHooks::NumberWallTypes(document::ProjectData& project)
{
    page_.NumberWallTypes(project.stores);
}

} // namespace fyrel::pages
