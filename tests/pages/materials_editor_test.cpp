#include "app/document/page_flags.h"
#include "app/pagekit/grid_editor/grid.h"
#include "app/pagekit/grid_editor/grid_cell_editor.h"
#include "app/pages/parameters/material_editor.h"
#include "app/pages/parameters/material_editor_host.h"
#include "platform/services/message_box.h"
#include "tests/platform/test_locales.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <memory>

namespace fyrel::pages::test {
namespace {

namespace msg = platform::msg;

const QString kFixture = QStringLiteral(FYREL_FIXTURES "/pages/parameters/materials.sys");
// The fixture after the wall table was edited under a decimal comma: Timber added, the brick's
// conductivity changed to "1,25", Concrete deleted. Regenerate by running the test with
// FYREL_REGENERATE_GOLDEN=1, then review the difference to materials.sys by hand.
const QString kWallGolden = QStringLiteral(FYREL_FIXTURES "/pages/parameters/materials_wall_edited.sys");

const QString kDeleteWall = QStringLiteral("Deleting a row from the table may lead to errors opening previous files "
                                           "that use this wall material. Do you want to continue?");
const QString kDeleteInsulation = QStringLiteral("Deleting a row from the table may lead to errors opening previous "
                                                 "files that use this insulation material. Do you want to continue?");
const QString kRestartNotice = QStringLiteral("The changes will take effect after you restart Fyrel. Press OK to close "
                                              "Fyrel and save the current table.");

// The main window as the editor sees it, recording what it is asked.
class RecordingMaterialHost final : public MaterialEditorHost {
public:
    QString Caption() const override { return caption; }
    void SetCaption(const QString& text) override
    {
        caption = text;
        calls << QStringLiteral("caption ") + text;
    }
    QString SavedCaption() const override { return savedCaption; }
    void SetSavedCaption(const QString& text) override
    {
        savedCaption = text;
        calls << QStringLiteral("saved caption ") + text;
    }
    QWidget* Cover() const override { return cover; }
    void ShowCover(QWidget& view) override
    {
        cover = &view;
        calls << QStringLiteral("show cover ") + view.objectName();
    }
    void HideCover() override
    {
        cover = nullptr;
        calls << QStringLiteral("hide cover");
    }
    document::PageFlagPair& MaterialsFlags() override { return flags.Materials; }
    bool& IgnoreChange() override { return ignoreChange; }
    void CloseProgram() override { calls << QStringLiteral("close program"); }

    QString caption = QStringLiteral("Fyrel v2.2");
    QString savedCaption;
    QWidget* cover = nullptr;
    document::PageFlags flags;
    bool ignoreChange = false;
    QStringList calls;
};

// The sections of a profile file in order, each with its bytes up to the next header.
QList<QPair<QString, QByteArray>> Sections(const QByteArray& bytes)
{
    QList<QPair<QString, QByteArray>> sections;
    for (const QByteArray& line : bytes.split('\n')) {
        if (line.startsWith('['))
            sections.append({QString::fromLatin1(line.mid(1, line.indexOf(']') - 1)), QByteArray()});
        if (!sections.isEmpty())
            sections.last().second += line + '\n';
    }
    return sections;
}

// The first section, other than the rewritten ones, whose place or bytes differ; empty when none.
QString OtherSectionsChanged(const QByteArray& before, const QByteArray& after, const QStringList& rewritten)
{
    const auto was = Sections(before);
    const auto is = Sections(after);
    if (was.size() != is.size())
        return QStringLiteral("the number of sections");
    for (qsizetype i = 0; i < was.size(); ++i) {
        const bool moved = is[i].first != was[i].first;
        if (moved || (!rewritten.contains(was[i].first) && is[i].second != was[i].second))
            return was[i].first;
    }
    return {};
}

QByteArray Read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList Column(const pagekit::Grid& grid, int col)
{
    QStringList texts;
    for (int row = 2; row < grid.Rows(); ++row)
        texts << grid.TextMatrix(row, col);
    return texts;
}

struct Fixture {
    explicit Fixture(const QString& fixture = kFixture)
    {
        path = folder.filePath(QStringLiteral("Fyrel.sys"));
        if (!fixture.isEmpty())
            QFile::copy(fixture, path);
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        editor = std::make_unique<MaterialEditor>(host, path);
        editor->resize(1200, 500);
    }

