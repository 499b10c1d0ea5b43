#include "compartment_page_tests.h"
#include "compartment_test_support.h"

#include "app/document/locale_numbers.h"
#include "app/pagekit/grid_editor/combo_cell_editor.h"
#include "app/pagekit/grid_editor/grid.h"
#include "app/pages/compartment/calc/boundary_codes.h"
#include "app/pages/compartment/illustration.h"
#include "app/pages/compartment/row_commands.h"
#include "app/pages/compartment/up_down.h"
#include "app/pages/compartment/walls_table.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QRadioButton>
#include <QTest>

namespace fyrel::pages::test {
namespace {

using document::StoreCell;

QStringList RowTexts(const pagekit::Grid& grid, int row, int lastColumn)
{
    QStringList texts;
    for (int col = 1; col <= lastColumn; ++col)
        texts << grid.TextMatrix(row, col);
    return texts;
}

// Layers 1 to 4 of distinct materials A to D.
document::ProjectData FourLayers()
{
    document::ProjectData project = DefinedRectangle();
    SetLayers(project.stores, 1,
              {Layer(QStringLiteral("A"), 1), Layer(QStringLiteral("B"), 2), Layer(QStringLiteral("C"), 3),
               Layer(QStringLiteral("D"), 4)});
    return project;
}

} // namespace

class LayersPageTest : public QObject {
    Q_OBJECT

private slots:
    void captions()
    {
        const struct {
            const char* project;
            const char* boundary;
            const char* page;
            const char* back;
        } rows[] = {{"", "Ceiling", "Layers Ceiling", "Compartment"},
                    {"Hall", "Wall 3", "Layers and Openings Wall 3 - Hall", "Compartment - Hall"},
                    {"", "Floor", "Layers Floor", "Compartment"}};
        for (const auto& row : rows) {
            for (const bool ok : {true, false}) {
                Pages pages;
                document::ProjectData project = DefinedRectangle();
                project.ProjectName = QString::fromLatin1(row.project);
                pages.LoadAndOpen(project);
                pages.Define(QString::fromLatin1(row.boundary));
                QVERIFY2(pages.host.calls.last() == QStringLiteral("caption ") + row.page,
                         qPrintable(pages.host.calls.join('|')));
                pages.host.calls.clear();
                if (ok)
                    pages.layers->Ok();
                else
                    pages.layers->Cancel();
                QVERIFY2(pages.host.calls
                             == QStringList({QStringLiteral("caption ") + row.back, "show fraCompartment(0)"}),
                         qPrintable(pages.host.calls.join('|')));
            }
        }
    }

    void sectionsByBoundaryAndForm()
    {
        const struct {
            const char* name;
            int form;
            int roof;
            const char* boundary;
            bool openings;
            const char* horz; // hidden, active or greyed
            bool lengthBox;
            const char* lengthCaption;
        } rows[] = {
            {"rectangular wall 1", 0, 0, "Wall 1", true, "hidden", false, "4"},
            {"rectangular wall 2", 0, 1, "Wall 2", true, "hidden", false, "5"},
            {"ceiling under a flat roof", 0, 0, "Ceiling", false, "active", false, ""},
            {"ceiling under a single pitch", 0, 1, "Ceiling", false, "greyed", false, ""},
            {"ceiling under a double pitch", 0, 2, "Ceiling", false, "greyed", false, ""},
            {"floor", 0, 0, "Floor", false, "greyed", false, ""},
            {"any-shaped wall 2", 1, 2, "Wall 2", true, "hidden", true, ""},
            {"any-shaped ceiling whatever the roof says", 1, 2, "Ceiling", false, "active", false, ""},
            {"any-shaped floor", 1, 0, "Floor", false, "greyed", false, ""},
        };
        for (const auto& row : rows) {
            Pages pages;
            document::ProjectData project = DefinedRectangle();
            project.compartment.optCompartment = row.form;
            project.compartment.optFlat = row.roof;
            project.compartment.txtRectCompartment[3] = Typed("4");
            project.compartment.txtAnyCompartment = {Typed("20"), QStringLiteral("4"), Typed("3")};
            pages.LoadAndOpen(project);
            pages.Define(QString::fromLatin1(row.boundary));

            const pagekit::Grid& horz = pages.Find<pagekit::Grid>("msgHorz");
            const QString horzState = horz.isHidden()    ? QStringLiteral("hidden")
                                      : horz.isEnabled() ? QStringLiteral("active")
                                                         : QStringLiteral("greyed");
            QVERIFY2(!pages.Find<pagekit::Grid>("msgOpenings").isHidden() == row.openings, row.name);
            QVERIFY2(horzState == QLatin1String(row.horz), row.name);
            QVERIFY2(pages.Find<QLineEdit>("txtHorz").isHidden() == horz.isHidden(), row.name);
            QVERIFY2(pages.Find<QLineEdit>("txtHorz").isEnabled() == horz.isEnabled(), row.name);
            QVERIFY2(!pages.Find("txtWallLength").isHidden() == row.lengthBox, row.name);
            QVERIFY2(pages.Find<QLabel>("lblWallLength(0)").text() == Typed(row.lengthCaption), row.name);
            QVERIFY2(pages.Find<QLabel>("lblWallLength(1)").isHidden() == !row.openings, row.name);
        }
    }

