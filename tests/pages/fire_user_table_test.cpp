#include "fire_page_fixture.h"
#include "fire_page_tests.h"

#include "app/document/locale_numbers.h"
#include "app/pages/fire/calc/user_fire_file.h"
#include "app/pages/fire/calc/user_fire_table.h"
#include "app/pagekit/grid_editor/grid.h"
#include "app/pages/fire/user_fire_files.h"
#include "app/pages/fire/user_fire_grid.h"

#include <QAction>
#include <QLabel>
#include <QFile>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

#include <vector>

namespace fyrel::pages::test {
namespace {

// A user fire of 20 m2 at most, heat of combustion 17.5 MJ/kg, efficiency 0.8.
void UserFire(document::ProjectData& project, int columns, bool areaTyped)
{
    document::FirePage& fire = project.fire;
    fire.optFireCurve = 1;
    fire.optUser = columns;
    fire.chkUser = areaTyped ? 1 : 0;
    fire.txtFireArea = QStringLiteral("20");
}

// Rows of numbers (time s, RHR MW, mf kg/s, area m2) put into the document's table.
void Rows(document::ProjectData& project, const std::vector<std::array<double, 4>>& rows)
{
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (std::size_t c = 0; c < 4; ++c)
            project.fire.UserFireData[r][c] = document::StoreCell::Double(rows[r][c]);
    project.fire.UserFirePoints = static_cast<std::int16_t>(rows.size());
}

// A number as the grid shows it in the user's locale.
QString Typed(const char* number)
{
    return QString::fromLatin1(number).replace(QLatin1Char('.'), document::GetDecimalSeparator());
}

QStringList GridRow(const pagekit::Grid& grid, int row)
{
    QStringList texts;
    for (int col = 0; col < 5; ++col)
        texts << grid.TextMatrix(row, col);
    return texts;
}

QByteArray Lines(std::initializer_list<const char*> lines)
{
    QByteArray text;
    for (const char* line : lines)
        text += QByteArray(line) + "\r\n";
    return text;
}

} // namespace

class FireUserTableTest : public QObject {
    Q_OBJECT

private slots:
    void typingDerivesTheOtherColumns();
    void derivedCellsAreJudgedAsTheRunTakesThem_data();
    void derivedCellsAreJudgedAsTheRunTakesThem();
    void aRowEmptiedBelowTheLastPointLetsThePageClose();
    void theReasonNamesACellTheUserTypes();
    void tableBeyondTheModelsPointsIsRefused();
    void rowCommandsMoveTheRows();
    void fileSavedIsLoadedBack();
    void fileFailuresAreReported();
};

void FireUserTableTest::typingDerivesTheOtherColumns()
{
    struct Row {
        const char* name;
        int columns; // optUser
        int typed;   // the column typed besides the time
        double derived1;
        double derived2;
        int greyed; // the derived column, 0 for none
    };
    // 2 MW: mf = 2 / 17.5 / 0.8 = 0.142857... kg/s; 2 kg/s: RHR = 2 x 17.5 x 0.8 = 28 MW; the area
    // is 20 m2 at the largest value and in proportion below it.
    const Row rows[] = {
        {"Only RHR", 1, 2, 2 / 17.5 / 0.8, 4 / 17.5 / 0.8, 3},
        {"Only mf", 2, 3, 28, 56, 2},
        {"RHR and mf", 0, 3, 0, 0, 0},
    };
    for (const Row& row : rows) {
        FirePageFixture f;
        UserFire(f.host.project, row.columns, false);
        f.LoadDocument();
        f.page->Open();
        pagekit::Grid& table = f.GridNamed(QStringLiteral("msgUserFire"));
        QVERIFY(f.TypeIntoCell(table, 2, 1, QStringLiteral("0")));
        QVERIFY(f.TypeIntoCell(table, 2, row.typed, QStringLiteral("2")));
        QVERIFY(f.TypeIntoCell(table, 3, 1, QStringLiteral("60")));
        QVERIFY(f.TypeIntoCell(table, 3, row.typed, QStringLiteral("4")));
        if (row.greyed == 0) {
            // Both rates are typed: the page takes no point without its rate of heat release.
            QVERIFY(f.TypeIntoCell(table, 2, 2, QStringLiteral("2")));
            QVERIFY(f.TypeIntoCell(table, 3, 2, QStringLiteral("4")));
        }
        QVERIFY2(f.page->UserFire().Points() == 2, row.name);
        if (row.greyed != 0) {
            // Shown with every digit the run takes.
            QVERIFY2(table.TextMatrix(2, row.greyed) == document::FormatGeneral(row.derived1), row.name);
            QVERIFY2(table.TextMatrix(3, row.greyed) == document::FormatGeneral(row.derived2), row.name);
            QVERIFY2(table.IsCellGreyed(2, row.greyed) && !table.IsCellGreyed(2, row.typed), row.name);
        }
        QVERIFY2(table.TextMatrix(2, 4) == QStringLiteral("10") && table.TextMatrix(3, 4) == QStringLiteral("20"),
                 row.name);
        QVERIFY2(table.IsCellGreyed(2, 4), row.name);
        QVERIFY2(f.host.flags.Fire.Changed, row.name);
        // The derived cells are the table's, which OK commits.
        f.page->cmdFire->click();
        QVERIFY2(f.host.project.fire.UserFirePoints == 2, row.name);
        QVERIFY2(f.host.project.fire.UserFireData[1][3].DisplayText() == QStringLiteral("20"), row.name);
        // The document, and so the run, keeps every digit the grid shows.
        if (row.greyed == 3)
            QCOMPARE(f.host.project.fire.UserFireData[0][2].FileText(), document::FormatGeneralFile(2 / 17.5 / 0.8));
    }
}

// Each edit changes the derived cells of a user fire in "Only RHR": the page judges them as
// recomputed, at once, with a reason that names what the user typed; OK never lets them through to
// be refused by the run.
void FireUserTableTest::derivedCellsAreJudgedAsTheRunTakesThem_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("refusal");
    const QString mf = QStringLiteral("user fire table, point 2, mf: %1 is out of range: it must be from 0 to 1000; "
                                      "raise the heat of combustion or the efficiency, or lower the RHR.");
    QTest::newRow("heat of combustion 0.01") << "txtParameters(9)"
                                             << "0.01" << mf.arg(QStringLiteral("1875"));
    QTest::newRow("efficiency 0.0005") << "txtParameters(10)"
                                       << "0.0005" << mf.arg(QStringLiteral("1714.28571428571"));
    QTest::newRow("Max Fire Area 100000") << "txtFireArea"
                                          << "100000"
                                          << "Max Fire Area: 100000 is out of range: it must be greater than 0 and at "
                                             "most 99999 m\u00b2.";
    QTest::newRow("Max Fire Area at the largest fire area") << "txtFireArea"
                                                            << "99999"
                                                            << "";
}

