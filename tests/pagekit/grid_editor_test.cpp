#include "app/pagekit/grid_editor/combo_cell_editor.h"
#include "app/pagekit/grid_editor/grid.h"
#include "app/pagekit/grid_editor/grid_cell_editor.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

namespace fyrel::pagekit::test {

namespace {

// Grids as the pages have them: two heading rows and a row-label column, except the opening-law
// tables, which have no label column and share one text editor.
struct Fixture {
    Fixture()
    {
        page.setObjectName(QStringLiteral("fraTest(0)"));
        auto* layout = new QVBoxLayout(&page);
        auto* row = new QHBoxLayout;
        layout->addLayout(row);
        for (auto* grid : {&layers, &openings, &horz, &materials}) {
            grid->setMinimumSize(360, 160);
            row->addWidget(grid);
        }
        auto* tables = new QHBoxLayout;
        layout->addLayout(tables);
        for (auto* frame : {&frame6, &frame7}) {
            new QVBoxLayout(frame);
            tables->addWidget(frame);
        }
        frame6.layout()->addWidget(&table2);
        frame7.layout()->addWidget(&table3);
        layout->addWidget(&other);

        layers.setObjectName(QStringLiteral("msgLayers"));
        openings.setObjectName(QStringLiteral("msgOpenings"));
        horz.setObjectName(QStringLiteral("msgHorz"));
        materials.setObjectName(QStringLiteral("msgMaterials"));
        txtEditO.setObjectName(QStringLiteral("txtEditO"));
        variation.SetItems({"Constant", "Temp Dependent", "Stepwise", "Linear", "Time Dependent"},
                           {{'C', 0}, {'T', 1}, {'S', 2}, {'L', 3}});
        adiabatic.SetItems({"yes", "no"}, {{'Y', 0}, {'N', 1}});
        material.SetEditable(true);
        material.Combo().addItems({"Concrete", "Brick"});

        cells.AddGrid(layers, {false, false, true, false}, txtEdit);
        cells.SetComboEditor(layers, 1, material);
        cells.AddGrid(openings, {false, false, true, false}, txtEditO);
        cells.SetComboEditor(openings, 4, variation);
        cells.SetComboEditor(openings, 5, adiabatic);
        cells.AddGrid(horz, {true, true, false, false}, txtEditH);
        cells.SetComboEditor(horz, 3, variation);
        cells.AddGrid(materials, {false, false, false, true}, txtEditm);
        cells.AddGrid(table2, {false, true, false, false}, txtEdit4);
        cells.AddGrid(table3, {false, true, false, false}, txtEdit4);
        cells.SetCheck([this] { ++checks; });

        // The pages' change handlers: an edit marks the page unless IgnoreChange is set.
        for (QLineEdit* editor : {&txtEdit, &txtEditO, &txtEditH, &txtEditm, &txtEdit4})
            QObject::connect(editor, &QLineEdit::textChanged, editor, [this] { changed = changed || !ignore; });
        QObject::connect(&variation.Combo(), &QComboBox::currentIndexChanged, &page,
                         [this] { changed = changed || !ignore; });
        QObject::connect(&cells, &pagekit::GridCellEditor::CellEdited, &page,
                         [this](pagekit::Grid* grid, int r, int c) {
                             edited << QStringLiteral("%1(%2,%3)").arg(grid->objectName()).arg(r).arg(c);
                         });
        page.resize(1600, 600);
        page.show();
        page.activateWindow();
    }

    pagekit::Grid* ByName(const QString& name) { return page.findChild<pagekit::Grid*>(name); }

    QWidget page;
    pagekit::Grid layers{6, 4, 2, 1, &page};
    pagekit::Grid openings{5, 6, 2, 1, &page};
    pagekit::Grid horz{5, 4, 2, 1, &page};
    pagekit::Grid materials{4, 4, 2, 1, &page};
    QGroupBox frame6{&page};
    QGroupBox frame7{&page};
    pagekit::Grid table2{5, 2, 2, 0, &frame6};
    pagekit::Grid table3{4, 2, 2, 0, &frame7};
    QLineEdit other{&page};
    QLineEdit txtEdit{&page};
    QLineEdit txtEditO{&page};
    QLineEdit txtEditH{&page};
    QLineEdit txtEditm{&page};
    QLineEdit txtEdit4{&page};
    pagekit::ComboCellEditor material{QStringLiteral("fraEdit"), QStringLiteral("cboEdit"), &page};
    pagekit::ComboCellEditor variation{QStringLiteral("fraEditO"), QStringLiteral("cboEditO"), &page};
    pagekit::ComboCellEditor adiabatic{QStringLiteral("fraEditO1"), QStringLiteral("cboEditO1"), &page};
    bool ignore = false;
    pagekit::GridCellEditor cells{ignore};
    int checks = 0;
    bool changed = false;
    QStringList edited;
};

// Clicks a cell of the grid's body.
void ClickCell(pagekit::Grid& grid, int row, int col)
{
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.CellRect(row, col).center());
}

// Types each character where the keyboard sends it: to the grid, then to the editor it opened.
void TypeAtFocus(const QString& text)
{
    for (const QChar c : text)
        QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
}

// The editor lies over the cell it edits.
bool LiesOver(const QWidget& editor, const pagekit::Grid& grid)
{
    const QRect cell = grid.CellRect(grid.Row(), grid.Col());
    const QPoint centre = grid.viewport()->mapToGlobal(cell.center());
    return QRect(editor.mapToGlobal(QPoint(0, 0)), editor.size()).contains(centre);
}

} // namespace

