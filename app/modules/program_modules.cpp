#include "app/modules/program_modules.h"

#include "app/frame/main_window.h"
#include "app/frame/window_steel_steps.h"
#include "app/modules/compartment_pages_module.h"
#include "app/modules/fire_page_module.h"
#include "app/modules/parameter_pages_module.h"
#include "app/modules/steel_member_pages.h"
#include "app/pages/compartment/compartment_page.h"
#include "app/pages/fire/fire_page.h"
#include "app/pages/parameters/parameters_page.h"

#include <optional>

namespace fyrel::modules {

struct ProgramModules::Modules {
    std::optional<ParameterPagesModule> parameters;
    std::optional<CompartmentPagesModule> compartment;
    std::optional<FirePageModule> fire;
    std::optional<frame::WindowSteelSteps> steelSteps;
    std::optional<SteelMemberPages> steelPages;
};

ProgramModules::ProgramModules(frame::MainWindow& window) : modules_(std::make_unique<Modules>())
{
    Modules& m = *modules_;
    m.parameters.emplace(window);
    m.compartment.emplace(window);
    m.fire.emplace(window);
    FirePageModule& fire = *m.fire;
    QObject::connect(&m.compartment->Compartment(), &pages::CompartmentPage::FireAreaWritten, &fire.Page(),
                     &pages::FirePage::MaxFireAreaWritten);
    QObject::connect(&m.parameters->Parameters(), &pages::ParametersPage::CombustionRestored, &fire.Page(),
                     [&fire] { fire.CombustionRestored(); });
    m.parameters->Parameters().SetCombustionListCount([&fire] { return fire.CombustionListCount(); });
    m.steelPages.emplace(window);
    m.steelSteps.emplace(window);
    m.steelSteps->SetProfilePage(m.steelPages->SteelProfile());
    window.SetSteelService(&*m.steelSteps);
}

ProgramModules::~ProgramModules() = default;

} // namespace fyrel::modules
