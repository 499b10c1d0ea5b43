#pragma once

#include "app/frame/calc/frame_services.h"

#include <memory>

// The strategy page, the parameters page, the user's default parameters and the material database
// editor, joined to the main window: the program makes one of these right after the window and
// before its start-up. The window then owns the pages and the editor; the object answers the Tools
// items and must live as long as the window.

namespace fyrel::frame {
class MainWindow;
}

namespace fyrel::pages {

class MaterialEditor;
class ParametersPage;
class StrategyPage;
} // namespace fyrel::pages

namespace fyrel::modules {

class ParameterPagesModule final : public frame::MaterialEditorService {
public:
    explicit ParameterPagesModule(frame::MainWindow& window);
    ~ParameterPagesModule() override;
    ParameterPagesModule(const ParameterPagesModule&) = delete;
    ParameterPagesModule& operator=(const ParameterPagesModule&) = delete;

    pages::StrategyPage& Strategy() const { return *strategy_; }
    // The fire page listens to its CombustionRestored and tells it the size of its combustion list.
    pages::ParametersPage& Parameters() const { return *parameters_; }
    pages::MaterialEditor& Materials() const { return *materials_; }

    // The Tools items, once the window has let them through: 1 the wall materials, 2 the
    // insulations.
    void OpenMaterials(int table) override;

private:
    class WindowMaterialHost;

    std::unique_ptr<WindowMaterialHost> materialHost_;
    pages::StrategyPage* strategy_ = nullptr;
    pages::ParametersPage* parameters_ = nullptr;
    pages::MaterialEditor* materials_ = nullptr;
};

} // namespace fyrel::modules