class GridEditorTest : public QObject {
    Q_OBJECT

private slots:
    void textMatrixAddressesFixedAndDataCells();
    void init();
    void cleanup();
    void typedCharacterOpensTheTextEditor_data();
    void typedCharacterOpensTheTextEditor();
    void clicksAndKeysOpenWhereTheGridAllows_data();
    void clicksAndKeysOpenWhereTheGridAllows();
    void textEditorKeysWriteAndMove_data();
    void textEditorKeysWriteAndMove();
    void caretAwareArrowsLeaveOnlyFromTheEnds_data();
    void caretAwareArrowsLeaveOnlyFromTheEnds();
    void comboEditorPreselects_data();
    void comboEditorPreselects();
    void comboEditorKeys_data();
    void comboEditorKeys();
    void sharedEditorsWriteIntoTheGridTheyWereOpenedOn();
    void editableComboIsFilledLikeATextEditor();
    void editorIsCommittedWhenLeft_data();
    void editorIsCommittedWhenLeft();
    void deleteEmptiesTheCellWhereTheGridAllows();
    void tabMovesWithinTheGrid_data();
    void tabMovesWithinTheGrid();
    void ctrlTabLeavesTheGrid();
    void comboStaysOpenWhileItsListIs_data();
    void comboStaysOpenWhileItsListIs();

private:
    std::unique_ptr<Fixture> f_;
};

void GridEditorTest::textMatrixAddressesFixedAndDataCells()
{
    pagekit::Grid grid(4, 3, 2, 1);
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 3; ++c)
            grid.SetTextMatrix(r, c, QStringLiteral("%1,%2").arg(r).arg(c));
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 3; ++c)
            QCOMPARE(grid.TextMatrix(r, c), QStringLiteral("%1,%2").arg(r).arg(c));
    // The fixed rows are the column headings, one line each; the fixed column labels the rows.
    QCOMPARE(grid.horizontalHeaderItem(0)->text(), QStringLiteral("0,1\n1,1"));
    QCOMPARE(grid.verticalHeaderItem(1)->text(), QStringLiteral("3,0"));
    QCOMPARE(grid.item(0, 0)->text(), QStringLiteral("2,1"));
    QCOMPARE(grid.TextMatrix(4, 0), QString()); // outside the grid

    // The current cell is never a fixed one.
    grid.SetCurrent(3, 2);
    grid.SetCurrent(1, 1);
    grid.SetCol(0);
    QCOMPARE(grid.Row(), 3);
    QCOMPARE(grid.Col(), 2);

    grid.SetRows(5);
    QCOMPARE(grid.Rows(), 5);
    QCOMPARE(grid.TextMatrix(3, 2), QStringLiteral("3,2"));
    QCOMPARE(grid.TextMatrix(4, 2), QString());
    grid.SetCellGreyed(4, 2, true);
    QVERIFY(grid.IsCellGreyed(4, 2));
    QVERIFY(!grid.IsCellGreyed(3, 2));
    grid.Clear();
    QCOMPARE(grid.TextMatrix(3, 2), QString());
    QCOMPARE(grid.TextMatrix(1, 2), QStringLiteral("1,2"));
    QCOMPARE(grid.TextMatrix(3, 0), QStringLiteral("3,0"));
}

void GridEditorTest::init()
{
    f_ = std::make_unique<Fixture>();
    QVERIFY(QTest::qWaitForWindowActive(&f_->page));
}

void GridEditorTest::cleanup()
{
    f_.reset();
}

