#include "app/modules/program_modules.h"

#include "app/frame/main_window.h"

#ifdef FYREL_HAVE_COMPARTMENTPAGES
#include "app/modules/compartment_pages_module.h"
#include "app/pages/compartment/compartment_page.h"
#endif
#ifdef FYREL_HAVE_PARAMETERSPAGES
#include "app/modules/parameter_pages_module.h"
#include "app/pages/parameters/parameters_page.h"
#endif
#ifdef FYREL_HAVE_FIREPAGE
#include "app/modules/fire_page_module.h"
#include "app/pages/fire/fire_page.h"
#endif
#ifdef FYREL_HAVE_STEELPAGES
#include "app/frame/window_steel_steps.h"
#include "app/modules/steel_member_pages.h"
#endif

#include <optional>

namespace fyrel::modules {

struct ProgramModules::Modules {
#ifdef FYREL_HAVE_PARAMETERSPAGES
    std::optional<ParameterPagesModule> parameters;
#endif
#ifdef FYREL_HAVE_COMPARTMENTPAGES
    std::optional<CompartmentPagesModule> compartment;
#endif
#ifdef FYREL_HAVE_FIREPAGE
    std::optional<FirePageModule> fire;
#endif
#ifdef FYREL_HAVE_STEELPAGES
    std::optional<frame::WindowSteelSteps> steelSteps;
    std::optional<SteelMemberPages> steelPages;
#endif
};

ProgramModules::ProgramModules(frame::MainWindow& window) : modules_(std::make_unique<Modules>())
{
    [[maybe_unused]] Modules& m = *modules_;
#ifdef FYREL_HAVE_PARAMETERSPAGES
    m.parameters.emplace(window);
#endif
#ifdef FYREL_HAVE_COMPARTMENTPAGES
    m.compartment.emplace(window);
#endif
#ifdef FYREL_HAVE_FIREPAGE
    m.fire.emplace(window);
    FirePageModule& fire = *m.fire;
#ifdef FYREL_HAVE_COMPARTMENTPAGES
    QObject::connect(&m.compartment->Compartment(), &pages::CompartmentPage::FireAreaWritten, &fire.Page(),
                     &pages::firepage::FirePage::MaxFireAreaWritten);
#endif
#ifdef FYREL_HAVE_PARAMETERSPAGES
    QObject::connect(&m.parameters->Parameters(), &pages::ParametersPage::CombustionRestored, &fire.Page(),
                     [&fire] { fire.CombustionRestored(); });
    m.parameters->Parameters().SetCombustionListCount([&fire] { return fire.CombustionListCount(); });
#endif
#endif
#ifdef FYREL_HAVE_STEELPAGES
    m.steelPages.emplace(window);
    m.steelSteps.emplace(window);
    m.steelSteps->SetProfilePage(m.steelPages->SteelProfile());
    window.SetSteelService(&*m.steelSteps);
#endif
}

ProgramModules::~ProgramModules() = default;

} // namespace fyrel::modules
