#pragma once

#include <memory>

// The compartment page and the layers page of its boundaries, joined to the main window: both
// registered by their page numbers (1 and 2), and the numbering of the build-ups added to the
// project reader. The window owns the pages; the object must live as long as the window.

namespace fyrel::frame {
class MainWindow;
}

namespace fyrel::pages {

class CompartmentPage;
class CompartmentReaderHooks;
class LayersPage;
} // namespace fyrel::pages

namespace fyrel::modules {

class CompartmentPagesModule final {
public:
    explicit CompartmentPagesModule(frame::MainWindow& window);
    ~CompartmentPagesModule();
    CompartmentPagesModule(const CompartmentPagesModule&) = delete;
    CompartmentPagesModule& operator=(const CompartmentPagesModule&) = delete;

    // The fire page listens to its FireAreaWritten.
    pages::CompartmentPage& Compartment() const { return *compartment_; }
    pages::LayersPage& Layers() const { return *layers_; }

private:
    pages::CompartmentPage* compartment_ = nullptr;
    pages::LayersPage* layers_ = nullptr;
    std::unique_ptr<pages::CompartmentReaderHooks> readerHooks_;
};

} // namespace fyrel::modules
