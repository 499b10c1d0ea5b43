/*
 * Drives the compartment page through its own controls and checks what they show, what OK and
 * Cancel do to the project and flags, and what the page asks of the main window. Each test builds
 * a fresh Pages, loads a project with LoadAndOpen, changes controls found by name, then reads back
 * the walls table, the ventilation table, host.project, host.flags or host.calls. LoadAndOpen
 * clears host.calls at its end, so the calls a test compares exactly come from its own steps. Most
 * cases start from DefinedRectangle, whose sides are 4 and 5, and alter single fields of it.
 */
#include "compartment_page_tests.h"
#include "compartment_test_support.h"

#include "app/pages/compartment/calc/boundary_codes.h"
#include "app/pages/compartment/illustration.h"
#include "app/pages/compartment/up_down.h"
#include "app/pages/compartment/ventilation_frame.h"
#include "app/pages/compartment/walls_table.h"

#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

namespace fyrel::pages::test {
namespace {

// Collects the texts in display order, so that one comparison covers the entries, their order and
// their number.
QStringList Items(const QComboBox& combo)
{
    QStringList items;
    for (int i = 0; i < combo.count(); ++i)
        items << combo.itemText(i);
    return items;
}

QStringList Items(const QListWidget& list)
{
    QStringList items;
    for (int i = 0; i < list.count(); ++i)
        items << list.item(i)->text();
    return items;
}

// The picture shown, or -1 when not exactly one is.
int ShownPicture(const Pages& pages)
{
    // isHidden asks for the picture's own state; isVisible would also be false while the page
    // itself is not on the screen. A second visible picture turns the index into -2, and it stays
    // there, since an index is accepted only while the value is -1. None gives -1 and several give
    // -2, so neither can be mistaken for pictures 0 to 3.
    int shown = -1;
    for (int i = 0; i < 4; ++i) {
        if (!pages.compartment->findChild<Illustration*>(QStringLiteral("picCompartment(%1)").arg(i))->isHidden())
            shown = shown == -1 ? i : -2;
    }
    return shown;
}

// Whether each row of the walls table is grey in all four columns.
QList<bool> GreyRows(const WallsTable& walls)
{
    // Entry i stands for table row i + 1: floor, ceiling, then walls 1 to 4. A row with just its
    // length cell grey counts as false, which is why floor and ceiling come out false although
    // their length cells are grey.
    QList<bool> grey;
    for (int row = 1; row <= 6; ++row) {
        bool all = true;
        for (int col = 0; col < 4; ++col)
            all = all && walls.IsCellGreyed(row, col);
        grey << all;
    }
    return grey;
}

} // namespace

// Qt Test calls each private slot as a test of its own. No state is kept in the class, so the
// slots do not depend on their order. Q_OBJECT in a .cpp file needs the .moc include at the end.
class CompartmentPageTest : public QObject {
    Q_OBJECT

private slots:
    // Follows one page through a change of form and back. The steps build on each other: the roof
    // chosen first has to survive the any-shaped form, and the wall count left at 3 must not limit
    // the rectangle afterwards.
    void formRoofAndNumberOfWalls()
    {
        Pages pages;
        pages.LoadAndOpen(DefinedRectangle());
        auto& selector = pages.Find<QComboBox>("cboLayers");
        auto& targets = pages.Find<QListWidget>("lstCopy");
        auto& walls = pages.Find<QLineEdit>("txtAnyCompartment(1)");
        auto& updown = pages.Find<UpDown>("updAnyCompartment");
        WallsTable& table = pages.compartment->Walls();

        pages.Find<QRadioButton>("optFlat(2)").setChecked(true);
        QCOMPARE(ShownPicture(pages), 3);
        QVERIFY(!pages.Find("txtRectCompartment(3)").isHidden());

        // The any-shaped form disables the roof choice but leaves it checked. That is what brings
        // picture 3 back when the rectangle is chosen again below.
        pages.Find<QRadioButton>("optCompartment(1)").setChecked(true);
        QCOMPARE(ShownPicture(pages), 1);
        QVERIFY(!pages.Find<QRadioButton>("optFlat(2)").isEnabled());
        QVERIFY(pages.Find<QRadioButton>("optFlat(2)").isChecked());

        // Counts from 1 to 4 are taken; anything else leaves the last good count. After "2", the
        // texts "5", "0" and "x" all keep 2, until "4" is accepted. The order of the rows
        // therefore matters.
        const struct {
            const char* typed;
            int walls;
        } typing[] = {{"2", 2}, {"5", 2}, {"0", 2}, {"x", 2}, {"4", 4}, {"1", 1}, {"3", 3}};
        for (const auto& row : typing) {
            walls.setText(QString::fromLatin1(row.typed));
            QVERIFY2(updown.value() == row.walls, row.typed);
            // The selector holds floor and ceiling besides the walls, so 2 walls make 4 entries.
            QVERIFY2(selector.count() == row.walls + 2, row.typed);
        }
        walls.setText(QStringLiteral("2"));
        QCOMPARE(Items(selector), QStringList({"Floor", "Ceiling", "Wall 1", "Wall 2"}));
        // The copy targets are the selector's entries without the selected one, here the floor.
        QCOMPARE(Items(targets), QStringList({"Ceiling", "Wall 1", "Wall 2"}));
        // With two walls, table rows 5 and 6 (walls 3 and 4) go grey.
        QCOMPARE(GreyRows(table), QList<bool>({false, false, false, false, true, true}));
        // Greying keeps the texts.
        QCOMPARE(table.TextMatrix(6, 0), QStringLiteral("Wall 4"));
        QCOMPARE(table.Type(4), QStringLiteral(" 1"));

        // The arrows write their count into the box.
        updown.stepBy(1);
        QCOMPARE(walls.text(), QStringLiteral("3"));
        QCOMPARE(Items(selector), QStringList({"Floor", "Ceiling", "Wall 1", "Wall 2", "Wall 3"}));
        // Index 3 is wall 2, after floor, ceiling and wall 1, so wall 2 is missing from the
        // targets. chkCopy takes openings along, and is enabled for a wall but not for the floor
        // at index 0.
        selector.setCurrentIndex(3);
        QCOMPARE(Items(targets), QStringList({"Floor", "Ceiling", "Wall 1", "Wall 3"}));
        QVERIFY(pages.Find<QCheckBox>("chkCopy").isEnabled());
        selector.setCurrentIndex(0);
        QVERIFY(!pages.Find<QCheckBox>("chkCopy").isEnabled());

        // A rectangle has four walls whatever the any-shaped count says, so the selector goes back
        // to 2 + 4 = 6 entries and no row is wholly grey.
        pages.Find<QRadioButton>("optCompartment(0)").setChecked(true);
        QCOMPARE(ShownPicture(pages), 3);
        QCOMPARE(selector.count(), 6);
        QCOMPARE(GreyRows(table), QList<bool>({false, false, false, false, false, false}));
        // Floor and ceiling have no wall length, so that one cell stays grey while wall 1 in row 3
        // is open.
        QVERIFY(table.IsCellGreyed(1, WallsTable::kLengthColumn) && table.IsCellGreyed(2, WallsTable::kLengthColumn));
        QVERIFY(!table.IsCellGreyed(3, WallsTable::kLengthColumn));
    }