void GridEditorTest::typedCharacterOpensTheTextEditor_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("selected");
    QTest::addColumn<bool>("changed");
    QTest::newRow("a digit replaces the text") << int(Qt::Key_7) << "7"
                                               << "" << true;
    QTest::newRow("Space opens on the cell's text") << int(Qt::Key_Space) << "2.5"
                                                    << "2.5" << false;
    QTest::newRow("( (code 40) opens on the cell's text") << int(Qt::Key_ParenLeft) << "2.5"
                                                          << "2.5" << false;
    QTest::newRow("* (code 42) opens on the cell's text") << int(Qt::Key_Asterisk) << "2.5"
                                                          << "2.5" << false;
    QTest::newRow("Backspace opens on the cell's text") << int(Qt::Key_Backspace) << "2.5"
                                                        << "2.5" << false;
    QTest::newRow("+ (code 43) replaces the text") << int(Qt::Key_Plus) << "+"
                                                   << "" << true;
    QTest::newRow("- replaces the text") << int(Qt::Key_Minus) << "-"
                                         << "" << true;
    QTest::newRow(". replaces the text") << int(Qt::Key_Period) << "."
                                         << "" << true;
}

void GridEditorTest::typedCharacterOpensTheTextEditor()
{
    QFETCH(int, key);
    QFETCH(QString, text);
    QFETCH(QString, selected);
    QFETCH(bool, changed);
    pagekit::Grid& grid = f_->openings;
    grid.SetTextMatrix(3, 2, QStringLiteral("2.5"));
    grid.SetCurrent(3, 2);
    grid.setFocus();

    QTest::keyClick(&grid, static_cast<Qt::Key>(key));

    QLineEdit& editor = f_->txtEditO;
    QVERIFY(editor.isVisible());
    QVERIFY(editor.hasFocus());
    QVERIFY(LiesOver(editor, grid));
    QCOMPARE(editor.text(), text);
    QCOMPARE(editor.selectedText(), selected);
    if (selected.isEmpty())
        QCOMPARE(editor.cursorPosition(), text.size());
    QCOMPARE(f_->changed, changed);
    QVERIFY(!f_->ignore);
    QCOMPARE(grid.TextMatrix(3, 2), QStringLiteral("2.5")); // nothing written before the commit
    QCOMPARE(f_->cells.EditingGrid(), &grid);
}

void GridEditorTest::clicksAndKeysOpenWhereTheGridAllows_data()
{
    QTest::addColumn<QString>("grid");
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("greyed");
    QTest::addColumn<bool>("opens");
    // Cell (3, 2) is current and holds "1".
    QTest::newRow("click on a data cell") << "msgOpenings"
                                          << "cell" << false << true;
    QTest::newRow("click on a greyed cell of a grid that does not lock them") << "msgOpenings"
                                                                              << "cell" << true << true;
    QTest::newRow("click on the headings") << "msgOpenings"
                                           << "headings" << false << false;
    QTest::newRow("click on a row label") << "msgLayers"
                                          << "labels" << false << false;
    QTest::newRow("click anywhere: headings") << "msgHorz"
                                              << "headings" << false << true;
    QTest::newRow("click anywhere: greyed current cell") << "msgHorz"
                                                         << "headings" << true << false;
    QTest::newRow("click on a greyed cell of a locking grid") << "msgHorz"
                                                              << "cell" << true << false;
    QTest::newRow("opening-law table: headings") << "table2"
                                                 << "headings" << false << false;
    QTest::newRow("key on a greyed cell of a grid that does not lock them") << "msgLayers"
                                                                            << "key" << true << true;
    QTest::newRow("key on a greyed cell of a locking grid") << "table2"
                                                            << "key" << true << false;
    // F2 opens as a click does: on the cell's text, all selected, nothing changed.
    QTest::newRow("F2 on a data cell") << "msgOpenings"
                                       << "F2" << false << true;
    QTest::newRow("F2 on a greyed cell of a grid that does not lock them") << "msgLayers"
                                                                           << "F2" << true << true;
    QTest::newRow("F2 on a greyed cell of a locking grid") << "msgHorz"
                                                           << "F2" << true << false;
}

