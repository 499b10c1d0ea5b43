#include "app/pages/fire/fire_reader_hooks.h"

#include "app/pages/fire/fire_page.h"
#include "app/pages/fire/user_fire_grid.h"

namespace fyrel::pages {

void FireReaderHooks::ShowUserFireRows(document::ProjectData& project)
{
    page_.UserFire().LoadTable(project.fire);
}

void FireReaderHooks::EnableFireCommands(bool ok)
{
    page_.EnableFireCommands(ok);
}

} // namespace fyrel::pages
