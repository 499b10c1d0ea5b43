#pragma once

#include <memory>

// The steel member pages in the main window: the heating, steel profile, element and bending-moment
// diagram pages made, registered by their page numbers and loaded from the window's analysis; the
// heating page tied to the window's gas temperature chart items; and the project reader's hooks of
// the steel pages added. The window owns the pages once registered; this object keeps the hooks,
// and must live as long as the window reads projects.

namespace fyrel::frame {
class MainWindow;
}

namespace fyrel::steel {

class SteelProfilePage;
class SteelReaderHooks;
} // namespace fyrel::steel

namespace fyrel::modules {

class SteelMemberPages {
public:
    explicit SteelMemberPages(frame::MainWindow& window);
    ~SteelMemberPages();
    SteelMemberPages(const SteelMemberPages&) = delete;
    SteelMemberPages& operator=(const SteelMemberPages&) = delete;

    // Ctrl+Shift+F1 of the main window reveals the profile source on this page.
    steel::SteelProfilePage& SteelProfile() const { return *steel_; }

private:
    steel::SteelProfilePage* steel_;
    std::unique_ptr<steel::SteelReaderHooks> hooks_;
};

} // namespace fyrel::modules