    void loadShowsTheStores()
    {
        Pages pages;
        document::ProjectData project = DefinedRectangle();
        auto& stores = project.stores;
        SetOpening(stores, 2, 1, 0.5f, 2.0f, 1.25f);
        stores.WallOpenings[1][0][document::opening::kVariation] = StoreCell::Double(3);
        stores.WallOpenings[1][0][document::opening::kAdiabatic] = StoreCell::Double(0);
        // No sill: no opening, whatever its variation and flag hold.
        stores.WallOpenings[1][1] = {StoreCell(), StoreCell(), StoreCell::Single(2), StoreCell::Integer(1),
                                     StoreCell::Integer(0)};
        stores.HorzGroupCount = 1;
        stores.HorzOpenings[0] = {StoreCell::Text(Typed("0.5")), StoreCell::Double(2), StoreCell::Double(4)};
        stores.HorzOpenings[1] = {StoreCell::Text(Typed("0.3")), StoreCell::Double(1), StoreCell()};
        stores.WallLengths[1] = 6.5f;
        pages.LoadAndOpen(project);

        pages.Define(QStringLiteral("Wall 2"));
        const pagekit::Grid& layers = pages.Find<pagekit::Grid>("msgLayers");
        const pagekit::Grid& openings = pages.Find<pagekit::Grid>("msgOpenings");
        QCOMPARE(RowTexts(layers, 2, 7),
                 QStringList({"Solid brick", "10", "2000", Typed("1.2"), "1200", Typed("0.8"), Typed("0.8")}));
        QCOMPARE(RowTexts(layers, 3, 7), QStringList(7, QString()));
        QCOMPARE(RowTexts(openings, 2, 5), QStringList({Typed("0.5"), "2", Typed("1.25"), "Linear", "yes"}));
        QCOMPARE(RowTexts(openings, 3, 5), QStringList({"", "", "2", "", ""}));
        QCOMPARE(pages.Find<QComboBox>("cboEdit").count(), 2);

        pages.layers->Cancel();
        pages.Define(QStringLiteral("Ceiling"));
        const pagekit::Grid& horz = pages.Find<pagekit::Grid>("msgHorz");
        QCOMPARE(pages.Find("txtHorz").text(), QStringLiteral("1"));
        QCOMPARE(pages.Find<UpDown>("updHorz").value(), 1);
        QCOMPARE(RowTexts(horz, 2, 3), QStringList({Typed("0.5"), "2", "Time Dependent"}));
        // The group beyond the count is grey but shows what the store holds.
        QVERIFY(horz.IsCellGreyed(3, 1));
        QCOMPARE(RowTexts(horz, 3, 3), QStringList({Typed("0.3"), "1", ""}));
        QVERIFY(pages.LayersOk());

        pages.layers->Cancel();
        pages.Define(QStringLiteral("Floor"));
        QCOMPARE(pages.Find("txtHorz").text(), QStringLiteral("0"));
        QCOMPARE(RowTexts(horz, 2, 3), QStringList(3, QString()));
        QVERIFY(horz.IsCellGreyed(2, 1));

        // Any shape: a wall shows its stored length, 0 when never entered.
        project.compartment.optCompartment = 1;
        project.compartment.txtAnyCompartment = {Typed("20"), QStringLiteral("4"), Typed("3")};
        pages.LoadAndOpen(project);
        pages.Define(QStringLiteral("Wall 2"));
        QCOMPARE(pages.Find("txtWallLength").text(), Typed("6.5"));
        pages.layers->Cancel();
        // Wall 3's length was never entered, and it has an opening: the box is empty as the walls
        // table's cell, and the page asks for the length before it measures the opening against it.
        pages.layers->Cancel();
        SetOpening(project.stores, 3, 1, 0.0f, 2.0f, 2.0f);
        pages.LoadAndOpen(project);
        pages.Define(QStringLiteral("Wall 3"));
        QCOMPARE(pages.Find("txtWallLength").text(), QString());
        QCOMPARE(pages.compartment->Walls().Length(3), QString());
        QVERIFY2(!pages.LayersOk(), "a wall without its length");
        QVERIFY2(pages.layers->Refusal().startsWith(QStringLiteral("Wall Length: ")),
                 qPrintable(pages.layers->Refusal()));
        QVERIFY(!pages.host.flags.Wall(3).Changed);
    }