    // Checks where the length column gets its texts, from the dimensions of a rectangle or from
    // the stored lengths of any other shape, and which inputs keep OK disabled.
    void lengthColumnAndCheck()
    {
        Pages pages;
        pages.LoadAndOpen(DefinedRectangle());
        WallsTable& table = pages.compartment->Walls();
        QVERIFY(pages.CompartmentOk());

        // Dimension 1 is the length of walls 1 and 3, dimension 2 that of walls 2 and 4. The text
        // is taken over as typed, so "3.50" keeps its last zero.
        pages.Find("txtRectCompartment(1)").setText(Typed("3.50"));
        QCOMPARE(table.Length(1), Typed("3.50"));
        QCOMPARE(table.Length(3), Typed("3.50"));
        QCOMPARE(table.Length(2), Typed("5"));
        // A text that is not wholly a number empties the cells that depend on it and disables OK.
        pages.Find("txtRectCompartment(2)").setText(QStringLiteral("5 m"));
        QCOMPARE(table.Length(4), QString());
        QVERIFY(!pages.CompartmentOk());
        pages.Find("txtRectCompartment(2)").setText(Typed("5"));
        pages.Find<QRadioButton>("optFlat(1)").setChecked(true);
        QVERIFY2(!pages.CompartmentOk(), "a pitched roof needs its ceiling height");
        // The ceiling height is bounded by the height of the compartment: 4.2 is refused, 1.2 is
        // accepted.
        pages.Find("txtRectCompartment(3)").setText(Typed("4.2"));
        QVERIFY2(!pages.CompartmentOk(), "the roof rises within the compartment's height");
        pages.Find("txtRectCompartment(3)").setText(Typed("1.2"));
        QVERIFY(pages.CompartmentOk());

        // An any-shaped compartment shows the stored lengths; a length of 0 leaves the cell empty.
        document::ProjectData any = DefinedRectangle();
        any.compartment.optCompartment = 1;
        any.compartment.txtAnyCompartment = {Typed("50"), QStringLiteral("2"), Typed("3")};
        any.compartment.updAnyCompartment = 2;
        // Entry 0 belongs to wall 1. Wall 4 lies beyond the count of two, yet its 7 is still
        // shown.
        any.stores.WallLengths = {3.5f, 0.0f, 0.0f, 7.0f, 0.0f, 0.0f};
        pages.LoadAndOpen(any);
        QCOMPARE(table.Length(1), Typed("3.5"));
        QCOMPARE(table.Length(2), QString());
        QCOMPARE(table.Length(4), QStringLiteral("7"));
        QVERIFY2(!pages.CompartmentOk(), "wall 2 has no length");
        // With one wall, the missing length of wall 2 no longer counts, and wall 1 has its 3.5.
        pages.Find("txtAnyCompartment(1)").setText(QStringLiteral("1"));
        QVERIFY(pages.CompartmentOk());
    }

