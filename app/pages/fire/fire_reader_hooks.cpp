#include "app/pages/fire/fire_reader_hooks.h"

#include "app/pages/fire/calc/user_fire_derivation.h"
#include "app/pages/fire/fire_page.h"
#include "app/pages/fire/user_fire_grid.h"

namespace fyrel::pages {

void FireReaderHooks::ShowUserFireRows(document::ProjectData& project)
{
    // The derived cells the file stored give way to those its combustion values give, before the
    // page is checked and confirmed: the project shows, runs and prints one fire.
    fire::RecomputeUserFireOf(project);
    page_.UserFire().LoadTable(project.fire);
}

void FireReaderHooks::EnableFireCommands(bool ok)
{
    page_.EnableFireCommands(ok);
}

} // namespace fyrel::pages