    void okWritesTheStoresAndTheWallsTable()
    {
        Pages pages;
        document::ProjectData project = DefinedRectangle();
        project.compartment.optCompartment = 1;
        project.compartment.txtAnyCompartment = {Typed("20"), QStringLiteral("4"), Typed("3")};
        project.stores.WallLengths = {4, 5, 4, 5, 0, 0};
        pages.LoadAndOpen(project);
        pagekit::Grid& layers = pages.Find<pagekit::Grid>("msgLayers");
        pagekit::Grid& openings = pages.Find<pagekit::Grid>("msgOpenings");
        pagekit::Grid& horz = pages.Find<pagekit::Grid>("msgHorz");
        WallsTable& table = pages.compartment->Walls();

        // Opened and confirmed without an edit: stored as it was, nothing unsaved.
        const document::BoundaryStores before = pages.host.project.stores;
        pages.Define(QStringLiteral("Wall 2"));
        pages.layers->Ok();
        QVERIFY(pages.host.project.stores == before);
        QVERIFY(!pages.host.flags.Wall(2).Dirty);

        // Wall 2: a second layer, an opening and a new length.
        pages.Define(QStringLiteral("Wall 2"));
        const QStringList second{"Plaster", Typed("1.5"), "1200", Typed("0.5"), "1000", Typed("0.9"), Typed("0.9")};
        for (int col = 1; col <= 7; ++col)
            layers.SetTextMatrix(3, col, second.at(col - 1));
        const QStringList opening{Typed("0.5"), Typed("2.25"), Typed("1.5"), "Stepwise", "yes"};
        for (int col = 1; col <= 5; ++col)
            openings.SetTextMatrix(4, col, opening.at(col - 1));
        pages.Find("txtWallLength").setText(Typed("7.5"));
        QVERIFY(pages.LayersOk());
        pages.layers->Ok();

        const document::BoundaryStores& s = pages.host.project.stores;
        QCOMPARE(s.WallLayers[1][1][document::layer::kMaterial].DisplayText(), QStringLiteral("Plaster"));
        QVERIFY(s.WallLayers[1][1][document::layer::kThickness] == StoreCell::Double(1.5));
        QVERIFY(s.WallLayers[1][1][document::layer::kConductivity] == StoreCell::Double(0.5));
        QVERIFY(s.WallOpenings[1][2]
                == (document::OpeningCells{StoreCell::Single(0.5f), StoreCell::Single(2.25f), StoreCell::Single(1.5f),
                                           StoreCell::Integer(2), StoreCell::Integer(0)}));
        QCOMPARE(s.WallLengths[1], 7.5f);
        QCOMPARE(table.Openings(2), QStringLiteral(" yes"));
        QCOMPARE(table.Length(2), Typed("7.5"));
        QCOMPARE(table.Type(2), QStringLiteral(" 2"));
        QVERIFY(pages.host.flags.Wall(2).Dirty && !pages.host.flags.Wall(2).Changed);

        // Only the length changed: an unsaved change of the wall all the same.
        pages.host.flags.Wall(2) = {};
        pages.Define(QStringLiteral("Wall 2"));
        pages.Find("txtWallLength").setText(Typed("8"));
        pages.layers->Ok();
        QCOMPARE(pages.host.project.stores.WallLengths[1], 8.0f);
        QVERIFY(pages.host.flags.Wall(2).Dirty);

        // The ceiling: two groups and no vertical opening still mark it as having openings.
        pages.Define(QStringLiteral("Ceiling"));
        pages.Find("txtHorz").setText(QStringLiteral("2"));
        for (int row : {2, 3}) {
            horz.SetTextMatrix(row, 1, Typed("0.5"));
            horz.SetTextMatrix(row, 2, QStringLiteral("3"));
        }
        horz.SetTextMatrix(2, 3, QStringLiteral("Temp Dependent"));
        pages.layers->Recheck();
        QVERIFY(pages.LayersOk());
        pages.layers->Ok();
        QCOMPARE(pages.host.project.stores.HorzGroupCount, std::int16_t{2});
        QVERIFY(pages.host.project.stores.HorzOpenings[0]
                == (document::HorzCells{StoreCell::Text(Typed("0.5")), StoreCell::Text("3"), StoreCell::Integer(1)}));
        QVERIFY(pages.host.project.stores.HorzOpenings[1][document::horz::kVariation].IsEmpty());
        QCOMPARE(table.Openings(kCeiling), QStringLiteral(" yes"));
        pages.Define(QStringLiteral("Ceiling"));
        pages.Find("txtHorz").setText(QStringLiteral("0"));
        pages.layers->Ok();
        QCOMPARE(table.Openings(kCeiling), QString());

        // Cancel leaves the stores as they are, whatever was edited.
        const document::BoundaryStores confirmed = pages.host.project.stores;
        pages.Define(QStringLiteral("Wall 1"));
        layers.SetTextMatrix(2, 1, QStringLiteral("Glass"));
        pages.Find("txtWallLength").setText(Typed("9"));
        pages.layers->Cancel();
        QVERIFY(pages.host.project.stores == confirmed);
        QVERIFY(!pages.host.flags.Wall(1).Changed && !pages.host.flags.Wall(1).Dirty);
    }