    // OK puts the floor area into the fire data and announces it once. A rectangle gives the
    // product of its sides, 4 x 5 = 20; any other shape gives its typed area, written as a plain
    // number, so "50.0" arrives as "50".
    void okWritesTheFireAreaAndWarnsWithoutOpenings()
    {
        const struct {
            const char* name;
            bool rectangular;
            const char* area; // floor area of an any-shaped compartment
            bool opening;
            const char* fireArea;
        } rows[] = {{"rectangle 4 x 5 without openings", true, "", false, "20"},
                    {"rectangle 4 x 5 with an opening", true, "", true, "20"},
                    {"any shape of 50.0 m²", false, "50.0", true, "50"},
                    {"any shape of 12.25 m²", false, "12.25", false, "12.25"}};
        for (const auto& row : rows) {
            Pages pages;
            document::ProjectData project = DefinedRectangle();
            if (row.opening)
                SetOpening(project.stores, 2, 1, 0.0f, 2.0f, 1.0f);
            if (!row.rectangular) {
                project.compartment.optCompartment = 1;
                project.compartment.txtAnyCompartment = {Typed(row.area), QStringLiteral("4"), Typed("3")};
                // All four walls need a length here, otherwise OK would be disabled and the click
                // below would do nothing.
                project.stores.WallLengths = {4, 5, 4, 5, 0, 0};
            }
            pages.LoadAndOpen(project);
            // The spy is attached after loading, so it counts what OK emits and nothing from
            // before.
            QSignalSpy written(pages.compartment.get(), &CompartmentPage::FireAreaWritten);
            pages.Find<QPushButton>("cmdCompartment").click();

            QVERIFY2(pages.host.project.fire.txtFireArea == Typed(row.fireArea), row.name);
            // The count is tested first because at(0) must not be reached when nothing was
            // emitted.
            QVERIFY2(written.count() == 1 && written.at(0).at(0).toString() == Typed(row.fireArea), row.name);
            // Loading is no edit: nothing to mark as unsaved.
            QStringList expected{"caption Fyrel v2.2", "show flow chart", "step mark 3 1", "enable steps"};
            // The warning belongs at the end of the list: it comes after the steps have been
            // enabled and does not keep OK from finishing.
            if (!row.opening)
                expected << "message There are no openings [64] Warning";
            QVERIFY2(pages.host.calls == expected, qPrintable(pages.host.calls.join(QStringLiteral(" | "))));
            QVERIFY2(!pages.host.flags.Compartment.Dirty, row.name);
        }
    }

