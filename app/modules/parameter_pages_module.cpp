#include "app/modules/parameter_pages_module.h"

#include "app/document/page_flags.h"
#include "app/document/program_title.h"
#include "app/document/system_data.h"
#include "app/frame/main_window.h"
#include "app/pages/parameters/material_editor.h"
#include "app/pages/parameters/material_editor_host.h"
#include "app/pages/parameters/parameters_page.h"
#include "app/pages/parameters/strategy_page.h"
#include "platform/services/message_box.h"

#include <memory>
#include "app/pages/parameters/calc/user_parameters.h"

namespace fyrel::modules {

// The main window as the material editor sees it.
class ParameterPagesModule::WindowMaterialHost final : public pages::MaterialEditorHost {
public:
    explicit WindowMaterialHost(frame::MainWindow& window) : window_(window) {}

    QString Caption() const override { return window_.windowTitle(); }
    void SetCaption(const QString& caption) override { window_.SetCaption(caption); }
    QString SavedCaption() const override { return window_.SavedCaption(); }
    void SetSavedCaption(const QString& caption) override { window_.SetSavedCaption(caption); }
    QWidget* Cover() const override { return window_.Cover(); }
    void ShowCover(QWidget& cover) override { window_.ShowCover(cover); }
    void HideCover() override { window_.HideCover(); }
    document::PageFlagPair& MaterialsFlags() override { return window_.Flags().Materials; }
    bool& IgnoreChange() override { return window_.IgnoreChange(); }
    // The window's own close: the shutdown runs as when the user closes it.
    void CloseProgram() override { window_.close(); }

private:
    frame::MainWindow& window_;
};

ParameterPagesModule::ParameterPagesModule(frame::MainWindow& window)
    : materialHost_(std::make_unique<WindowMaterialHost>(window))
{
    strategy_ = new pages::StrategyPage(window);
    window.RegisterPage(*strategy_);
    parameters_ = new pages::ParametersPage(window);
    window.RegisterPage(*parameters_);
    window.AddPendingEditCommit([page = parameters_] { page->CommitPendingEdit(); });
    // Every new analysis reads the user's defaults over the program's; the first, at the start,
    // tells the user of a saved value the parameters page would not take.
    // The loader is copied wherever a new analysis is made: the copies share one memory of the telling.
    window.SetUserParameters([told = std::make_shared<bool>(false)](document::ProjectData& project) {
        document::cRegistry registry = pages::parameters::UserParametersRegistry();
        QStringList refused;
        pages::parameters::LoadUserParameters(registry, project, 3, &refused);
        if (!*told && !refused.isEmpty()) {
            platform::ShowMessage(pages::parameters::RefusedDefaultsMessage(refused), platform::msg::kExclamation,
                                  document::kApplicationTitle);
        }
        *told = true;
    });
    // The window shows the editor over its current view and owns it from its first showing.
    materials_ = new pages::MaterialEditor(
        *materialHost_, document::SystemDataFile::SystemDataPath(window.StartOptions().programFolder), &window);
    window.SetMaterialEditorService(this);
}

ParameterPagesModule::~ParameterPagesModule() = default;

void ParameterPagesModule::OpenMaterials(int table)
{
    materials_->Open(table == 1 ? pages::parameters::MaterialTableKind::Wall
                                : pages::parameters::MaterialTableKind::Steel);
}

} // namespace fyrel::modules
