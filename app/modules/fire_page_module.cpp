#include "app/modules/fire_page_module.h"

#include "app/document/system_data.h"
#include "app/frame/main_window.h"
#include "app/pages/fire/fire_page.h"
#include "app/pages/fire/fire_reader_hooks.h"

#include <QComboBox>

namespace fyrel::modules {

FirePageModule::FirePageModule(frame::MainWindow& window) : window_(window)
{
    page_ = new pages::FirePage(
        window, window.SystemData(),
        document::SystemDataFile(document::SystemDataFile::SystemDataPath(window.StartOptions().programFolder)));
    window.RegisterPage(*page_);
    page_->SetChartLoad([&window] { window.ChartLoad(1, false, false); });
    page_->SetFireDataItems([&window](bool enabled) { window.EnableFireDataItems(enabled); });
    readerHooks_ = std::make_unique<pages::FireReaderHooks>(*page_);
    window.AddReaderHooks(*readerHooks_);
    window.AddPendingEditCommit([page = page_] { page->CommitGridEdits(); });
}

FirePageModule::~FirePageModule() = default;

void FirePageModule::CombustionRestored()
{
    page_->CombustionWritten();
}

int FirePageModule::CombustionListCount() const
{
    return page_->cboCombustion->count();
}

} // namespace fyrel::modules