    // OK marks the compartment as unsaved for two separate reasons: an edit on the page itself, or
    // a boundary that is already dirty while the page is untouched.
    void okMarksEditsAndConfirmedBoundaries()
    {
        Pages pages;
        document::ProjectData project = DefinedRectangle();
        SetOpening(project.stores, 1, 1, 0, 2, 1);

        // An edit of the page.
        pages.LoadAndOpen(project);
        pages.Find("txtRectCompartment(0)").setText(Typed("3.5"));
        pages.compartment->Ok();
        QVERIFY(pages.host.calls.contains(QStringLiteral("panel 3 Compartment *")));
        // OK turns Changed into Dirty: the edit is no longer pending on the page, but it is not
        // saved yet.
        QVERIFY(pages.host.flags.Compartment.Dirty && !pages.host.flags.Compartment.Changed);
        QCOMPARE(pages.host.project.compartment.txtRectCompartment[0], Typed("3.5"));

        // A boundary confirmed since: the compartment carries it as an unsaved change.
        Pages other;
        other.LoadAndOpen(project);
        // Set after loading and without touching a control, so the boundary's flag is the one
        // cause left for the asterisk.
        other.host.flags.Wall(3).Dirty = true;
        other.compartment->Ok();
        QVERIFY(other.host.calls.contains(QStringLiteral("panel 3 Compartment *")));
        QVERIFY(other.host.flags.Compartment.Dirty);
    }

    // Cancel brings back the controls and what depends on them, but the wall types follow the
    // stores, which another page may have changed in the meantime.
    void cancelRestoresTheControlsButNotTheWallsTable()
    {
        Pages pages;
        document::ProjectData project = DefinedRectangle();
        project.compartment.updExtractors = 1;
        // Entry 0 of msgVentilation appears in table row 2, its four values in columns 1 to 4.
        project.compartment.msgVentilation[0] = {Typed("2.5"), Typed("0.4"), Typed("1.2"), QStringLiteral("in")};
        pages.LoadAndOpen(project);
        pages.compartment->Ok();
        pages.compartment->Open();

        pages.Find("txtRectCompartment(1)").setText(Typed("9"));
        pages.Find<QRadioButton>("optCompartment(1)").setChecked(true);
        // Each of these edits also changes something derived: two walls shorten the selector to 4
        // entries, and 0 extractors clear the ventilation row. Cancel has to rebuild both, not
        // just the texts typed here.
        pages.Find("txtAnyCompartment(1)").setText(QStringLiteral("2"));
        pages.Find("txtExtractors").setText(QStringLiteral("0"));
        // Meanwhile the floor's build-up changes in the stores, as a layers page OK does.
        SetLayers(pages.host.project.stores, kFloor, {Layer(QStringLiteral("Concrete"), 30)});
        pages.compartment->NumberWallTypes(pages.host.project.stores);
        // Kept for comparison, since Cancel must leave Dirty as it finds it and clear just
        // Changed.
        const bool dirty = pages.host.flags.Compartment.Dirty;

        pages.compartment->Cancel();

        QVERIFY(pages.Find<QRadioButton>("optCompartment(0)").isChecked());
        QCOMPARE(pages.Find("txtRectCompartment(1)").text(), Typed("4"));
        QCOMPARE(pages.Find<QComboBox>("cboLayers").count(), 6);
        QCOMPARE(pages.Find("txtExtractors").text(), QStringLiteral("1"));
        QCOMPARE(pages.compartment->Ventilation().Table().TextMatrix(2, 4), QStringLiteral("in"));
        QCOMPARE(pages.compartment->Ventilation().Table().TextMatrix(2, 1), Typed("2.5"));
        QCOMPARE(ShownPicture(pages), 0);
        // The walls table keeps what the stores say; the snapshot's types do not come back.
        QCOMPARE(pages.compartment->Walls().Type(kFloor), QStringLiteral(" 1"));
        QCOMPARE(pages.compartment->Walls().Type(kCeiling), QStringLiteral(" 2"));
        QCOMPARE(pages.compartment->Walls().Length(1), Typed("4"));
        QVERIFY(!pages.host.flags.Compartment.Changed);
        QCOMPARE(pages.host.flags.Compartment.Dirty, dirty);
        // The typed 9 never reached the project, as it was not confirmed with OK.
        QCOMPARE(pages.host.project.compartment.txtRectCompartment[1], Typed("4"));
    }