void GridEditorTest::clicksAndKeysOpenWhereTheGridAllows()
{
    QFETCH(QString, grid);
    QFETCH(QString, action);
    QFETCH(bool, greyed);
    QFETCH(bool, opens);
    pagekit::Grid* target = grid.startsWith(QLatin1String("table")) ? &f_->table2 : f_->ByName(grid);
    QVERIFY(target != nullptr);
    const int col = target->FixedCols() + 1;
    target->SetTextMatrix(3, col, QStringLiteral("1"));
    target->SetCellGreyed(3, col, greyed);
    target->SetCurrent(3, col);
    target->setFocus();
    const int checks = f_->checks;

    if (action == QLatin1String("cell"))
        ClickCell(*target, 3, col);
    else if (action == QLatin1String("headings"))
        QTest::mouseClick(target->horizontalHeader()->viewport(), Qt::LeftButton, {}, QPoint(10, 5));
    else if (action == QLatin1String("labels"))
        QTest::mouseClick(target->verticalHeader()->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    else if (action == QLatin1String("F2"))
        QTest::keyClick(target, Qt::Key_F2);
    else
        QTest::keyClick(target, Qt::Key_Space);

    const auto open = f_->cells.Open();
    QCOMPARE(open.has_value(), opens);
    if (opens) {
        QCOMPARE(open->grid, target);
        QCOMPARE(open->row, 3);
        QCOMPARE(open->col, col);
        QCOMPARE(f_->cells.EditorText(), QStringLiteral("1"));
        QVERIFY(!f_->changed);
    }
    if (action == QLatin1String("key"))
        QVERIFY(f_->checks > checks); // every key on the grid re-runs the page's check
}

void GridEditorTest::textEditorKeysWriteAndMove_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("col");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("written");
    QTest::addColumn<int>("toRow");
    QTest::addColumn<int>("toCol");
    // msgLayers: data rows 2 to 5, data columns 1 to 3 (column 1 has the combo editor).
    QTest::newRow("Enter writes and stays") << 3 << 2 << int(Qt::Key_Return) << "9" << 3 << 2;
    QTest::newRow("Esc writes nothing") << 3 << 2 << int(Qt::Key_Escape) << "old" << 3 << 2;
    QTest::newRow("Up from the first data row stays") << 2 << 2 << int(Qt::Key_Up) << "9" << 2 << 2;
    QTest::newRow("Up moves") << 3 << 2 << int(Qt::Key_Up) << "9" << 2 << 2;
    QTest::newRow("Down from the last row stays") << 5 << 2 << int(Qt::Key_Down) << "9" << 5 << 2;
    QTest::newRow("Down moves") << 4 << 3 << int(Qt::Key_Down) << "9" << 5 << 3;
    QTest::newRow("Left moves") << 3 << 3 << int(Qt::Key_Left) << "9" << 3 << 2;
    QTest::newRow("Right from the last column stays") << 3 << 3 << int(Qt::Key_Right) << "9" << 3 << 3;
    QTest::newRow("Right moves") << 3 << 2 << int(Qt::Key_Right) << "9" << 3 << 3;
}

void GridEditorTest::textEditorKeysWriteAndMove()
{
    QFETCH(int, row);
    QFETCH(int, col);
    QFETCH(int, key);
    QFETCH(QString, written);
    QFETCH(int, toRow);
    QFETCH(int, toCol);
    pagekit::Grid& grid = f_->layers;
    grid.SetTextMatrix(row, col, QStringLiteral("old"));
    grid.SetCurrent(row, col);
    grid.setFocus();
    QTest::keyClick(&grid, Qt::Key_9);
    QVERIFY(f_->txtEdit.hasFocus());
    const int checks = f_->checks;

    QTest::keyClick(&f_->txtEdit, static_cast<Qt::Key>(key));

    QCOMPARE(grid.TextMatrix(row, col), written);
    QCOMPARE(grid.Row(), toRow);
    QCOMPARE(grid.Col(), toCol);
    QVERIFY(f_->txtEdit.isHidden());
    QVERIFY(!f_->cells.Open());
    QVERIFY(grid.hasFocus());
    QVERIFY(f_->checks > checks);
    // A written change is reported once, for the cell that was edited.
    const QString cell = QStringLiteral("msgLayers(%1,%2)").arg(row).arg(col);
    QCOMPARE(f_->edited, written == QLatin1String("old") ? QStringList() : QStringList{cell});
}

void GridEditorTest::caretAwareArrowsLeaveOnlyFromTheEnds_data()
{
    QTest::addColumn<int>("caret");
    QTest::addColumn<bool>("selectAll");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("leaves");
    QTest::addColumn<int>("toCol");
    // msgMaterials, cell (2, 2) holding "abc".
    QTest::newRow("Left inside the text moves the caret") << 2 << false << int(Qt::Key_Left) << false << 2;
    QTest::newRow("Left at the start leaves") << 0 << false << int(Qt::Key_Left) << true << 1;
    QTest::newRow("Left with the text selected moves the caret") << 0 << true << int(Qt::Key_Left) << false << 2;
    QTest::newRow("Right at the end leaves") << 3 << false << int(Qt::Key_Right) << true << 3;
    QTest::newRow("Right inside the text moves the caret") << 1 << false << int(Qt::Key_Right) << false << 2;
    QTest::newRow("Up leaves at once") << 1 << false << int(Qt::Key_Up) << true << 2;
}

