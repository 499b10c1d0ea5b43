#include "app/modules/compartment_pages_module.h"

#include "app/document/system_data.h"
#include "app/frame/main_window.h"
#include "app/pages/compartment/compartment_page.h"
#include "app/pages/compartment/compartment_reader_hooks.h"
#include "app/pages/compartment/layers_page.h"

namespace fyrel::modules {

CompartmentPagesModule::CompartmentPagesModule(frame::MainWindow& window)
{
    compartment_ = new pages::CompartmentPage(window);
    window.RegisterPage(*compartment_);
    // The layers page offers the materials of the lists read at start-up and reads a chosen
    // material's properties from the definition data file of the program's folder.
    layers_ = new pages::LayersPage(
        window, *compartment_, window.SystemData(),
        document::SystemDataFile(document::SystemDataFile::SystemDataPath(window.StartOptions().programFolder)));
    window.RegisterPage(*layers_);
    readerHooks_ = std::make_unique<pages::CompartmentReaderHooks>(*compartment_);
    window.AddReaderHooks(*readerHooks_);
}

CompartmentPagesModule::~CompartmentPagesModule() = default;

} // namespace fyrel::modules
