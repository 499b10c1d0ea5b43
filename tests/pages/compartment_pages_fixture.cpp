/*
 * Sets up both pages on a recording host and feeds them documents and key strokes. Page calls and
 * message boxes end up in the one list host.calls, in the order they happen. The constructor and
 * LoadAndOpen both clear that list last, so their own traffic does not show in a test.
 */
#include "compartment_page_tests.h"

#include "app/pagekit/grid_editor/grid.h"

#include <QComboBox>
#include <QTest>

namespace fyrel::pages::test {

// Answers OK at once, so no modal box stops the run.
int RecordingBox::Show(const QString& prompt, int style, const QString& title)
{
    calls_ << QStringLiteral("message %1 [%2] %3").arg(prompt).arg(style).arg(title);
    return platform::msg::kResultOk;
}

Pages::Pages()
{
    systemData.WallMaterialNames = {QStringLiteral("Solid brick"), QStringLiteral("Odd board")};
    compartment = std::make_unique<CompartmentPage>(host);
    // The layers page takes a reference to the compartment page, which must therefore exist first.
    layers = std::make_unique<LayersPage>(
        host, *compartment, systemData,
        document::SystemDataFile(QStringLiteral(FYREL_FIXTURES "/pages/compartment/Fyrel.sys")));
    // Start-up takes the first snapshot of every page.
    compartment->SaveWindow();
    layers->SaveWindow();
    host.flags = {};
    host.calls.clear();
}

void Pages::LoadAndOpen(const document::ProjectData& project)
{
    host.project = project;
    compartment->Load(host.project);
    layers->Load(host.project);
    // The snapshots follow the loading, so that they hold the document's values.
    compartment->SaveWindow();
    layers->SaveWindow();
    compartment->Open();
    host.calls.clear();
}

void Pages::Define(const QString& boundary)
{
    auto& selector = Find<QComboBox>("cboLayers");
    selector.setCurrentIndex(selector.findText(boundary));
    Find<QPushButton>("cmdDefine").click();
}

void Activate(QWidget& page)
{
    page.show();
    page.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&page));
}

void TypeIntoCell(pagekit::Grid& grid, QLineEdit& editor, int row, int col, const QString& text)
{
    grid.SetCurrent(row, col);
    grid.setFocus();
    // The first key goes to the grid and opens the editor, which takes the rest: "1.5" is sent as
    // "1", then ".5". The text must not be empty.
    QTest::keyClick(&grid, text.at(0).toLatin1());
    QTest::keyClicks(&editor, text.mid(1));
    QTest::keyClick(&editor, Qt::Key_Return);
}

} // namespace fyrel::pages::test
