#pragma once

#include "app/document/system_data.h"
#include "app/pages/compartment/compartment_page.h"
#include "app/pages/compartment/layers_page.h"
#include "page_test_page.h"
#include "platform/services/message_box.h"

#include <QLineEdit>
#include <QPushButton>

#include <memory>

// The compartment page and the layers page of its boundaries on a main window that only records
// what they ask of it. Every message box goes into the same record, so that its place among the
// window's calls shows.

namespace fyrel::pagekit {
class Grid;
} // namespace fyrel::pagekit

namespace fyrel::pages::test {

int RunCompartmentPageTests(int argc, char** argv);
int RunLayersPageTests(int argc, char** argv);
int RunCompartmentProjectTests(int argc, char** argv);

class RecordingBox final : public platform::MessageBox {
public:
    explicit RecordingBox(QStringList& calls) : calls_(calls) {}
    int Show(const QString& prompt, int style, const QString& title) override;

private:
    QStringList& calls_;
};

struct Pages {
    Pages();

    pagekit::test::RecordingHost host;
    RecordingBox box{host.calls};
    platform::ScopedMessageBox scopedBox{box};
    document::SystemData systemData;
    std::unique_ptr<CompartmentPage> compartment;
    std::unique_ptr<LayersPage> layers;

    // The control of either page by its name.
    template <typename Control = QLineEdit>
    Control& Find(const char* name) const
    {
        for (const QWidget* page :
             {static_cast<const QWidget*>(compartment.get()), static_cast<const QWidget*>(layers.get())}) {
            if (auto* control = page->findChild<Control*>(QString::fromLatin1(name)))
                return *control;
        }
        qFatal("no control %s", name);
    }
    bool CompartmentOk() const { return compartment->OkButton()->isEnabled(); }
    bool LayersOk() const { return layers->OkButton()->isEnabled(); }
    // Loads the document into the compartment page and opens it, as the flow chart does.
    void LoadAndOpen(const document::ProjectData& project);
    // Selects a boundary in the wall selector and opens its layers page with Define.
    void Define(const QString& boundary);
};

// Shows a page as the active window, so that its editors take the focus as on the screen.
void Activate(QWidget& page);
// Types the text into a cell of the grid through its in-cell text editor and presses Enter.
void TypeIntoCell(pagekit::Grid& grid, QLineEdit& editor, int row, int col, const QString& text);

} // namespace fyrel::pages::test
