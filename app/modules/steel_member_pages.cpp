#include "app/modules/steel_member_pages.h"

#include "app/frame/main_window.h"
#include "app/steel/calc/profile_catalogue.h"
#include "app/steel/pages/element_page.h"
#include "app/steel/pages/heating_page.h"
#include "app/steel/pages/moment_diagram_page.h"
#include "app/steel/pages/steel_profile_page.h"
#include "app/steel/pages/steel_reader_hooks.h"

#include <QFile>

namespace fyrel::modules {

SteelMemberPages::SteelMemberPages(frame::MainWindow& window)
{
    const QString folder = window.StartOptions().programFolder;
    const steel::SteelPageSources sources{steel::ProfileCataloguePath(QFile::encodeName(folder).toStdString()),
                                          &window.SystemData(), document::SystemDataFile::SystemDataPath(folder)};
    // In the order the window initialises them; the window takes them over.
    auto* heating = new steel::HeatingPage(window, sources);
    heating->SetGasTemperatureCaption([&window](int heatingOption) { window.SetGasTemperatureCaption(heatingOption); });
    steel_ = new steel::SteelProfilePage(window, sources);
    auto* element = new steel::ElementPage(window, sources);
    auto* diagram = new steel::MomentDiagramPage(window, *element);
    element->SetDiagramPage(*diagram);
    for (pagekit::Page* page : {static_cast<pagekit::Page*>(heating), static_cast<pagekit::Page*>(steel_),
                                static_cast<pagekit::Page*>(element), static_cast<pagekit::Page*>(diagram)}) {
        window.RegisterPage(*page);
        page->Load(window.Document());
        page->SaveWindow();
    }
    hooks_ = std::make_unique<steel::SteelReaderHooks>(sources, *diagram);
    window.AddReaderHooks(*hooks_);
}

SteelMemberPages::~SteelMemberPages() = default;

} // namespace fyrel::modules
