#include "program_harness.h"

#include "app/frame/calc/flow_steps.h"
#include "app/pagekit/grid_editor/grid.h"
#include "platform/services/locale_access.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <optional>
#include <utility>

// What a user sees and types on the input pages of the program as its start-up builds them: the
// definition data reach the pages after the pages were made, and keys typed into a grid stay in it.

namespace fyrel::frame::test {
namespace {

// Opens a copy of the golden office project in the started program and brings its window to the
// front, as a user types into it.
bool OpenOffice(Harness& h)
{
    const QString project = h.PathOf(QStringLiteral("Office.fyr"));
    MainWindow& w = *h.window;
    if (!h.started || !QFile::copy(QStringLiteral(FYREL_FIXTURES "/document/project/rect_design_fire.fyr"), project)
        || !w.Commands().OpenAnalysis(project))
        return false;
    return BringToFront(w);
}

// The layers page of a boundary ("Wall 1", "Ceiling"...) of the open project, from the flow chart.
pagekit::Page& OpenBoundary(MainWindow& w, const QString& boundary)
{
    w.RunFlowStep(step::kCompartment);
    pagekit::Page& compartment = *w.PageAt(page::kCompartment);
    auto& boundaries = Find<QComboBox>(compartment, "cboLayers");
    boundaries.setCurrentIndex(boundaries.findText(boundary));
    Find<QPushButton>(compartment, "cmdDefine").click();
    return *w.PageAt(page::kLayers);
}

// The layers and openings page of wall 1 of the golden project, opened from the flow chart.
pagekit::Page& OpenWallOne(MainWindow& w)
{
    return OpenBoundary(w, QStringLiteral("Wall 1"));
}

// Keys as the keyboard sends them: to whatever control has the focus at each key.
void Type(const QString& text)
{
    for (const QChar c : text)
        QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
}

void Press(Qt::Key key)
{
    QTest::keyClick(QApplication::focusWidget(), key);
}

// The first or last data cell of the grid that takes a value (not greyed), or none.
std::optional<std::pair<int, int>> EndCell(const pagekit::Grid& grid, bool last)
{
    std::optional<std::pair<int, int>> found;
    for (int row = grid.FixedRows(); row < grid.Rows(); ++row) {
        for (int col = grid.FixedCols(); col < grid.Cols(); ++col) {
            if (grid.IsCellGreyed(row, col))
                continue;
            if (!last)
                return std::make_pair(row, col);
            found = std::make_pair(row, col);
        }
    }
    return found;
}

} // namespace

class InputPagesTest : public QObject {
    Q_OBJECT

private slots:
    // The partial factors of the active measures come from the definition data file, which the
    // start-up loads after it has made the pages.
    void firePageShowsTheLoadedFactors()
    {
        ProgramHarness program;
        QVERIFY(program.h.started);
        MainWindow& w = *program.h.window;

        // A new analysis: sprinklers ticked show their factor 0.61.
        w.RunFlowStep(step::kFire);
        pagekit::Page& fire = *w.PageAt(page::kFire);
        QCOMPARE(w.CurrentPage(), &fire);
        Find<QCheckBox>(fire, "chkActive(1)").click();
        QCOMPARE(Find<QLabel>(fire, "lblActive(1)").text(), QStringLiteral("0.61"));
        fire.CancelButton()->click();

        // The golden office: dn = 0.61 x 0.87 x 0.78 x 1.5 x 1.5 = 0.9314 and
        // q_f,d = 511 x 1.35 x 1 x 0.9314 x 0.8 = 514.0 MJ/m2, as the report and the run have them.
        QVERIFY(OpenOffice(program.h));
        w.RunFlowStep(step::kFire);
        QCOMPARE(Find<QLabel>(fire, "lblActive(0)").text(), QStringLiteral("0.9314"));
        QCOMPARE(Find<QLabel>(fire, "lblqfd").text(), QStringLiteral("514.0"));
        QCOMPARE(Find<QLabel>(fire, "lblActive(1)").text(), QStringLiteral("0.61"));
    }