void FireUserTableTest::derivedCellsAreJudgedAsTheRunTakesThem()
{
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(QString, refusal);
    FirePageFixture f;
    UserFire(f.host.project, 1, false);
    // A floor of 100000 m2, which the maximum fire area may not pass.
    f.host.project.compartment.optCompartment = 1;
    f.host.project.compartment.txtAnyCompartment[document::CompartmentPage::kAnyFloorArea] = QStringLiteral("100000");
    Rows(f.host.project, {{0, 0, 0, 0}, {600, 15, 1.071, 20}, {1200, 5, 0.357, 6.667}});
    f.LoadDocument();
    f.page->Open();
    QVERIFY(f.page->cmdFire->isEnabled());
    f.Box(box).setText(typed);
    QCOMPARE(f.page->Refusal(), refusal);
    QCOMPARE(f.page->cmdFire->isEnabled(), refusal.isEmpty());
}

// A character typed below the last point and erased again leaves no point behind.
void FireUserTableTest::aRowEmptiedBelowTheLastPointLetsThePageClose()
{
    FirePageFixture f;
    UserFire(f.host.project, 1, false);
    Rows(f.host.project, {{0, 0, 0, 0}, {600, 2, 0.143, 20}});
    f.LoadDocument();
    f.page->Open();
    pagekit::Grid& table = f.GridNamed(QStringLiteral("msgUserFire"));
    QLineEdit* editor = f.OpenTextEditor(table, 13, 1);
    QVERIFY(editor != nullptr);
    QTest::keyClicks(editor, QStringLiteral("7"));
    QCOMPARE(f.page->UserFire().Points(), 12);
    QVERIFY(!f.page->cmdFire->isEnabled());
    QTest::keyClick(editor, Qt::Key_Backspace);
    QCOMPARE(f.page->UserFire().Points(), 2);
    QVERIFY(f.page->cmdFire->isEnabled());
    f.page->CommitGridEdits();
    QCOMPARE(f.page->Refusal(), QString());
    f.page->cmdFire->click();
    QCOMPARE(f.host.project.fire.UserFirePoints, std::int16_t{2});

    // A point's time and rate emptied with Delete: the point goes.
    QVERIFY(f.TypeIntoCell(table, 4, 1, QStringLiteral("900")));
    QVERIFY(f.TypeIntoCell(table, 4, 2, QStringLiteral("1")));
    QCOMPARE(f.page->UserFire().Points(), 3);
    for (int col : {1, 2}) {
        table.SetCurrent(4, col);
        QTest::keyClick(&table, Qt::Key_Delete);
    }
    QCOMPARE(f.page->UserFire().Points(), 2);
    QVERIFY(f.page->cmdFire->isEnabled());
}