void GridEditorTest::caretAwareArrowsLeaveOnlyFromTheEnds()
{
    QFETCH(int, caret);
    QFETCH(bool, selectAll);
    QFETCH(int, key);
    QFETCH(bool, leaves);
    QFETCH(int, toCol);
    pagekit::Grid& grid = f_->materials;
    grid.SetTextMatrix(2, 2, QStringLiteral("abc"));
    grid.SetCurrent(2, 2);
    grid.setFocus();
    QTest::keyClick(&grid, Qt::Key_Space);
    if (!selectAll)
        f_->txtEditm.setCursorPosition(caret);
    f_->txtEditm.setText(QStringLiteral("abd"));
    f_->txtEditm.setCursorPosition(caret);
    if (selectAll)
        f_->txtEditm.selectAll();

    QTest::keyClick(&f_->txtEditm, static_cast<Qt::Key>(key));

    QCOMPARE(f_->cells.Open().has_value(), !leaves);
    QCOMPARE(grid.TextMatrix(2, 2), leaves ? QStringLiteral("abd") : QStringLiteral("abc"));
    QCOMPARE(grid.Col(), toCol);
}

void GridEditorTest::comboEditorPreselects_data()
{
    QTest::addColumn<QString>("lastUse");
    QTest::addColumn<QString>("cell");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("selected");
    QTest::addColumn<bool>("changed");
    QTest::newRow("Space selects the cell's item") << ""
                                                   << "Linear" << int(Qt::Key_Space) << "Linear" << false;
    QTest::newRow("Space selects Time Dependent")
        << ""
        << "Time Dependent" << int(Qt::Key_Space) << "Time Dependent" << false;
    QTest::newRow("t selects Temp Dependent") << ""
                                              << "Constant" << int(Qt::Key_T) << "Temp Dependent" << true;
    QTest::newRow("L selects Linear") << ""
                                      << "" << int(Qt::Key_L) << "Linear" << true;
    QTest::newRow("first use on an empty cell selects nothing") << ""
                                                                << "" << int(Qt::Key_Space) << "" << false;
    QTest::newRow("Space on an empty cell keeps the last item") << "Stepwise"
                                                                << "" << int(Qt::Key_Space) << "Stepwise" << false;
    QTest::newRow("a letter without an item keeps the last item")
        << "Stepwise"
        << "Constant" << int(Qt::Key_X) << "Stepwise" << false;
}

void GridEditorTest::comboEditorPreselects()
{
    QFETCH(QString, lastUse);
    QFETCH(QString, cell);
    QFETCH(int, key);
    QFETCH(QString, selected);
    QFETCH(bool, changed);
    pagekit::Grid& grid = f_->openings;
    if (!lastUse.isEmpty()) {
        grid.SetTextMatrix(4, 4, lastUse);
        grid.SetCurrent(4, 4);
        grid.setFocus();
        QTest::keyClick(&grid, Qt::Key_Space);
        QTest::keyClick(&f_->variation.Combo(), Qt::Key_Return);
    }
    grid.SetTextMatrix(2, 4, cell);
    grid.SetCurrent(2, 4);
    grid.setFocus();
    f_->changed = false;

    QTest::keyClick(&grid, static_cast<Qt::Key>(key));

    QVERIFY(f_->variation.isVisible());
    QVERIFY(f_->variation.Combo().hasFocus());
    QVERIFY(LiesOver(f_->variation, grid));
    QCOMPARE(f_->variation.Text(), selected);
    QCOMPARE(f_->changed, changed);
    // Enter writes the selection, an empty text when nothing is selected.
    QTest::keyClick(&f_->variation.Combo(), Qt::Key_Return);
    QCOMPARE(grid.TextMatrix(2, 4), selected);
    QVERIFY(f_->variation.isHidden());
}

void GridEditorTest::comboEditorKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("cell");
    QTest::addColumn<int>("toCol");
    QTest::addColumn<bool>("open");
    // msgOpenings cell (2, 4) holds "Constant"; the combo opens on it and Down picks the next item.
    QTest::newRow("Esc writes nothing") << int(Qt::Key_Escape) << "Constant" << 4 << false;
    QTest::newRow("Enter writes") << int(Qt::Key_Return) << "Temp Dependent" << 4 << false;
    QTest::newRow("Left writes and moves") << int(Qt::Key_Left) << "Temp Dependent" << 3 << false;
    QTest::newRow("Right writes and moves") << int(Qt::Key_Right) << "Temp Dependent" << 5 << false;
    QTest::newRow("Up is the list's") << int(Qt::Key_Up) << "Constant" << 4 << true;
}