    // Typing through the openings table with Tab: every value lands in the openings, none in the
    // wall's layers above them.
    void tabKeepsTypingInTheOpeningsTable()
    {
        ProgramHarness program;
        QVERIFY(OpenOffice(program.h));
        MainWindow& w = *program.h.window;
        pagekit::Page& layers = OpenWallOne(w);
        QCOMPARE(w.CurrentPage(), &layers);
        auto& openings = Find<pagekit::Grid>(layers, "msgOpenings");
        auto& layerGrid = Find<pagekit::Grid>(layers, "msgLayers");
        QCOMPARE(layerGrid.TextMatrix(2, 2), QStringLiteral("20"));

        openings.SetCurrent(2, 1);
        openings.setFocus();
        // Sill, soffit and width of the first opening, then on past the row's end.
        for (const char* value : {"0", "2", "1.5"}) {
            Type(QString::fromLatin1(value));
            Press(Qt::Key_Tab);
        }
        Press(Qt::Key_Tab); // over the variation
        Press(Qt::Key_Tab); // over the adiabatic flag, to the next opening
        Type(QStringLiteral("2.0"));
        Press(Qt::Key_Return);

        QCOMPARE(openings.TextMatrix(2, 1), QStringLiteral("0"));
        QCOMPARE(openings.TextMatrix(2, 2), QStringLiteral("2"));
        QCOMPARE(openings.TextMatrix(2, 3), QStringLiteral("1.5"));
        QCOMPARE(openings.TextMatrix(3, 1), QStringLiteral("2.0"));
        QVERIFY(openings.hasFocus());
        QCOMPARE(layerGrid.TextMatrix(2, 2), QStringLiteral("20"));
        QCOMPARE(w.CurrentPage(), &layers);
    }

    // Tab at the last cell that takes a value goes on to the next control, Shift+Tab at the first to
    // the one before: no grid of any page keeps the keyboard caught.
    void tabLeavesEveryGridPastItsEnds_data() { AddGoldenProjectRows(); }

    void tabLeavesEveryGridPastItsEnds()
    {
        QFETCH(QString, project);
        ProgramHarness program({project});
        QVERIFY(program.h.started);
        MainWindow& w = *program.h.window;
        QVERIFY(BringToFront(w));
        int grids = 0;
        for (int number : kInputPages) {
            pagekit::Page& page = *w.PageAt(number);
            page.Open();
            for (pagekit::Grid* grid : page.findChildren<pagekit::Grid*>()) {
                if (!grid->isVisible() || !grid->isEnabled() || grid->focusPolicy() == Qt::NoFocus)
                    continue;
                for (const bool last : {true, false}) {
                    const auto end = EndCell(*grid, last);
                    if (!end)
                        continue;
                    const QString where =
                        grid->objectName() + (last ? QStringLiteral(" Tab") : QStringLiteral(" Shift+Tab"));
                    grid->SetCurrent(end->first, end->second);
                    grid->setFocus();
                    QVERIFY2(grid->hasFocus(), qPrintable(where));
                    if (last)
                        Press(Qt::Key_Tab);
                    else
                        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
                    QWidget* now = QApplication::focusWidget();
                    QVERIFY2(now != nullptr && now != grid && now->isVisible(), qPrintable(where));
                    QVERIFY2(page.isAncestorOf(now) || w.isAncestorOf(now), qPrintable(where));
                    QCOMPARE(grid->Row(), end->first);
                    QCOMPARE(grid->Col(), end->second);
                    ++grids;
                }
            }
            page.Cancel();
        }
        QVERIFY(grids > 0);
    }

    // Typing a user fire row by row with Tab: the derived pyrolysis rate and the fire area that
    // the maximum gives are passed over, and each value lands in the row it was typed in.
    void userFireValuesStayInTheirRows()
    {
        ProgramHarness program;
        QVERIFY(program.h.started);
        MainWindow& w = *program.h.window;
        QVERIFY(BringToFront(w));
        w.RunFlowStep(step::kFire);
        pagekit::Page& fire = *w.PageAt(page::kFire);
        Find<QRadioButton>(fire, "optFireCurve(1)").click();
        Find<QRadioButton>(fire, "optUser(1)").click(); // only the RHR typed: mf is derived
        QVERIFY(!Find<QCheckBox>(fire, "chkUser").isChecked());
        auto& table = Find<pagekit::Grid>(fire, "msgUserFire");
        QVERIFY(table.IsCellGreyed(2, 3));
        QVERIFY(table.IsCellGreyed(2, 4));

        table.SetCurrent(2, 1);
        table.setFocus();
        for (const char* value : {"0", "0", "60", "2", "120", "3"}) {
            Type(QString::fromLatin1(value));
            Press(Qt::Key_Tab);
        }
        const char* const typed[3][2] = {{"0", "0"}, {"60", "2"}, {"120", "3"}};
        for (int row = 0; row < 3; ++row) {
            for (int col = 0; col < 2; ++col)
                QCOMPARE(table.TextMatrix(row + 2, col + 1), QString::fromLatin1(typed[row][col]));
        }
        QVERIFY(table.TextMatrix(5, 1).isEmpty());
        QVERIFY(table.TextMatrix(5, 2).isEmpty());
        QCOMPARE(table.Row(), 5);
        QCOMPARE(table.Col(), 1);
        QVERIFY(table.hasFocus());
        QCOMPARE(w.CurrentPage(), &fire);
    }