// In "Only mf" a point with a time but no mf is named by its mf, the column the user types.
void FireUserTableTest::theReasonNamesACellTheUserTypes()
{
    FirePageFixture f;
    UserFire(f.host.project, 2, false);
    Rows(f.host.project, {{0, 0, 0, 0}, {600, 28, 2, 20}});
    f.LoadDocument();
    f.page->Open();
    pagekit::Grid& table = f.GridNamed(QStringLiteral("msgUserFire"));
    QVERIFY(f.TypeIntoCell(table, 4, 1, QStringLiteral("900")));
    QCOMPARE(f.page->Refusal(), QStringLiteral("user fire table, point 3, mf: the value is empty."));
    // Shown alone, as a sentence.
    QCOMPARE(f.page->findChild<QLabel*>(QStringLiteral("lblRefusal"))->text(),
             QStringLiteral("User fire table, point 3, mf: the value is empty."));
}

void FireUserTableTest::tableBeyondTheModelsPointsIsRefused()
{
    FirePageFixture f;
    UserFire(f.host.project, 1, false);
    std::vector<std::array<double, 4>> rows;
    for (int i = 0; i < fire::kUserFireMaxPoints; ++i)
        rows.push_back({60.0 * i, 1, 0.071, 20});
    Rows(f.host.project, rows);
    f.LoadDocument();
    f.page->Open();
    pagekit::Grid& table = f.GridNamed(QStringLiteral("msgUserFire"));

    // Point 5001: its first character is refused and the cell keeps what it held.
    f.Control<QScrollBar>(QStringLiteral("fsbUserFire")).setValue(fire::kUserFireMaxPoints);
    QCOMPARE(table.TextMatrix(2, 0), QStringLiteral("5001"));
    QLineEdit* editor = f.OpenTextEditor(table, 2, 1);
    QVERIFY(editor != nullptr);
    QTest::keyClicks(editor, QStringLiteral("7"));
    QCOMPARE(f.messages.ShownBoxes().size(), 1);
    QCOMPARE(f.messages.ShownBoxes()[0].prompt, QString::fromLatin1(fire::kUserFireTooLongMessage));
    QCOMPARE(f.messages.ShownBoxes()[0].style, platform::msg::kExclamation);
    f.page->CommitGridEdits();
    QCOMPARE(table.TextMatrix(2, 1), QString());
    QCOMPARE(f.page->UserFire().Points(), fire::kUserFireMaxPoints);

    // Inserting a row would push point 5000 out: refused, nothing moves.
    f.Control<QScrollBar>(QStringLiteral("fsbUserFire")).setValue(0);
    f.page->UserFire().SetPopupRunner([&f](QMenu&, const QPoint&) { f.page->UserFire().mnuInsert->trigger(); });
    f.page->UserFire().RowPopup(2, {});
    QCOMPARE(f.messages.ShownBoxes().size(), 2);
    QCOMPARE(table.TextMatrix(2, 1), QStringLiteral("0"));
    QCOMPARE(f.page->UserFire().Points(), fire::kUserFireMaxPoints);
}