void GridEditorTest::comboEditorKeys()
{
    QFETCH(int, key);
    QFETCH(QString, cell);
    QFETCH(int, toCol);
    QFETCH(bool, open);
    pagekit::Grid& grid = f_->openings;
    grid.SetTextMatrix(2, 4, QStringLiteral("Constant"));
    grid.SetCurrent(2, 4);
    grid.setFocus();
    QTest::keyClick(&grid, Qt::Key_Space);
    QComboBox& combo = f_->variation.Combo();
    QTest::keyClick(&combo, Qt::Key_Down);
    QCOMPARE(f_->variation.Text(), QStringLiteral("Temp Dependent"));
    QVERIFY(f_->cells.Open().has_value());

    QTest::keyClick(&combo, static_cast<Qt::Key>(key));

    QCOMPARE(grid.TextMatrix(2, 4), cell);
    QCOMPARE(grid.Col(), toCol);
    QCOMPARE(f_->cells.Open().has_value(), open);
    QCOMPARE(f_->variation.isVisible(), open);
}

void GridEditorTest::sharedEditorsWriteIntoTheGridTheyWereOpenedOn()
{
    // The variation list serves column 3 of the horizontal groups and column 4 of the openings.
    f_->horz.SetCurrent(3, 3);
    f_->horz.setFocus();
    QTest::keyClick(&f_->horz, Qt::Key_S);
    QTest::keyClick(&f_->variation.Combo(), Qt::Key_Return);
    f_->openings.SetCurrent(3, 4);
    f_->openings.setFocus();
    QTest::keyClick(&f_->openings, Qt::Key_L);
    QTest::keyClick(&f_->variation.Combo(), Qt::Key_Return);
    QCOMPARE(f_->horz.TextMatrix(3, 3), QStringLiteral("Stepwise"));
    QCOMPARE(f_->openings.TextMatrix(3, 4), QStringLiteral("Linear"));
    QCOMPARE(f_->openings.TextMatrix(3, 3), QString());

    // One text editor for the opening-law tables: open over table 2, then a click into table 3
    // writes into table 2 and opens over table 3, inside its own frame.
    f_->table2.SetCurrent(3, 1);
    f_->table2.setFocus();
    QTest::keyClick(&f_->table2, Qt::Key_8);
    ClickCell(f_->table3, 3, 0);
    QCOMPARE(f_->table2.TextMatrix(3, 1), QStringLiteral("8"));
    const auto open = f_->cells.Open();
    QVERIFY(open.has_value());
    QCOMPARE(open->grid, &f_->table3);
    QVERIFY(LiesOver(f_->txtEdit4, f_->table3));
}

void GridEditorTest::editableComboIsFilledLikeATextEditor()
{
    pagekit::Grid& grid = f_->layers;
    grid.SetTextMatrix(2, 1, QStringLiteral("Concrete"));
    grid.SetCurrent(2, 1);
    grid.setFocus();
    QComboBox& combo = f_->material.Combo();

    QTest::keyClick(&grid, Qt::Key_Space);
    QCOMPARE(combo.currentText(), QStringLiteral("Concrete"));
    QVERIFY(!combo.lineEdit()->hasSelectedText());
    QCOMPARE(combo.lineEdit()->cursorPosition(), 8);
    QTest::keyClick(&combo, Qt::Key_Escape);

    QTest::keyClick(&grid, 'G');
    QTest::keyClicks(&combo, QStringLiteral("ypsum"));
    QTest::keyClick(&combo, Qt::Key_Return);
    QCOMPARE(grid.TextMatrix(2, 1), QStringLiteral("Gypsum"));
    QCOMPARE(combo.count(), 2); // a typed name is no entry of the list
}

void GridEditorTest::editorIsCommittedWhenLeft_data()
{
    QTest::addColumn<QString>("leave");
    QTest::newRow("a click on another control") << "other control";
    QTest::newRow("the page moves the current cell") << "move";
    QTest::newRow("the page commits before it acts") << "leave cell";
}

void GridEditorTest::editorIsCommittedWhenLeft()
{
    QFETCH(QString, leave);
    pagekit::Grid& grid = f_->openings;
    grid.SetCurrent(2, 1);
    grid.setFocus();
    QTest::keyClick(&grid, Qt::Key_5);
    const int checks = f_->checks;

    if (leave == QLatin1String("other control"))
        QTest::mouseClick(&f_->other, Qt::LeftButton);
    else if (leave == QLatin1String("move"))
        grid.SetCurrent(3, 1);
    else
        QVERIFY(f_->cells.LeaveCell(grid));

    QCOMPARE(grid.TextMatrix(2, 1), QStringLiteral("5"));
    QVERIFY(f_->txtEditO.isHidden());
    QCOMPARE(f_->edited, QStringList{QStringLiteral("msgOpenings(2,1)")});
    QVERIFY(f_->checks > checks);
    // A second commit finds no editor open and does nothing.
    QVERIFY(!f_->cells.LeaveCell(grid));
    QCOMPARE(f_->edited.size(), 1);
}

