#pragma once

#include <memory>

// The fire page joined to the main window: registered as page 3, its OK drawing the fire data
// into the chart page, its check governing the fire-data chart items, the user fire rows and the
// page's buttons added to the project reader, and its open in-cell edits committed before the
// charts and the report read the document. The window owns the page; the object must live as long
// as the window.

namespace fyrel::frame {
class MainWindow;
}

namespace fyrel::pages {

class FirePage;
class FireReaderHooks;
} // namespace fyrel::pages

namespace fyrel::modules {

class FirePageModule final {
public:
    explicit FirePageModule(frame::MainWindow& window);
    ~FirePageModule();
    FirePageModule(const FirePageModule&) = delete;
    FirePageModule& operator=(const FirePageModule&) = delete;

    pages::FirePage& Page() const { return *page_; }
    // The parameters page put the program's combustion values into the document: the page shows
    // them, and a later Cancel of the page keeps them.
    void CombustionRestored();
    // The entries of the page's combustion list.
    int CombustionListCount() const;

private:
    frame::MainWindow& window_;
    pages::FirePage* page_ = nullptr;
    std::unique_ptr<pages::FireReaderHooks> readerHooks_;
};

} // namespace fyrel::modules