    void lastBoundaryConfirmedEnablesTheCompartment()
    {
        Pages pages;
        document::ProjectData project = DefinedRectangle();
        project.stores.WallLayers[3] = {};
        pages.LoadAndOpen(project);
        QVERIFY(!pages.CompartmentOk());
        pages.Define(QStringLiteral("Wall 4"));
        QVERIFY(!pages.LayersOk());
        const QStringList layer{"Solid brick", "24", "2000", Typed("1.2"), "1200", Typed("0.8"), Typed("0.8")};
        for (int col = 1; col <= 7; ++col)
            pages.Find<pagekit::Grid>("msgLayers").SetTextMatrix(2, col, layer.at(col - 1));
        pages.layers->Recheck();
        QVERIFY(pages.LayersOk());
        pages.layers->Ok();
        QCOMPARE(pages.compartment->Walls().Type(4), QStringLiteral(" 2"));
        QVERIFY(pages.CompartmentOk());
    }

    void editingTheCells()
    {
        Pages pages;
        document::ProjectData project = DefinedRectangle();
        SetOpening(project.stores, 1, 2, 0.5f, 2.0f, 1.0f);
        project.stores.WallOpenings[0][1][document::opening::kVariation] = StoreCell::Integer(3);
        project.stores.WallOpenings[0][1][document::opening::kAdiabatic] = StoreCell::Integer(0);
        pages.LoadAndOpen(project);
        pages.Define(QStringLiteral("Wall 1"));
        Activate(*pages.layers);
        pagekit::Grid& layers = pages.Find<pagekit::Grid>("msgLayers");
        pagekit::Grid& openings = pages.Find<pagekit::Grid>("msgOpenings");
        auto& txtEditO = pages.Find("txtEditO");

        // A sill typed into an empty row brings "Constant" and "no"; a chosen row keeps its choice.
        TypeIntoCell(openings, txtEditO, 2, 1, QStringLiteral("1"));
        QCOMPARE(RowTexts(openings, 2, 5), QStringList({"1", "", "", "Constant", "no"}));
        TypeIntoCell(openings, txtEditO, 3, 1, QStringLiteral("1"));
        QCOMPARE(RowTexts(openings, 3, 5).mid(3), QStringList({"Linear", "yes"}));
        QVERIFY(pages.host.flags.Wall(1).Changed);

        // The check reads the open editor: clearing the thickness disables OK before the commit.
        QVERIFY(!pages.LayersOk()); // opening 1 has no soffit and width yet
        openings.SetTextMatrix(2, 1, QString());
        openings.SetTextMatrix(2, 4, QString());
        openings.SetTextMatrix(2, 5, QString());
        pages.layers->Recheck();
        QVERIFY(pages.LayersOk());
        layers.SetCurrent(2, 2);
        layers.setFocus();
        QTest::keyClick(&layers, Qt::Key_Space);
        auto& txtEdit = pages.Find("txtEdit");
        QVERIFY(pages.layers->Cells().Open());
        QTest::keyClick(&txtEdit, Qt::Key_Backspace);
        QVERIFY(!pages.LayersOk());
        QCOMPARE(layers.TextMatrix(2, 2), QStringLiteral("10"));
        QTest::keyClick(&txtEdit, Qt::Key_Escape);
        QVERIFY(pages.LayersOk());

        // Picking a listed material fills its five properties and keeps the thickness; a property
        // missing from the definition data reads 0.
        const struct {
            const char* material;
            QStringList properties;
        } picks[] = {{"Odd board", {Typed("650.5"), Typed("0.25"), "1100", "0", Typed("0.9")}},
                     {"Solid brick", {"2000", Typed("1.2"), "1200", Typed("0.8"), Typed("0.75")}}};
        for (const auto& pick : picks) {
            layers.SetCurrent(2, 1);
            layers.setFocus();
            QTest::keyClick(&layers, Qt::Key_Space);
            QComboBox& materials = pages.Find<QComboBox>("cboEdit");
            const int index = materials.findText(QString::fromLatin1(pick.material));
            materials.setCurrentIndex(index);
            emit materials.activated(index);
            QTest::keyClick(&materials, Qt::Key_Return);
            QVERIFY2(RowTexts(layers, 2, 7) == QStringList({pick.material, "10"}) + pick.properties,
                     qPrintable(RowTexts(layers, 2, 7).join('|')));
        }
    }