void GridEditorTest::deleteEmptiesTheCellWhereTheGridAllows()
{
    const struct {
        pagekit::Grid* grid;
        int col;
        bool empties;
    } rows[] = {{&f_->openings, 4, true}, {&f_->layers, 2, true}, {&f_->horz, 1, false}, {&f_->materials, 1, false}};
    for (const auto& row : rows) {
        const QString name = row.grid->objectName();
        row.grid->SetTextMatrix(2, row.col, QStringLiteral("x"));
        row.grid->SetCurrent(2, row.col);
        row.grid->setFocus();
        f_->edited.clear();
        QTest::keyClick(row.grid, Qt::Key_Delete);
        QVERIFY2(!f_->cells.Open(), qPrintable(name));
        QVERIFY2(row.grid->TextMatrix(2, row.col) == (row.empties ? QString() : QStringLiteral("x")), qPrintable(name));
        // Emptying a cell is an edit of the page like any other.
        QVERIFY2(f_->edited.size() == (row.empties ? 1 : 0), qPrintable(name));
    }
}

void GridEditorTest::tabMovesWithinTheGrid_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("col");
    QTest::addColumn<QString>("greyed"); // cells "row,col" greyed before the Tab
    QTest::addColumn<QString>("typed");  // what opens an editor before the Tab ("" none)
    QTest::addColumn<bool>("backwards");
    QTest::addColumn<QString>("written");
    QTest::addColumn<int>("toRow"); // 0: the focus left the grid
    QTest::addColumn<int>("toCol");
    // msgOpenings: data rows 2 to 4, data columns 1 to 5 (4 and 5 have combo editors); every cell
    // holds "old". The wall's layers come before it in the focus chain, the horizontal groups after.
    QTest::newRow("Tab in the text editor writes and moves right") << 2 << 1 << ""
                                                                   << "7" << false << "7" << 2 << 2;
    QTest::newRow("Shift+Tab in the text editor writes and moves left") << 3 << 3 << ""
                                                                        << "7" << true << "7" << 3 << 2;
    QTest::newRow("Tab in a combo editor writes its item") << 2 << 4 << ""
                                                           << "L" << false << "Linear" << 2 << 5;
    QTest::newRow("Tab on the grid moves right") << 3 << 2 << ""
                                                 << "" << false << "old" << 3 << 3;
    QTest::newRow("Tab at a row's end goes to the next row") << 2 << 5 << ""
                                                             << "" << false << "old" << 3 << 1;
    QTest::newRow("Shift+Tab at a row's start goes to the row above") << 3 << 1 << ""
                                                                      << "" << true << "old" << 2 << 5;
    QTest::newRow("Tab passes over greyed cells") << 2 << 1 << "2,2 2,3"
                                                  << "7" << false << "7" << 2 << 4;
    QTest::newRow("Shift+Tab passes over greyed cells into the row above") << 3 << 1 << "2,4 2,5"
                                                                           << "" << true << "old" << 2 << 3;
    QTest::newRow("Tab in the last cell's editor writes and leaves the grid") << 4 << 5 << ""
                                                                              << "Y" << false << "yes" << 0 << 0;
    QTest::newRow("Tab on the last cell leaves the grid") << 4 << 5 << ""
                                                          << "" << false << "old" << 0 << 0;
    QTest::newRow("Tab before greyed cells only leaves the grid") << 4 << 3 << "4,4 4,5"
                                                                  << "7" << false << "7" << 0 << 0;
    QTest::newRow("Shift+Tab on the first cell leaves the grid backwards") << 2 << 1 << ""
                                                                           << "" << true << "old" << 0 << 0;
    QTest::newRow("Shift+Tab after greyed cells only leaves backwards") << 2 << 3 << "2,1 2,2"
                                                                        << "" << true << "old" << 0 << 0;
}