void FireUserTableTest::rowCommandsMoveTheRows()
{
    FirePageFixture f;
    UserFire(f.host.project, 1, true);
    Rows(f.host.project, {{0, 0, 0, 1}, {60, 2.8, 0.2, 5}, {120, 5.6, 0.4, 9}});
    f.LoadDocument();
    f.page->Open();
    pagekit::Grid& table = f.GridNamed(QStringLiteral("msgUserFire"));
    QAction* command = nullptr;
    f.page->UserFire().SetPopupRunner([&command](QMenu&, const QPoint&) { command->trigger(); });

    command = f.page->UserFire().mnuInsert;
    f.page->UserFire().RowPopup(3, {}); // before point 2
    QCOMPARE(GridRow(table, 3), QStringList({"2", "", "", "", ""}));
    QCOMPARE(GridRow(table, 4), QStringList({"3", "60", Typed("2.8"), Typed("0.2"), "5"}));
    QCOMPARE(f.page->UserFire().Points(), 4);
    QVERIFY(f.host.flags.Fire.Changed);

    command = f.page->UserFire().mnuDelete;
    f.page->UserFire().RowPopup(2, {}); // point 1
    QCOMPARE(GridRow(table, 2), QStringList({"1", "", "", "", ""}));
    QCOMPARE(GridRow(table, 4), QStringList({"3", "120", Typed("5.6"), Typed("0.4"), "9"}));
    QCOMPARE(GridRow(table, 5), QStringList({"4", "", "", "", ""}));
    QCOMPARE(f.page->UserFire().Points(), 3);

    // Delete empties the current cell only; a derived cell is greyed and stays.
    table.setFocus();
    table.SetCurrent(4, 3);
    QTest::keyClick(&table, Qt::Key_Delete);
    QCOMPARE(table.TextMatrix(4, 3), Typed("0.4"));
    table.SetCurrent(4, 4);
    QTest::keyClick(&table, Qt::Key_Delete);
    QCOMPARE(table.TextMatrix(4, 4), QString());
}