    // Two openings of the wall's full width side by side: the page refuses them, naming the wall,
    // before the solver input could write a wall of negative net area.
    void openingsTogetherWiderThanTheirWall()
    {
        Pages pages;
        pages.LoadAndOpen(DefinedRectangle());
        pages.Define(QStringLiteral("Wall 1"));
        pagekit::Grid& openings = pages.Find<pagekit::Grid>("msgOpenings");
        // Wall 1 runs along the depth of 4 m; the compartment is 3 m high.
        for (int row : {2, 3}) {
            const QStringList opening{Typed("0"), Typed("2.8"), Typed("4"), "Constant", "no"};
            for (int col = 1; col <= 5; ++col)
                openings.SetTextMatrix(row, col, opening.at(col - 1));
        }
        pages.layers->Recheck();
        QVERIFY(!pages.LayersOk());
        QCOMPARE(pages.layers->Refusal(),
                 QStringLiteral("Openings 1 and 2: side by side on Wall 1 they are 8 m wide, more than its length of "
                                "4 m; narrow the openings or set them one above the other."));
        // One above the other they fit.
        openings.SetTextMatrix(2, 2, Typed("1"));
        openings.SetTextMatrix(3, 1, Typed("1"));
        pages.layers->Recheck();
        QVERIFY2(pages.LayersOk(), qPrintable(pages.layers->Refusal()));
    }

    void rowCommands()
    {
        Pages pages;
        pages.LoadAndOpen(FourLayers());
        pages.Define(QStringLiteral("Wall 1"));
        Activate(*pages.layers);
        pagekit::Grid& layers = pages.Find<pagekit::Grid>("msgLayers");
        RowCommands& rows = pages.layers->Rows();
        const auto materials = [&layers] {
            QStringList names;
            for (int row = 2; row <= 5; ++row)
                names << layers.TextMatrix(row, 1);
            return names;
        };
        const auto rightPressOnLabel = [&layers](int row) {
            QHeaderView* labels = layers.verticalHeader();
            const QPoint at(labels->width() / 2,
                            labels->sectionViewportPosition(row - 2) + labels->sectionSize(row - 2) / 2);
            QTest::mousePress(labels->viewport(), Qt::RightButton, {}, at);
        };

        rightPressOnLabel(3);
        QCOMPARE(rows.PopupRow(), 3);
        QVERIFY(rows.Menu().isVisible());
        rows.Menu().hide();
        pages.layers->findChild<QAction*>(QStringLiteral("mnuDeleteRowSimple"))->trigger();
        QCOMPARE(materials(), QStringList({"A", "C", "D", ""}));
        QCOMPARE(layers.TextMatrix(3, 0), QStringLiteral("Layer 2"));
        QCOMPARE(RowTexts(layers, 5, 7), QStringList(7, QString()));
        QVERIFY(pages.LayersOk());
        // Moving rows is an edit of the boundary: its OK must not leave it out of the unsaved changes.
        QVERIFY(pages.host.flags.Wall(1).Changed);

        pages.LoadAndOpen(FourLayers());
        pages.Define(QStringLiteral("Wall 1"));
        rows.OpenRowMenu(layers, 2, 0, QPoint());
        rows.Menu().hide();
        rows.InsertRow();
        QCOMPARE(materials(), QStringList({"", "A", "B", "C"}));
        QVERIFY2(!pages.LayersOk(), "layer 1 is empty");

        // The last row of the openings: replaced by an empty one.
        pagekit::Grid& openings = pages.Find<pagekit::Grid>("msgOpenings");
        for (int row = 2; row <= 4; ++row)
            openings.SetTextMatrix(row, 1, QString::number(row));
        rows.OpenRowMenu(openings, 4, 0, QPoint());
        rows.Menu().hide();
        rows.InsertRow();
        QCOMPARE(RowTexts(openings, 2, 1) + RowTexts(openings, 3, 1) + RowTexts(openings, 4, 1),
                 QStringList({"2", "3", ""}));

        // No menu on a heading, the unit row or a data column.
        QVERIFY(!rows.OpenRowMenu(layers, 1, 0, QPoint()));
        QVERIFY(!rows.OpenRowMenu(layers, 3, 1, QPoint()));

        // An open editor is committed before the command acts.
        layers.SetCurrent(4, 1);
        layers.setFocus();
        QTest::keyClick(&layers, 'Z');
        QVERIFY(pages.layers->Cells().Open());
        rows.OpenRowMenu(layers, 2, 0, QPoint());
        rows.Menu().hide();
        QVERIFY(!pages.layers->Cells().Open());
        rows.DeleteRow();
        QCOMPARE(materials(), QStringList({"A", "Z", "C", ""}));
    }