void GridEditorTest::tabMovesWithinTheGrid()
{
    QFETCH(int, row);
    QFETCH(int, col);
    QFETCH(QString, greyed);
    QFETCH(QString, typed);
    QFETCH(bool, backwards);
    QFETCH(QString, written);
    QFETCH(int, toRow);
    QFETCH(int, toCol);
    pagekit::Grid& grid = f_->openings;
    for (int r = 2; r < grid.Rows(); ++r)
        for (int c = 1; c < grid.Cols(); ++c)
            grid.SetTextMatrix(r, c, QStringLiteral("old"));
    for (const QString& cell : greyed.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        grid.SetCellGreyed(cell.section(QLatin1Char(','), 0, 0).toInt(), cell.section(QLatin1Char(','), 1, 1).toInt(),
                           true);
    grid.SetCurrent(row, col);
    grid.setFocus();
    TypeAtFocus(typed);

    // The key goes where the keyboard sends it: to the editor when one is open, else to the grid.
    if (backwards)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    else
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);

    QCOMPARE(grid.TextMatrix(row, col), written);
    QVERIFY(!f_->cells.Open());
    if (toRow == 0) {
        // On to the control beside the grid in the focus chain; the grid keeps its current cell.
        QVERIFY(backwards ? f_->layers.hasFocus() : f_->horz.hasFocus());
        QCOMPARE(grid.Row(), row);
        QCOMPARE(grid.Col(), col);
        return;
    }
    QVERIFY(grid.hasFocus());
    QCOMPARE(grid.Row(), toRow);
    QCOMPARE(grid.Col(), toCol);
    // The next keys edit the cell the Tab went to, in the same grid and nowhere else.
    TypeAtFocus(QStringLiteral("2.0"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    if (toCol < 4)
        QCOMPARE(grid.TextMatrix(toRow, toCol), QStringLiteral("2.0"));
    for (pagekit::Grid* other : {&f_->layers, &f_->horz, &f_->materials})
        QVERIFY2(other->TextMatrix(other->Row(), other->Col()).isEmpty(), qPrintable(other->objectName()));
}

void GridEditorTest::ctrlTabLeavesTheGrid()
{
    // Ctrl+Tab writes the open editor into its own cell and goes on to the control after the grid,
    // Ctrl+Shift+Tab to the one before it.
    pagekit::Grid& grid = f_->openings;
    grid.SetCurrent(2, 1);
    grid.setFocus();
    QTest::keyClick(&grid, Qt::Key_5);
    QTest::keyClick(&f_->txtEditO, Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(grid.TextMatrix(2, 1), QStringLiteral("5"));
    QVERIFY(!f_->cells.Open());
    QVERIFY(f_->horz.hasFocus());
    QCOMPARE(f_->edited, QStringList{QStringLiteral("msgOpenings(2,1)")});

    grid.setFocus();
    QTest::keyClick(&grid, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(f_->layers.hasFocus());
    QCOMPARE(grid.Row(), 2);
    QCOMPARE(grid.Col(), 1);
}

void GridEditorTest::comboStaysOpenWhileItsListIs_data()
{
    QTest::addColumn<QString>("grid");
    QTest::addColumn<int>("col");
    QTest::addColumn<QString>("chosen");
    // Each combo is opened on a fresh page, so that its list opens for the first time.
    QTest::newRow("drop-down list") << "msgOpenings" << 4 << "Temp Dependent";
    QTest::newRow("editable combo") << "msgLayers" << 1 << "Brick";
}

void GridEditorTest::comboStaysOpenWhileItsListIs()
{
    QFETCH(QString, grid);
    QFETCH(int, col);
    QFETCH(QString, chosen);
    pagekit::Grid& target = *f_->ByName(grid);
    pagekit::ComboCellEditor& editor = col == 4 ? f_->variation : f_->material;
    QComboBox& combo = editor.Combo();
    target.SetTextMatrix(2, col, combo.itemText(0));
    target.SetCurrent(2, col);
    target.setFocus();
    int focusLost = 0;
    QObject::connect(&f_->cells, &pagekit::GridCellEditor::EditorFocusChanged, &f_->page,
                     [&focusLost](bool has) { focusLost += has ? 0 : 1; });
    QTest::keyClick(&target, Qt::Key_Space);
    QVERIFY(combo.hasFocus());

    // The user opens the list with the mouse, and Esc in the list closes the list only.
    QTest::mouseClick(&combo, Qt::LeftButton, {}, QPoint(combo.width() - 8, combo.height() / 2));
    QTRY_VERIFY(combo.view()->isVisible());
    QVERIFY(f_->cells.Open().has_value());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QTRY_VERIFY(!combo.view()->isVisible());
    QVERIFY(f_->cells.Open().has_value());
    QVERIFY(editor.isVisible());

    // Opened again, an item chosen in the list goes into the cell with Enter.
    QTest::mouseClick(&combo, Qt::LeftButton, {}, QPoint(combo.width() - 8, combo.height() / 2));
    QTRY_VERIFY(combo.view()->isVisible());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTRY_VERIFY(!combo.view()->isVisible());
    const auto open = f_->cells.Open();
    QVERIFY(open.has_value());
    QCOMPARE(open->grid, &target);
    QVERIFY(combo.hasFocus());
    QCOMPARE(focusLost, 0); // OK and Cancel stayed off Enter and Esc all along
    QCOMPARE(target.TextMatrix(2, col), combo.itemText(0));
    QTest::keyClick(&combo, Qt::Key_Return);
    QCOMPARE(target.TextMatrix(2, col), chosen);
    QVERIFY(target.hasFocus());
}

} // namespace fyrel::pagekit::test

QTEST_MAIN(fyrel::pagekit::test::GridEditorTest)

#include "grid_editor_test.moc"