    // Extractor n has table row n + 1. The count decides which rows are white, and each white row
    // needs its values before OK is enabled.
    void forcedVentilationRows()
    {
        Pages pages;
        pages.LoadAndOpen(DefinedRectangle());
        auto& count = pages.Find("txtExtractors");
        auto& updown = pages.Find<UpDown>("updExtractors");
        pagekit::Grid& grid = pages.compartment->Ventilation().Table();
        // Sums up a row as its colour, judged by column 1, and the texts of columns 1 to 4, so an
        // empty open row reads "white||||".
        const auto rowState = [&grid](int row) {
            QString state = grid.IsCellGreyed(row, 1) ? QStringLiteral("grey") : QStringLiteral("white");
            for (int col = 1; col <= 4; ++col)
                state += QLatin1Char('|') + grid.TextMatrix(row, col);
            return state;
        };
        QCOMPARE(rowState(2), QStringLiteral("grey||||"));

        count.setText(QStringLiteral("2"));
        QCOMPARE(updown.value(), 2);
        QCOMPARE(rowState(3), QStringLiteral("white||||"));
        QCOMPARE(rowState(4), QStringLiteral("grey||||"));
        QVERIFY2(!pages.CompartmentOk(), "two extractors without values");

        // Typing a number into a row without a direction makes it "out"; "in" stays.
        Activate(*pages.compartment);
        // Written straight into the table, past the editor, so that row 3 has a direction before
        // numbers are typed into it.
        grid.SetTextMatrix(3, 4, QStringLiteral("in"));
        for (int row : {2, 3}) {
            for (int col = 1; col <= 3; ++col)
                TypeIntoCell(grid, pages.compartment->Ventilation().TextEditor(), row, col, Typed("1.5"));
        }
        QCOMPARE(rowState(2), QStringLiteral("white|") + QStringList(3, Typed("1.5")).join(QLatin1Char('|'))
                                  + QStringLiteral("|out"));
        QCOMPARE(grid.TextMatrix(3, 4), QStringLiteral("in"));
        QVERIFY(pages.CompartmentOk());
        QVERIFY(pages.host.flags.Compartment.Changed);

        // Grey rows take no editor.
        grid.SetCurrent(4, 1);
        QTest::keyClicks(&grid, QStringLiteral("7"));
        QVERIFY(!pages.compartment->Ventilation().Cells().Open());
        QCOMPARE(grid.TextMatrix(4, 1), QString());

        // Lowering the count to 1 clears row 3 for good: back at 3 the row is white again but
        // empty, without its earlier 1.5 and "in".
        count.setText(QStringLiteral("3"));
        count.setText(QStringLiteral("1"));
        QCOMPARE(rowState(3), QStringLiteral("grey||||"));
        count.setText(QStringLiteral("3"));
        QCOMPARE(rowState(3), QStringLiteral("white||||"));
        QCOMPARE(updown.value(), 3);

        // An empty count disables OK but leaves the arrows at the last good value, 3.
        count.setText(QString());
        QVERIFY(!pages.CompartmentOk());
        QCOMPARE(updown.value(), 3);
        // Zero is a valid count, and with it no ventilation values are asked for.
        count.setText(QStringLiteral("0"));
        QVERIFY(pages.CompartmentOk());
        pages.compartment->Ok();
        QCOMPARE(pages.host.project.compartment.updExtractors, 0);
    }

