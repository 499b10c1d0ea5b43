#include "fire_page_fixture.h"

#include "app/document/new_analysis.h"
#include "app/pagekit/grid_editor/combo_cell_editor.h"
#include "app/pagekit/grid_editor/grid.h"
#include "app/pagekit/grid_editor/grid_cell_editor.h"

#include <QApplication>
#include <QComboBox>
#include <QTest>

namespace fyrel::pages::test {

QString FixturePath(const QString& name)
{
    return QStringLiteral(FYREL_FIXTURES "/") + name;
}

FirePageFixture::FirePageFixture(const QString& decimalSeparator)
    : locale(platform::FixedLocale::WithDecimal(decimalSeparator)), scopedLocale(locale)
{
    const document::SystemDataFile file(FixturePath(QStringLiteral("pages/fire/Fyrel.sys")));
    QString problem;
    const bool read = file.LoadDeltaFactors(definitions, &problem) && file.LoadOccupancies(definitions, &problem);
    Q_ASSERT_X(read, "FirePageFixture", qPrintable(problem));
    scopedMessages = std::make_unique<platform::ScopedMessageBox>(messages);
    page = std::make_unique<FirePage>(host, definitions, file);
    page->SetFireDataItems([this](bool ok) { fireDataItems << ok; });
    page->SetChartLoad([this] { ++chartLoads; });
    document::NewAnalysisSources sources;
    sources.systemData = &definitions;
    document::ResetProjectData(host.project, sources);
    page->resize(1400, 900);
    page->show();
    page->activateWindow();
    LoadDocument();
}

FirePageFixture::~FirePageFixture() = default;

void FirePageFixture::LoadDocument()
{
    page->Load(host.project);
    page->SaveWindow();
    host.flags.ClearIsDirty();
    host.calls.clear();
}

QLineEdit& FirePageFixture::Box(const QString& name) const
{
    return Control<QLineEdit>(name);
}

pagekit::Grid& FirePageFixture::GridNamed(const QString& name) const
{
    return Control<pagekit::Grid>(name);
}

void FirePageFixture::ClickCell(pagekit::Grid& grid, int row, int col) const
{
    // A grid just shown gets its geometry from the pending layout.
    QApplication::processEvents();
    grid.SetCurrent(row, col);
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.CellRect(row, col).center());
}

QLineEdit* FirePageFixture::OpenTextEditor(pagekit::Grid& grid, int row, int col) const
{
    ClickCell(grid, row, col);
    const auto open = page->Cells().Open();
    return open ? qobject_cast<QLineEdit*>(open->editor) : nullptr;
}

bool FirePageFixture::TypeIntoCell(pagekit::Grid& grid, int row, int col, const QString& text) const
{
    QLineEdit* box = OpenTextEditor(grid, row, col);
    if (box == nullptr)
        return false;
    box->selectAll();
    QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Return);
    return true;
}

bool FirePageFixture::ChooseInCell(pagekit::Grid& grid, int row, int col, const QString& item, Qt::Key key) const
{
    ClickCell(grid, row, col);
    const auto open = page->Cells().Open();
    auto* combo = open ? qobject_cast<pagekit::ComboCellEditor*>(open->editor) : nullptr;
    const int index = combo != nullptr ? combo->Combo().findText(item) : -1;
    if (index < 0)
        return false;
    combo->Combo().setCurrentIndex(index);
    QTest::keyClick(&combo->Combo(), key);
    return true;
}

} // namespace fyrel::pages::test