    // F2 opens the editor of the current cell on its text, as a click does.
    void f2OpensTheCurrentCell()
    {
        ProgramHarness program;
        QVERIFY(OpenOffice(program.h));
        MainWindow& w = *program.h.window;
        pagekit::Page& layers = OpenWallOne(w);
        auto& layerGrid = Find<pagekit::Grid>(layers, "msgLayers");
        auto& editor = Find<QLineEdit>(layers, "txtEdit");
        layerGrid.SetCurrent(2, 2);
        layerGrid.setFocus();
        Press(Qt::Key_F2);
        QVERIFY(editor.hasFocus());
        QCOMPARE(editor.text(), QStringLiteral("20"));
        QCOMPARE(editor.selectedText(), QStringLiteral("20"));
        Type(QStringLiteral("25"));
        Press(Qt::Key_Return);
        QCOMPARE(layerGrid.TextMatrix(2, 2), QStringLiteral("25"));
        QCOMPARE(w.CurrentPage(), &layers);
    }

    // The occupancy grid's editors: the occupancy is chosen from a list; the growth rate is a time
    // typed while the descriptions show (a user-defined design fire), and a word of a list while
    // they are hidden (an occupancy typed that the list does not hold).
    void occupancyGridOpensTheEditorOfItsColumn()
    {
        ProgramHarness program;
        QVERIFY(program.h.started);
        MainWindow& w = *program.h.window;
        QVERIFY(BringToFront(w));
        w.RunFlowStep(step::kFire);
        pagekit::Page& fire = *w.PageAt(page::kFire);
        auto& grid = Find<pagekit::Grid>(fire, "msgFireCurve1");
        auto& descriptions = Find<pagekit::Grid>(fire, "msgFireCurve2");
        auto& list = Find<QComboBox>(fire, "cboEdit1");
        const auto choose = [&list](const QString& item) {
            for (int i = 0; i <= list.count() && list.currentText() != item; ++i)
                Press(Qt::Key_Down);
        };

        // "User Defined" frees the values and shows the descriptions.
        grid.SetCurrent(2, 0);
        grid.setFocus();
        Press(Qt::Key_Space);
        QVERIFY(list.hasFocus());
        QCOMPARE(list.itemText(list.count() - 1), QStringLiteral("User Defined"));
        choose(QStringLiteral("User Defined"));
        Press(Qt::Key_Return);
        QVERIFY(!descriptions.isHidden());
        QVERIFY(!grid.IsCellGreyed(2, 1));
        grid.SetCurrent(2, 1);
        grid.setFocus();
        Press(Qt::Key_Space);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("txtEdit1"));
        Press(Qt::Key_Escape);

        // An occupancy of the user's own, and the design fire chosen again: the descriptions hide,
        // the values stay free.
        grid.SetCurrent(2, 0);
        grid.setFocus();
        Type(QStringLiteral("Depot"));
        Press(Qt::Key_Return);
        QCOMPARE(grid.TextMatrix(2, 0), QStringLiteral("Depot"));
        Find<QRadioButton>(fire, "optFireCurve(1)").click();
        Find<QRadioButton>(fire, "optFireCurve(0)").click();
        QVERIFY(descriptions.isHidden());
        QVERIFY(!grid.IsCellGreyed(2, 1));

        grid.SetCurrent(2, 1);
        grid.setFocus();
        Press(Qt::Key_Space);
        QVERIFY(list.hasFocus());
        QStringList items;
        for (int i = 0; i < list.count(); ++i)
            items << list.itemText(i);
        QCOMPARE(items, (QStringList{"Slow", "Medium", "Fast", "Ultra Fast"}));
        choose(QStringLiteral("Fast"));
        // Esc in a list keeps the choice, as Enter does.
        Press(Qt::Key_Escape);
        QCOMPARE(grid.TextMatrix(2, 1), QStringLiteral("Fast"));
        QVERIFY(grid.hasFocus());

        // The values of the occupancy row typed: a growth word and three numbers make it whole.
        Press(Qt::Key_Tab);
        for (const char* value : {"250", "511", "1"}) {
            Type(QString::fromLatin1(value));
            Press(Qt::Key_Tab);
        }
        QCOMPARE(grid.TextMatrix(2, 4), QStringLiteral("1"));
        Find<QLineEdit>(fire, "txtFireArea").setText(QStringLiteral("20"));
        QVERIFY(fire.OkButton()->isEnabled());

        // The occupancy column lists the occupancies again.
        grid.SetCurrent(2, 0);
        grid.setFocus();
        Press(Qt::Key_Space);
        QCOMPARE(list.itemText(list.count() - 1), QStringLiteral("User Defined"));
        Press(Qt::Key_Escape);
        QCOMPARE(grid.TextMatrix(2, 0), QStringLiteral("Depot"));
    }