    // Copies a wall's build-up and openings to several targets and follows the renumbered types,
    // then tries a source that has no build-up.
    void copyCommand()
    {
        Pages pages;
        document::ProjectData project = DefinedRectangle();
        SetLayers(project.stores, kCeiling, {Layer(QStringLiteral("Concrete"), 20)});
        SetLayers(project.stores, 2, {Layer(QStringLiteral("Glass"), 1)});
        SetOpening(project.stores, 2, 1, 0.5f, 2.0f, 1.0f);
        pages.LoadAndOpen(project);
        auto& selector = pages.Find<QComboBox>("cboLayers");
        auto& targets = pages.Find<QListWidget>("lstCopy");
        auto& copy = pages.Find<QPushButton>("cmdCopy");
        WallsTable& table = pages.compartment->Walls();

        // Wall 2 (glass, one opening) to walls 1 and 3 and to the floor, with its openings.
        selector.setCurrentIndex(selector.findText(QStringLiteral("Wall 2")));
        // The source must be chosen before the targets, because the list offers the boundaries
        // other than the source. Without a selected target the button stays disabled.
        QVERIFY(!copy.isEnabled());
        for (const char* name : {"Floor", "Wall 1", "Wall 3"})
            targets.findItems(QString::fromLatin1(name), Qt::MatchExactly).at(0)->setSelected(true);
        QVERIFY(copy.isEnabled());
        pages.Find<QCheckBox>("chkCopy").setChecked(true);
        copy.click();

        QCOMPARE(
            pages.host.calls,
            QStringList({"message Openings have not been copied to ceiling and floor [64] Fyrel v2.2 Information"}));
        // Types are numbered by first appearance in the order floor, ceiling, walls. The floor now
        // has the glass and is 1, the concrete ceiling is 2, wall 1 shares the glass and is 1
        // again, and wall 4 with its old build-up is 3.
        QCOMPARE(table.Type(kFloor), QStringLiteral(" 1"));
        QCOMPARE(table.Type(kCeiling), QStringLiteral(" 2"));
        QCOMPARE(table.Type(1), QStringLiteral(" 1"));
        QCOMPARE(table.Type(4), QStringLiteral(" 3"));
        for (int wall : {1, 3})
            QCOMPARE(table.Openings(wall), QStringLiteral(" yes"));
        QCOMPARE(table.Openings(kFloor), QString());
        // The targets become dirty; the source was only read and stays as it was.
        QVERIFY(pages.host.flags.Wall(1).Dirty && pages.host.flags.Wall(kFloor).Dirty
                && !pages.host.flags.Wall(2).Dirty);

        // A source without a build-up has nothing to give.
        project.stores.WallLayers[3] = {};
        pages.LoadAndOpen(project);
        pages.host.calls.clear();
        selector.setCurrentIndex(selector.findText(QStringLiteral("Wall 4")));
        targets.item(0)->setSelected(true);
        QVERIFY(!copy.isEnabled());
        // The button is disabled even with a target selected, so the command is called directly to
        // reach its message.
        pages.compartment->Copy();
        QCOMPARE(pages.host.calls, QStringList({"message Nothing to copy! [64] Fyrel v2.2 Information"}));
    }
};

// Gives callers a plain function while the test class stays private to this source. The result is
// 0 when every test passes.
int RunCompartmentPageTests(int argc, char** argv)
{
    CompartmentPageTest test;
    return QTest::qExec(&test, argc, argv);
}

} // namespace fyrel::pages::test

#include "compartment_page_test.moc"