    // The drawing beside the grids is the one of the section whose cell is being edited, whichever
    // editor opens on it (the openings and the horizontal groups share their variation list).
    void theEditedSectionShowsItsPicture()
    {
        Pages pages;
        document::ProjectData project = DefinedRectangle();
        SetOpening(project.stores, 3, 1, 0.5f, 2.0f, 1.0f);
        project.stores.HorzGroupCount = 1;
        pages.LoadAndOpen(project);
        const struct {
            const char* boundary;
            const char* grid;
            int col;
            const char* picture;
        } rows[] = {
            {"Wall 3", "msgLayers", 1, "picLayers(0)"},   {"Wall 3", "msgLayers", 2, "picLayers(0)"},
            {"Wall 3", "msgOpenings", 1, "picLayers(1)"}, {"Wall 3", "msgOpenings", 4, "picLayers(1)"},
            {"Wall 3", "msgOpenings", 5, "picLayers(1)"}, {"Ceiling", "msgHorz", 1, "picLayers(2)"},
            {"Ceiling", "msgHorz", 3, "picLayers(2)"},
        };
        for (const auto& row : rows) {
            const QByteArray note =
                QByteArray(row.boundary) + " " + row.grid + " column " + QByteArray::number(row.col);
            pages.Define(QString::fromLatin1(row.boundary));
            Activate(*pages.layers);
            auto& grid = pages.Find<pagekit::Grid>(row.grid);
            grid.SetCurrent(2, row.col);
            grid.setFocus();
            QTest::keyClick(&grid, Qt::Key_Space);
            QVERIFY2(pages.layers->Cells().Open(), note.constData());
            for (int picture = 0; picture < 3; ++picture) {
                const QString name = QStringLiteral("picLayers(%1)").arg(picture);
                QVERIFY2(pages.Find<QWidget>(qPrintable(name)).isHidden() == (name != QLatin1String(row.picture)),
                         note.constData());
            }
            pages.layers->Cancel();
        }
    }

    void cancelPutsBackThePageAsLastConfirmed()
    {
        Pages pages;
        pages.LoadAndOpen(FourLayers());
        pages.Define(QStringLiteral("Wall 1"));
        pages.layers->Ok();
        pages.Define(QStringLiteral("Wall 1"));
        pagekit::Grid& layers = pages.Find<pagekit::Grid>("msgLayers");
        layers.SetTextMatrix(2, 1, QStringLiteral("Glass"));
        pages.Find("txtHorz").setText(QStringLiteral("2"));
        pages.layers->Cancel();
        QCOMPARE(layers.TextMatrix(2, 1), QStringLiteral("A"));
        QCOMPARE(pages.Find("txtHorz").text(), QStringLiteral("0"));
        QVERIFY(!pages.host.flags.Wall(1).Changed);
    }
};

int RunLayersPageTests(int argc, char** argv)
{
    LayersPageTest test;
    return QTest::qExec(&test, argc, argv);
}

} // namespace fyrel::pages::test

#include "layers_page_test.moc"