    // The openings sketch beside the layers is that of the boundary shown: a wall's vertical
    // openings never on the ceiling, the ceiling's groups never on a wall; a sketch that belongs to
    // the next boundary too stays.
    void layersPageShowsTheSketchOfItsBoundary()
    {
        const struct {
            const char* name;
            const char* first;
            const char* focused; // the control that had the focus on the first boundary
            const char* second;
            const char* shown; // the sketch on the second boundary
        } rows[] = {
            {"ceiling groups, then a wall", "Ceiling", "msgHorz", "Wall 1", "picLayers(0)"},
            {"wall openings, then the ceiling", "Wall 1", "msgOpenings", "Ceiling", "picLayers(0)"},
            {"wall openings, then the floor", "Wall 2", "msgOpenings", "Floor", "picLayers(0)"},
            {"wall openings, then another wall", "Wall 1", "msgOpenings", "Wall 2", "picLayers(1)"},
            {"ceiling groups, then the ceiling", "Ceiling", "msgHorz", "Ceiling", "picLayers(2)"},
        };
        for (const auto& row : rows) {
            const RowNote note(row.name);
            ProgramHarness program;
            Harness& h = program.h;
            const QString project = h.PathOf(QStringLiteral("Hall.fyr"));
            QVERIFY(QFile::copy(QStringLiteral(FYREL_FIXTURES "/document/project/any_user_fire.fyr"), project));
            MainWindow& w = *h.window;
            QVERIFY(w.Commands().OpenAnalysis(project));
            QVERIFY(BringToFront(w));

            pagekit::Page& layers = OpenBoundary(w, QString::fromLatin1(row.first));
            QCOMPARE(w.CurrentPage(), &layers);
            Find<QWidget>(layers, row.focused).setFocus();
            layers.CancelButton()->click();
            OpenBoundary(w, QString::fromLatin1(row.second));
            QCOMPARE(w.CurrentPage(), &layers);
            for (int i = 0; i < 3; ++i) {
                const QString sketch = QStringLiteral("picLayers(%1)").arg(i);
                QCOMPARE(Find<QWidget>(layers, qPrintable(sketch)).isVisible(), sketch == QLatin1String(row.shown));
            }
        }
    }

    // The first list opened in a cell of the session: the editor stays open over its cell while the
    // list is open, so that the choice and the keys after it stay in that cell.
    void firstListOfTheSessionKeepsItsCell()
    {
        ProgramHarness program;
        QVERIFY(OpenOffice(program.h));
        MainWindow& w = *program.h.window;
        pagekit::Page& layers = OpenWallOne(w);
        auto& openings = Find<pagekit::Grid>(layers, "msgOpenings");
        auto& layerGrid = Find<pagekit::Grid>(layers, "msgLayers");
        auto& variation = Find<QComboBox>(layers, "cboEditO");

        openings.SetCurrent(2, 4);
        openings.setFocus();
        Press(Qt::Key_C); // "Constant"
        QVERIFY(variation.hasFocus());
        QTest::mouseClick(&variation, Qt::LeftButton, {}, QPoint(variation.width() - 8, variation.height() / 2));
        QTRY_VERIFY(variation.view()->isVisible());
        // Esc closes the list only: the editor and the page stay.
        Press(Qt::Key_Escape);
        QTRY_VERIFY(!variation.view()->isVisible());
        QVERIFY(variation.hasFocus());
        QCOMPARE(w.CurrentPage(), &layers);

        QTest::mouseClick(&variation, Qt::LeftButton, {}, QPoint(variation.width() - 8, variation.height() / 2));
        QTRY_VERIFY(variation.view()->isVisible());
        Press(Qt::Key_Down);
        Press(Qt::Key_Return); // "Temp Dependent" chosen, the list closes
        QTRY_VERIFY(!variation.view()->isVisible());
        QVERIFY(variation.hasFocus());
        Press(Qt::Key_Return);
        QCOMPARE(openings.TextMatrix(2, 4), QStringLiteral("Temp Dependent"));
        QVERIFY(openings.hasFocus());

        // The keys after the choice edit the openings table too.
        Press(Qt::Key_Left);
        Type(QStringLiteral("15"));
        Press(Qt::Key_Return);
        QCOMPARE(openings.TextMatrix(2, 3), QStringLiteral("15"));
        QCOMPARE(layerGrid.TextMatrix(2, 2), QStringLiteral("20"));
        QCOMPARE(w.CurrentPage(), &layers);
    }
};

} // namespace fyrel::frame::test

int main(int argc, char** argv)
{
    return fyrel::frame::test::RunTestProgram<fyrel::frame::test::InputPagesTest>(argc, argv);
}

#include "input_pages_test.moc"