    void Show()
    {
        editor->show();
        QVERIFY(QTest::qWaitForWindowActive(editor.get()));
    }

    // Types into a cell: Space opens the editor on the cell's text, all selected, which the typed
    // text replaces; Enter writes it.
    void Type(int row, int col, const QString& text)
    {
        pagekit::Grid& grid = editor->Table();
        grid.setFocus();
        grid.SetCurrent(row, col);
        QTest::keyClick(&grid, Qt::Key_Space);
        const bool ascii = std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
        if (text.isEmpty())
            QTest::keyClick(&editor->CellEditor(), Qt::Key_Delete);
        else if (ascii)
            QTest::keyClicks(&editor->CellEditor(), text);
        else // keys beyond ASCII arrive as a typed text, as from an input method
            editor->CellEditor().insert(text);
        QTest::keyClick(&editor->CellEditor(), Qt::Key_Return);
    }

    QTemporaryDir folder;
    QString path;
    RecordingMaterialHost host;
    std::unique_ptr<MaterialEditor> editor;
};

} // namespace

class MaterialsEditorTest : public QObject {
    Q_OBJECT

private slots:
    void opensOverTheCurrentViewWithTheFileTable_data();
    void opensOverTheCurrentViewWithTheFileTable();
    void okWithoutChangesAndCancelWriteNothing_data();
    void okWithoutChangesAndCancelWriteNothing();
    void okWritesTheWallTableAndEndsTheProgram();
    void okWritesTheInsulationTableAlone();
    void refusedEntriesGreyOk_data();
    void refusedEntriesGreyOk();
    void aNameOutsideTheFilesCodePageNamesItsCharacters();
    void pastedLinesNeverReachTheFile();
    void rowCommandsRenumberTheTable();
    void deleteAsksFirst_data();
    void deleteAsksFirst();
    void rowPopupOpensOnRowLabelsOnly();
    void sortOrdersAndRenumbers();
    void nameColumnMakesRoomForTheScrollBar();
    void aTableThatCannotBeWrittenStaysInTheEditor();
    void enterAndEscPressOkAndCancel_data();
    void enterAndEscPressOkAndCancel();
};

void MaterialsEditorTest::opensOverTheCurrentViewWithTheFileTable_data()
{
    QTest::addColumn<bool>("overChart");
    QTest::addColumn<int>("table");
    QTest::addColumn<QString>("decimal");
    QTest::addColumn<QStringList>("headings");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("firstRow");

    QTest::newRow("wall table over the flow chart, point")
        << false << 0 << "."
        << QStringList{"Material", "Unit mass", "Conductivity", "Specific Heat", "Rel Emissivity", "Rel Emissivity"}
        << QStringList{"Brick", "Concrete", "Gypsum"} << QStringList{"Brick", "2000", "1.2", "1200", "0.8", "0.8"};
    QTest::newRow("wall table over the chart page, comma")
        << true << 0 << ","
        << QStringList{"Material", "Unit mass", "Conductivity", "Specific Heat", "Rel Emissivity", "Rel Emissivity"}
        << QStringList{"Brick", "Concrete", "Gypsum"} << QStringList{"Brick", "2000", "1,2", "1200", "0,8", "0,8"};
    QTest::newRow("insulation table, comma")
        << false << 1 << "," << QStringList{"Material", "Specific Heat", "Conductivity", "Unit mass"}
        << QStringList{"Vermiculite", "Mineral fibre"} << QStringList{"Vermiculite", "1100", "0,12", "350"};
}

void MaterialsEditorTest::opensOverTheCurrentViewWithTheFileTable()
{
    QFETCH(bool, overChart);
    QFETCH(int, table);
    QFETCH(QString, decimal);
    QFETCH(QStringList, headings);
    QFETCH(QStringList, names);
    QFETCH(QStringList, firstRow);
    const platform::ScopedLocale locale(decimal == "," ? platform::test::kComma : platform::test::kPoint);
    Fixture f;
    QWidget chart;
    if (overChart) {
        // The chart page saved the caption of the view below when it opened.
        f.host.cover = &chart;
        f.host.savedCaption = QStringLiteral("Fyrel v2.2 - Hall");
        f.host.caption = QStringLiteral("Hot Zone Temperature");
    }
    const auto kind = table == 0 ? parameters::MaterialTableKind::Wall : parameters::MaterialTableKind::Steel;
    const QString caption =
        table == 0 ? QStringLiteral("Add Wall Material") : QStringLiteral("Add Steel Insulating Material");

    f.editor->Open(kind);

    QStringList calls;
    if (!overChart)
        calls << "saved caption Fyrel v2.2";
    calls << "show cover fraMaterials" << QStringLiteral("caption ") + caption;
    QCOMPARE(f.host.calls, calls);
    const pagekit::Grid& grid = f.editor->Table();
    QCOMPARE(grid.objectName(), QStringLiteral("msgMaterials"));
    QCOMPARE(grid.Cols(), headings.size() + 1);
    QStringList shownHeadings;
    for (int col = 1; col < grid.Cols(); ++col)
        shownHeadings << grid.TextMatrix(0, col);
    QCOMPARE(shownHeadings, headings);
    QCOMPARE(grid.TextMatrix(1, 2), table == 0 ? QStringLiteral("[kg/m\u00b3]") : QStringLiteral("[J/kgK]"));
    QCOMPARE(Column(grid, 1), names);
    QCOMPARE(grid.TextMatrix(2, 0), QStringLiteral("Material 1"));
    QCOMPARE(grid.TextMatrix(grid.Rows() - 1, 0), QStringLiteral("Material %1").arg(names.size()));
    QStringList first;
    for (int col = 1; col < grid.Cols(); ++col)
        first << grid.TextMatrix(2, col);
    QCOMPARE(first, firstRow);
    if (table == 0) // Gypsum has no hot emissivity in the file.
        QCOMPARE(grid.TextMatrix(4, 5), QStringLiteral("0"));
    QVERIFY(f.editor->OkButton().isEnabled());

    // The other Tools item switches the table in the editor already shown.
    f.host.calls.clear();
    f.editor->Open(kind == parameters::MaterialTableKind::Wall ? parameters::MaterialTableKind::Steel
                                                               : parameters::MaterialTableKind::Wall);
    QCOMPARE(f.host.calls.size(), 1);
    QVERIFY(f.host.calls[0].startsWith(QStringLiteral("caption Add ")));
    QCOMPARE(f.editor->Table().Cols(), table == 0 ? 5 : 7);
}

void MaterialsEditorTest::okWithoutChangesAndCancelWriteNothing_data()
{
    QTest::addColumn<bool>("edit");
    QTest::addColumn<bool>("ok");
    QTest::newRow("OK right after opening") << false << true;
    QTest::newRow("Cancel after edits") << true << false;
}

void MaterialsEditorTest::okWithoutChangesAndCancelWriteNothing()
{
    QFETCH(bool, edit);
    QFETCH(bool, ok);
    Fixture f;
    f.Show();
    const QByteArray original = Read(f.path);
    f.host.caption = QStringLiteral("Fire - Hall");
    f.editor->Open(parameters::MaterialTableKind::Wall);
    if (edit) {
        f.Type(2, 1, QStringLiteral("Clinker"));
        f.editor->AddRow();
        QVERIFY(f.host.flags.Materials.Changed);
    }
    f.host.calls.clear();
    platform::ScriptedMessageBox box;
    const platform::ScopedMessageBox scoped(box);

    (ok ? f.editor->OkButton() : f.editor->CancelButton()).click();

    QCOMPARE(f.host.calls, QStringList({"hide cover", "caption Fire - Hall"}));
    QVERIFY(box.ShownBoxes().isEmpty());
    QCOMPARE(Read(f.path), original);
    QVERIFY(!f.host.flags.Materials.Changed);
    QVERIFY(!f.host.flags.Materials.Dirty);
    // The next opening shows the file's table again.
    f.editor->Open(parameters::MaterialTableKind::Wall);
    QCOMPARE(Column(f.editor->Table(), 1), QStringList({"Brick", "Concrete", "Gypsum"}));
}

void MaterialsEditorTest::okWritesTheWallTableAndEndsTheProgram()
{
    const platform::ScopedLocale locale(platform::test::kComma);
    Fixture f;
    f.Show();
    const QByteArray original = Read(f.path);
    f.editor->Open(parameters::MaterialTableKind::Wall);
    f.editor->ShowRowPopup(4, QPoint());
    f.editor->AddRow();
    QVERIFY(!f.editor->OkButton().isEnabled());
    const QStringList timber = {"Timber", "450", "0,12", "1530", "0,8", "0,8"};
    for (int col = 1; col <= 6; ++col)
        f.Type(5, col, timber[col - 1]);
    f.Type(2, 3, QStringLiteral("1,25"));
    platform::ScriptedMessageBox box({msg::kResultYes, msg::kResultOk});
    const platform::ScopedMessageBox scoped(box);
    f.editor->ShowRowPopup(3, QPoint());
    f.editor->DeleteRow();
    QVERIFY(f.editor->OkButton().isEnabled());
    f.host.calls.clear();

    f.editor->OkButton().click();

    QCOMPARE(box.ShownBoxes().size(), 2);
    QCOMPARE(box.ShownBoxes()[1].prompt, kRestartNotice);
    QCOMPARE(box.ShownBoxes()[1].style, 64);
    QCOMPARE(box.ShownBoxes()[1].title, QStringLiteral("Add Insulation/ Material"));
    QCOMPARE(f.host.calls, QStringList({"close program"}));
    QVERIFY(f.host.flags.Materials.Dirty);
    const QByteArray written = Read(f.path);
    if (qEnvironmentVariableIsSet("FYREL_REGENERATE_GOLDEN")) {
        QFile golden(kWallGolden);
        QVERIFY(golden.open(QIODevice::WriteOnly));
        golden.write(written);
    }
    QCOMPARE(written, Read(kWallGolden));

    // Only the six wall sections changed, each in its place.
    QCOMPARE(OtherSectionsChanged(original, written,
                                  {"Material", "Material Unit Mass", "Material Conductivity", "Material Specific Heat",
                                   "Hot Emissivity", "Cold Emissivity"}),
             QString());
    // Read back as the next start reads it.
    const std::vector<parameters::MaterialRow> rows =
        parameters::ReadMaterialTable(document::SystemDataFile(f.path), parameters::MaterialTableKind::Wall);
    QCOMPARE(rows.size(), std::size_t{3});
    QCOMPARE(rows[0], (parameters::MaterialRow{"Brick", {"2000", "1,25", "1200", "0,8", "0,8"}}));
    QCOMPARE(rows[1].name, QStringLiteral("Gypsum"));
    QCOMPARE(rows[2], (parameters::MaterialRow{"Timber", {"450", "0,12", "1530", "0,8", "0,8"}}));
}

void MaterialsEditorTest::okWritesTheInsulationTableAlone()
{
    const platform::ScopedLocale locale(platform::test::kPoint);
    Fixture f;
    f.Show();
    const QByteArray original = Read(f.path);
    f.editor->Open(parameters::MaterialTableKind::Steel);
    f.Type(3, 3, QStringLiteral("0.09"));
    platform::ScriptedMessageBox box({msg::kResultOk});
    const platform::ScopedMessageBox scoped(box);

    f.editor->OkButton().click();

    QCOMPARE(OtherSectionsChanged(original, Read(f.path), {"Insulation", "Specific Heat", "Conductivity", "Unit Mass"}),
             QString());
    const auto after = Sections(Read(f.path));
    const auto conductivity =
        std::find_if(after.begin(), after.end(), [](const auto& s) { return s.first == "Conductivity"; });
    QCOMPARE(conductivity->second, QByteArray("[Conductivity]\r\nVermiculite = 0.12\r\nMineral fibre = 0.09\r\n\r\n"));
    QCOMPARE(f.host.calls.last(), QStringLiteral("close program"));
}

void MaterialsEditorTest::refusedEntriesGreyOk_data()
{
    QTest::addColumn<QString>("decimal");
    QTest::addColumn<int>("col");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("okEnabled");

    QTest::newRow("empty name") << "." << 1 << "" << false;
    QTest::newRow("blank name") << "." << 1 << "   " << false;
    QTest::newRow("name with =, which would split its key") << "." << 1 << "A=B" << false;
    QTest::newRow("name that reads as a section header") << "." << 1 << "[Brick]" << false;
    QTest::newRow("name of another material") << "." << 1 << "gypsum " << false;
    QTest::newRow("new name") << "." << 1 << "Clinker" << true;
    QTest::newRow("name the file's code page holds") << "." << 1 << "Brique \u00e9maill\u00e9e \u20ac" << true;
    QTest::newRow("name the file's code page cannot hold") << "." << 1 << "\u03a9mega Brick \u20ac" << false;
    QTest::newRow("empty value") << "." << 3 << "" << false;
    QTest::newRow("value with a letter") << "." << 3 << "1.2x" << false;
    QTest::newRow("point value under a comma locale") << "," << 3 << "1.5" << false;
    QTest::newRow("comma value under a comma locale") << "," << 3 << "1,5" << true;
    // What a layer can compute with: positive properties, emissivities from 0 to 1.
    QTest::newRow("negative value") << "." << 4 << "-5" << false;
    QTest::newRow("conductivity of 0") << "." << 3 << "0" << false;
    QTest::newRow("unit mass of 1e9, which the run log cannot print") << "." << 2 << "1000000000" << false;
    QTest::newRow("unit mass of 22600") << "." << 2 << "22600" << true;
    QTest::newRow("emissivity above 1") << "." << 5 << "1.5" << false;
    QTest::newRow("emissivity of 0") << "." << 5 << "0" << true;
}

void MaterialsEditorTest::refusedEntriesGreyOk()
{
    QFETCH(QString, decimal);
    QFETCH(int, col);
    QFETCH(QString, text);
    QFETCH(bool, okEnabled);
    const platform::ScopedLocale locale(decimal == "," ? platform::test::kComma : platform::test::kPoint);
    Fixture f;
    f.Show();
    f.editor->Open(parameters::MaterialTableKind::Wall);

    f.Type(2, col, text);

    QCOMPARE(f.editor->Table().TextMatrix(2, col), text);
    QCOMPARE(f.editor->OkButton().isEnabled(), okEnabled);
    QCOMPARE(f.editor->Refusal().isEmpty(), okEnabled);
    QCOMPARE(f.editor->findChild<QLabel*>(QStringLiteral("lblRefusal"))->text(), f.editor->Refusal());
    QVERIFY(f.host.flags.Materials.Changed);
}

// The definition data file is written in CP1252: a name it cannot hold is refused, naming the
// characters, instead of reaching the file with "?" in their place.
void MaterialsEditorTest::aNameOutsideTheFilesCodePageNamesItsCharacters()
{
    Fixture f;
    f.Show();
    f.editor->Open(parameters::MaterialTableKind::Wall);
    f.Type(2, 1, QStringLiteral("\u03a9mega \u03a9 Brick \u20ac \u4e2d"));
    QCOMPARE(f.editor->Refusal(),
             QStringLiteral("Row 1, Material: the definition data file cannot hold \u03a9\u4e2d."));
}

// A name pasted with its line break would end the file's line inside the name.
void MaterialsEditorTest::pastedLinesNeverReachTheFile()
{
    const platform::ScopedLocale locale(platform::test::kPoint);
    const QStringList values = {QStringLiteral("1800"), QStringLiteral("0.8"), QStringLiteral("900"),
                                QStringLiteral("0.9"), QStringLiteral("0.9")};
    QVERIFY(CheckMaterials(parameters::MaterialTableKind::Wall, {{QStringLiteral("Clinker"), values}}));
    for (const char* pasted : {"Clinker\nBrick", "Clinker\rBrick", "Clin\tker"}) {
        QVERIFY2(!CheckMaterials(parameters::MaterialTableKind::Wall, {{QString::fromLatin1(pasted), values}}), pasted);
    }
}

void MaterialsEditorTest::rowCommandsRenumberTheTable()
{
    const platform::ScopedLocale locale(platform::test::kPoint);
    Fixture f;
    f.Show();
    f.editor->Open(parameters::MaterialTableKind::Wall);
    pagekit::Grid& grid = f.editor->Table();

    // Add Row: a fourth, empty material; OK greyed until it is complete.
    QVERIFY(f.editor->ShowRowPopup(2, QPoint()));
    f.editor->AddRow();
    QCOMPARE(Column(grid, 0), QStringList({"Material 1", "Material 2", "Material 3", "Material 4"}));
    QCOMPARE(Column(grid, 1).last(), QString());
    QVERIFY(!f.editor->OkButton().isEnabled());
    QVERIFY(f.host.flags.Materials.Changed);

    // Insert Row on the third material: an empty row in third place, the rest moved down.
    f.host.flags.Materials.Changed = false;
    QVERIFY(f.editor->ShowRowPopup(4, QPoint()));
    f.editor->InsertRow();
    QCOMPARE(Column(grid, 0), QStringList({"Material 1", "Material 2", "Material 3", "Material 4", "Material 5"}));
    QCOMPARE(Column(grid, 1), QStringList({"Brick", "Concrete", "", "Gypsum", ""}));
    QCOMPARE(grid.TextMatrix(5, 6), QStringLiteral("0.9"));
    QVERIFY(f.host.flags.Materials.Changed);
}

void MaterialsEditorTest::deleteAsksFirst_data()
{
    QTest::addColumn<int>("table");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("wall, No") << 0 << msg::kResultNo << QStringList{"Brick", "Concrete", "Gypsum"};
    QTest::newRow("wall, closed") << 0 << msg::kResultCancel << QStringList{"Brick", "Concrete", "Gypsum"};
    QTest::newRow("wall, Yes") << 0 << msg::kResultYes << QStringList{"Brick", "Gypsum"};
    QTest::newRow("insulation, Yes") << 1 << msg::kResultYes << QStringList{"Vermiculite"};
}

void MaterialsEditorTest::deleteAsksFirst()
{
    QFETCH(int, table);
    QFETCH(int, answer);
    QFETCH(QStringList, names);
    Fixture f;
    f.Show();
    f.editor->Open(table == 0 ? parameters::MaterialTableKind::Wall : parameters::MaterialTableKind::Steel);
    platform::ScriptedMessageBox box({answer});
    const platform::ScopedMessageBox scoped(box);

    QVERIFY(f.editor->ShowRowPopup(3, QPoint()));
    f.editor->DeleteRow();

    QCOMPARE(box.ShownBoxes().size(), 1);
    QCOMPARE(box.ShownBoxes()[0].prompt, table == 0 ? kDeleteWall : kDeleteInsulation);
    QCOMPARE(box.ShownBoxes()[0].style, 52);
    QCOMPARE(box.ShownBoxes()[0].title,
             table == 0 ? QStringLiteral("Add Wall Material") : QStringLiteral("Add Insulation Material"));
    QCOMPARE(Column(f.editor->Table(), 1), names);
    QCOMPARE(Column(f.editor->Table(), 0).last(), QStringLiteral("Material %1").arg(names.size()));
    QCOMPARE(f.host.flags.Materials.Changed, answer == msg::kResultYes);

    // The last material cannot be deleted.
    if (names.size() == 1) {
        QVERIFY(f.editor->ShowRowPopup(2, QPoint()));
        QAction* remove = f.editor->RowPopup().findChild<QAction*>(QStringLiteral("mnuDeleteRowM"));
        QVERIFY(!remove->isEnabled());
        f.editor->DeleteRow();
        QCOMPARE(box.ShownBoxes().size(), 1);
        QCOMPARE(Column(f.editor->Table(), 1), names);
    }
}

void MaterialsEditorTest::rowPopupOpensOnRowLabelsOnly()
{
    Fixture f;
    f.Show();
    f.editor->Open(parameters::MaterialTableKind::Wall);
    pagekit::Grid& grid = f.editor->Table();
    QHeaderView& labels = *grid.verticalHeader();

    // A right click on a data cell shows nothing; on a row label it commits an open edit first.
    QTest::mouseClick(grid.viewport(), Qt::RightButton, {}, grid.CellRect(3, 2).center());
    QVERIFY(!f.editor->RowPopup().isVisible());
    grid.setFocus();
    grid.SetCurrent(2, 2);
    QTest::keyClick(&grid, '7');
    QVERIFY(f.editor->Cells().Open().has_value());
    const int y = labels.sectionViewportPosition(1) + labels.sectionSize(1) / 2;
    QTest::mouseClick(labels.viewport(), Qt::RightButton, {}, QPoint(labels.width() / 2, y));
    QVERIFY(f.editor->RowPopup().isVisible());
    QCOMPARE(f.editor->PopupRow(), 3);
    QCOMPARE(grid.Row(), 3);
    QVERIFY(!f.editor->Cells().Open().has_value());
    QCOMPARE(grid.TextMatrix(2, 2), QStringLiteral("7"));
    f.editor->RowPopup().hide();

    // The heading rows have no popup.
    QVERIFY(!f.editor->ShowRowPopup(0, QPoint()));
    QVERIFY(!f.editor->ShowRowPopup(1, QPoint()));
    QStringList items;
    for (QAction* action : f.editor->RowPopup().actions())
        items << action->text();
    QCOMPARE(items, QStringList({"Add Row", "Delete Row", "Insert Row", "Sort Ascending", "Sort Descending"}));
}

void MaterialsEditorTest::sortOrdersAndRenumbers()
{
    Fixture f;
    f.Show();
    f.editor->Open(parameters::MaterialTableKind::Wall);
    pagekit::Grid& grid = f.editor->Table();
    f.Type(3, 1, QStringLiteral("adobe"));
    f.editor->ShowRowPopup(2, QPoint());
    f.editor->AddRow();
    f.Type(5, 1, QStringLiteral("10"));
    f.editor->AddRow();
    f.Type(6, 1, QStringLiteral("9"));
    f.host.flags.Materials.Changed = false;

    f.editor->SortRows(true);
    QCOMPARE(Column(grid, 1), QStringList({"9", "10", "adobe", "Brick", "Gypsum"}));
    QCOMPARE(Column(grid, 0), QStringList({"Material 1", "Material 2", "Material 3", "Material 4", "Material 5"}));
    QCOMPARE(grid.TextMatrix(6, 2), QStringLiteral("800")); // whole rows move
    QCOMPARE(grid.Col(), 1);
    QVERIFY(f.host.flags.Materials.Changed);

    f.editor->SortRows(false);
    QCOMPARE(Column(grid, 1), QStringList({"Gypsum", "Brick", "adobe", "10", "9"}));

    // Sorting a sorted table changes nothing.
    f.host.flags.Materials.Changed = false;
    f.editor->SortRows(false);
    QVERIFY(!f.host.flags.Materials.Changed);
}

void MaterialsEditorTest::nameColumnMakesRoomForTheScrollBar()
{
    Fixture f;
    f.editor->Open(parameters::MaterialTableKind::Steel);
    pagekit::Grid& grid = f.editor->Table();
    const int full = platform::Pixels(3600);
    const int scrollBar = grid.style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    for (int materials = 2; materials < 24; ++materials)
        f.editor->AddRow();
    QCOMPARE(grid.Rows(), 26);
    QCOMPARE(grid.columnWidth(0), full);
    f.editor->AddRow();
    QCOMPARE(grid.columnWidth(0), full - scrollBar);
    QCOMPARE(grid.TextMatrix(26, 0), QStringLiteral("Material 25"));
}

void MaterialsEditorTest::aTableThatCannotBeWrittenStaysInTheEditor()
{
    const platform::ScopedLocale locale(platform::test::kPoint);
    // The definition data file in a folder that does not exist: nothing can be written there.
    Fixture f{QString()};
    f.editor = std::make_unique<MaterialEditor>(f.host, f.folder.filePath(QStringLiteral("gone/Fyrel.sys")));
    f.Show();
    f.editor->Open(parameters::MaterialTableKind::Steel);
    QCOMPARE(Column(f.editor->Table(), 1), QStringList({""}));
    const QStringList typed = {"Gypsum", "1700", "0.2", "800"};
    for (int col = 1; col <= 4; ++col)
        f.Type(2, col, typed[col - 1]);
    platform::ScriptedMessageBox box({msg::kResultOk, msg::kResultOk});
    const platform::ScopedMessageBox scoped(box);
    f.host.calls.clear();

    f.editor->OkButton().click();

    QCOMPARE(box.ShownBoxes().size(), 2);
    QVERIFY(box.ShownBoxes()[1].prompt.startsWith(QStringLiteral("Error Save File 75: ")));
    QCOMPARE(box.ShownBoxes()[1].style, 16);
    QCOMPARE(box.ShownBoxes()[1].title, QStringLiteral("Fyrel V2.2"));
    // Nothing typed is lost and OK can be tried again.
    QVERIFY(f.host.calls.isEmpty());
    QVERIFY(f.host.flags.Materials.Dirty);
    QCOMPARE(Column(f.editor->Table(), 1), QStringList({"Gypsum"}));
}

void MaterialsEditorTest::enterAndEscPressOkAndCancel_data()
{
    QTest::addColumn<bool>("editing");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("returned");
    QTest::newRow("Enter on the grid") << false << int(Qt::Key_Return) << true;
    QTest::newRow("Esc on the grid") << false << int(Qt::Key_Escape) << true;
    QTest::newRow("Enter in the in-cell editor") << true << int(Qt::Key_Return) << false;
    QTest::newRow("Esc in the in-cell editor") << true << int(Qt::Key_Escape) << false;
}

void MaterialsEditorTest::enterAndEscPressOkAndCancel()
{
    QFETCH(bool, editing);
    QFETCH(int, key);
    QFETCH(bool, returned);
    Fixture f;
    f.Show();
    f.editor->Open(parameters::MaterialTableKind::Wall);
    pagekit::Grid& grid = f.editor->Table();
    grid.setFocus();
    if (editing)
        QTest::keyClick(&grid, Qt::Key_Space);
    f.host.calls.clear();

    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));

    QCOMPARE(f.host.calls.contains(QStringLiteral("hide cover")), returned);
    QVERIFY(!f.editor->Cells().Open().has_value());
}

} // namespace fyrel::pages::test

QTEST_MAIN(fyrel::pages::test::MaterialsEditorTest)
#include "materials_editor_test.moc"