void FireUserTableTest::fileSavedIsLoadedBack()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("fire.udf"));
    FirePageFixture f;
    UserFire(f.host.project, 1, false);
    Rows(f.host.project, {{0, 0, 0, 0}, {60, 2.8, 0.2, 10}, {120, 5.6, 0.4, 20}});
    f.LoadDocument();
    f.page->Open();
    QList<UdfFileRequest> asked;
    QString answer = path;
    f.page->Files().SetFileChooser([&](QWidget*, const UdfFileRequest& request) {
        asked << request;
        return answer;
    });
    f.page->Files().cmdSave->click();
    QCOMPARE(asked.size(), 1);
    QVERIFY(asked[0].save);
    QCOMPARE(asked[0].selectedFilter, QStringLiteral("User Defined Fire (*.udf)"));
    QFile saved(path);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    // Regenerate by hand from the format: caption, area line, two headings, 10-character fields.
    QCOMPARE(saved.readAll(),
             Lines({"Only RHR", "Fire Area: Unchecked", "      Time       RHR        mf      Area",
                    "     [sec]      [MW]    [kg/s]      [m\xb2]", "         0         0         0         0",
                    "        60       2.8       0.2        10", "       120       5.6       0.4        20"}));

    // Into a fresh page of the other column modes: the file's modes and numbers come back.
    FirePageFixture g;
    UserFire(g.host.project, 0, true);
    g.LoadDocument();
    g.page->Open();
    g.page->Files().SetFileChooser([&](QWidget*, const UdfFileRequest&) { return path; });
    g.page->Files().cmdLoad->click();
    QVERIFY(g.messages.ShownBoxes().isEmpty());
    QVERIFY(g.Control<QRadioButton>(QStringLiteral("optUser(1)")).isChecked());
    QVERIFY(!g.page->UserFire().Modes().areaInput);
    QCOMPARE(g.page->UserFire().Points(), 3);
    pagekit::Grid& table = g.GridNamed(QStringLiteral("msgUserFire"));
    QCOMPARE(GridRow(table, 3), QStringList({"2", "60", Typed("2.8"), Typed("0.2"), "10"}));
    QVERIFY(g.host.flags.Fire.Changed);
    // The committed table changes only with OK.
    QCOMPARE(g.host.project.fire.UserFirePoints, std::int16_t{0});

    // A cancelled dialog does nothing.
    answer.clear();
    f.page->Files().cmdLoad->click();
    QCOMPARE(f.page->UserFire().Points(), 3);
}

void FireUserTableTest::fileFailuresAreReported()
{
    QTemporaryDir folder;
    FirePageFixture f;
    UserFire(f.host.project, 1, false);
    Rows(f.host.project, {{0, 0, 0, 0}, {60, 2, 0.143, 10}});
    f.LoadDocument();
    f.page->Open();
    QString answer = folder.filePath(QStringLiteral("missing/fire.udf"));
    f.page->Files().SetFileChooser([&answer](QWidget*, const UdfFileRequest&) { return answer; });

    f.page->Files().cmdSave->click();
    QCOMPARE(f.messages.ShownBoxes().size(), 1);
    QVERIFY2(f.messages.ShownBoxes()[0].prompt.startsWith(QStringLiteral("Error Save File ")),
             qPrintable(f.messages.ShownBoxes()[0].prompt));
    QCOMPARE(f.messages.ShownBoxes()[0].style, platform::msg::kCritical);

    // A file that cannot be read leaves the table as it was.
    f.page->Files().cmdLoad->click();
    QCOMPARE(f.messages.ShownBoxes().size(), 2);
    QVERIFY(f.messages.ShownBoxes()[1].prompt.startsWith(QStringLiteral("Error File Open ")));
    QCOMPARE(f.page->UserFire().Points(), 2);

    // A file of another origin is announced and read as columns under the current modes.
    answer = folder.filePath(QStringLiteral("columns.txt"));
    QFile columns(answer);
    QVERIFY(columns.open(QIODevice::WriteOnly));
    columns.write("time rhr\r\n0 0\r\n60 1.5\r\n120 3\r\n");
    columns.close();
    f.page->Files().cmdLoad->click();
    QCOMPARE(f.messages.ShownBoxes().size(), 3);
    QCOMPARE(f.messages.ShownBoxes()[2].prompt, QString::fromLatin1(fire::kUserFireForeignMessage));
    QCOMPARE(f.messages.ShownBoxes()[2].style, platform::msg::kInformation);
    QCOMPARE(f.messages.ShownBoxes()[2].title, QStringLiteral("Fyrel Warning"));
    pagekit::Grid& table = f.GridNamed(QStringLiteral("msgUserFire"));
    QCOMPARE(f.page->UserFire().Points(), 3);
    QCOMPARE(GridRow(table, 3), QStringList({"2", "60", "1.5", document::FormatGeneral(1.5 / 17.5 / 0.8), "10"}));
}

int RunFireUserTableTests(int argc, char** argv)
{
    FireUserTableTest test;
    return QTest::qExec(&test, argc, argv);
}

} // namespace fyrel::pages::test

#include "fire_user_table_test.moc"
