#include "fire_page_fixture.h"
#include "fire_page_tests.h"

#include "app/pages/fire/calc/design_fire_curve.h"
#include "app/pagekit/grid_editor/grid.h"
#include "app/pages/fire/design_fire_load_frames.h"
#include "app/pages/fire/fire_widgets.h"
#include "app/pages/fire/occupancy_grids.h"
#include "app/run/calc/design_fire_input.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <array>
#include <vector>

namespace fyrel::pages::test {
namespace {

// A design fire of the occupancy "User Defined" whose values the document holds.
void UserDefinedFire(document::ProjectData& project, const std::array<const char*, 4>& values, const char* riskArea,
                     std::vector<int> ticked)
{
    document::FirePage& fire = project.fire;
    fire.optFireCurve = 0;
    fire.msgFireCurve1[0] = kUserDefined;
    for (std::size_t col = 1; col <= 4; ++col)
        fire.msgFireCurve1[col] = QString::fromLatin1(values[col - 1]);
    fire.txtFireArea = QStringLiteral("100");
    fire.txtFRArea = QString::fromLatin1(riskArea);
    fire.chkActive = {};
    for (int box : ticked)
        fire.chkActive[static_cast<std::size_t>(box - 1)] = 1;
}

QString Label(const FirePageFixture& f, int index)
{
    return f.Control<QLabel>(QStringLiteral("lblActive(%1)").arg(index)).text();
}

// The row of the "Active Fire Fighting Measures" frame that a control stands on; -1 for none.
int FrameRow(const FirePageFixture& f, const QString& name)
{
    auto* grid = qobject_cast<QGridLayout*>(f.Control<QGroupBox>(QStringLiteral("fraFire(1)")).layout());
    const int index = grid != nullptr ? grid->indexOf(&f.Control<QWidget>(name)) : -1;
    int row = -1;
    int col = 0;
    int rowSpan = 0;
    int colSpan = 0;
    if (index >= 0)
        grid->getItemPosition(index, &row, &col, &rowSpan, &colSpan);
    return row;
}

} // namespace

class FireDesignTest : public QObject {
    Q_OBJECT

private slots:
    void occupancyFillsTheRowFromTheDefinitions();
    void descriptionsPickTheValues();
    void measuresGiveTheirFactors();
    void measuresDependOnEachOther();
    void designFireLoadDensityIsShown();
    void okLeavesTheDocumentTheKeyValuesOfTheCurve();
};

void FireDesignTest::occupancyFillsTheRowFromTheDefinitions()
{
    struct Row {
        const char* occupancy;
        QStringList cells; // (2,1) to (2,4)
        bool ok;
        const char* deltaQ2;
        Qt::Key leave; // Esc keeps a choice from the list as Enter does
    };
    const Row rows[] = {
        {"Office", {"Medium", "250", "511", "1"}, true, "1", Qt::Key_Return},
        {"Library", {"Fast", "500", "1824", "1.20"}, true, "1.2", Qt::Key_Escape},
        {"Archive", {"Slow", "", "2000", "1"}, false, "1", Qt::Key_Return}, // no RHRf in the definitions
    };
    for (const Row& row : rows) {
        FirePageFixture f;
        f.host.project.fire.txtFireArea = QStringLiteral("100");
        f.LoadDocument();
        f.page->Open();
        // Whatever was ticked before, the occupancy's choice ticks exactly 8, 10 and 11.
        f.Control<QCheckBox>(QStringLiteral("chkActive(1)")).click();
        f.Control<QCheckBox>(QStringLiteral("chkActive(4)")).click();
        pagekit::Grid& grid = f.GridNamed(QStringLiteral("msgFireCurve1"));
        QVERIFY(f.ChooseInCell(grid, 2, 0, QString::fromLatin1(row.occupancy), row.leave));

        const QString name = QString::fromLatin1(row.occupancy);
        QVERIFY2(grid.TextMatrix(2, 0) == name, row.occupancy);
        for (int col = 1; col <= 4; ++col) {
            QVERIFY2(grid.TextMatrix(2, col) == row.cells[col - 1], row.occupancy);
            QVERIFY2(grid.IsCellGreyed(2, col), row.occupancy);
        }
        QVERIFY2(f.page->cmdFire->isEnabled() == row.ok, row.occupancy);
        QVERIFY2(f.GridNamed(QStringLiteral("msgFireCurve2")).isHidden(), row.occupancy);
        for (int box = 1; box <= 11; ++box) {
            const bool ticked = box == 8 || box == 10 || box == 11;
            QVERIFY2(f.Control<QCheckBox>(QStringLiteral("chkActive(%1)").arg(box)).isChecked() == ticked,
                     row.occupancy);
        }
        QVERIFY2(f.page->Measures().lblGamma2->text() == QLatin1String(row.deltaQ2), row.occupancy);
        QVERIFY2(f.page->Measures().txtFRArea->text() == QStringLiteral("100"), row.occupancy);
        for (const auto& [box, text] : {std::pair{9, "17.5"}, std::pair{10, "0.8"}, std::pair{13, "1.27"}}) {
            QLineEdit& field = f.Box(QStringLiteral("txtParameters(%1)").arg(box));
            QVERIFY2(field.text() == QLatin1String(text) && IsGreyed(field) && field.isReadOnly(), row.occupancy);
        }
        QVERIFY2(f.page->cboCombustion->currentIndex() == 2 && IsLocked(*f.page->cboCombustion), row.occupancy);
        QVERIFY2(f.host.flags.Fire.Changed, row.occupancy);
    }

    // "User Defined" frees the four values and the combustion fields, keeps their texts, dq2 and
    // the combustion model, and shows the descriptions, emptied.
    FirePageFixture f;
    f.host.project.fire.txtFireArea = QStringLiteral("100");
    f.host.project.fire.msgFireCurve2 = {QStringLiteral("Description"), QStringLiteral("Fast")};
    f.LoadDocument();
    f.page->Open();
    pagekit::Grid& grid = f.GridNamed(QStringLiteral("msgFireCurve1"));
    QVERIFY(f.ChooseInCell(grid, 2, 0, QStringLiteral("Office")));
    QVERIFY(f.ChooseInCell(grid, 2, 0, kUserDefined));
    pagekit::Grid& descriptions = f.GridNamed(QStringLiteral("msgFireCurve2"));
    QVERIFY(!descriptions.isHidden());
    QCOMPARE(descriptions.TextMatrix(0, 1), QString());
    for (int col = 1; col <= 4; ++col) {
        QCOMPARE(grid.TextMatrix(2, col), QString());
        QVERIFY(!grid.IsCellGreyed(2, col));
    }
    QCOMPARE(f.page->Measures().lblGamma2->text(), QStringLiteral("1"));
    QLineEdit& heat = f.Box(QStringLiteral("txtParameters(9)"));
    QVERIFY(!IsGreyed(heat) && !heat.isReadOnly());
    QCOMPARE(heat.text(), QStringLiteral("17.5"));
    QCOMPARE(f.page->cboCombustion->currentIndex(), 2);
    QVERIFY(!f.page->cmdFire->isEnabled());
}

void FireDesignTest::descriptionsPickTheValues()
{
    FirePageFixture f;
    UserDefinedFire(f.host.project, {"", "", "", ""}, "250", {8, 10, 11});
    f.LoadDocument();
    f.page->Open();
    pagekit::Grid& values = f.GridNamed(QStringLiteral("msgFireCurve1"));
    pagekit::Grid& descriptions = f.GridNamed(QStringLiteral("msgFireCurve2"));
    struct Pick {
        int col;
        const char* description;
        const char* value;
    };
    const Pick picks[] = {
        {1, "Medium", "300"}, {2, "Building use is retail", "500"}, {3, "Library", "1824"}, {4, "High", "1.2"}};
    for (const Pick& pick : picks) {
        QVERIFY(f.ChooseInCell(descriptions, 0, pick.col, QString::fromLatin1(pick.description)));
        QVERIFY2(values.TextMatrix(2, pick.col) == QLatin1String(pick.value), pick.description);
        QVERIFY2(descriptions.TextMatrix(0, pick.col) == QLatin1String(pick.description), pick.description);
    }
    QCOMPARE(f.page->Measures().lblGamma2->text(), QStringLiteral("1.2"));
    QVERIFY(f.page->cmdFire->isEnabled());

    // A fire load left as the text behind its description keeps the description; another text of
    // the same number does not.
    QLineEdit* editor = f.OpenTextEditor(values, 2, 3);
    QVERIFY(editor != nullptr);
    QTest::keyClick(editor, Qt::Key_Return);
    QCOMPARE(descriptions.TextMatrix(0, 3), QStringLiteral("Library"));
    QVERIFY(f.TypeIntoCell(values, 2, 3, QStringLiteral("1824.0")));
    QCOMPARE(descriptions.TextMatrix(0, 3), QString());
    // The growth rate typed over keeps its description.
    QVERIFY(f.TypeIntoCell(values, 2, 1, QStringLiteral("200")));
    QCOMPARE(descriptions.TextMatrix(0, 1), QStringLiteral("Medium"));
}

void FireDesignTest::measuresGiveTheirFactors()
{
    struct Row {
        const char* name;
        std::vector<int> boxes;
        int water; // 0 none, 1 or 2 supplies
        int label;
        const char* factor;
        const char* subscript; // of a shared label's symbol, or nullptr
        const char* deltaN;    // nullptr: not compared
    };
    // The partial factors of the fixture's "Delta" section (EN 1991-1-2 Table E.2).
    const Row rows[] = {
        {"nothing ticked", {}, 0, 8, "1.5", nullptr, "3.375"},
        {"sprinklers with one water supply", {1, 2}, 1, 2, "0.87", nullptr, "1.7911"},
        {"sprinklers with two water supplies", {1, 2}, 2, 2, "0.7", nullptr, nullptr},
        {"water supplies without their box", {1}, 1, 2, "1", nullptr, nullptr},
        {"water box without a chosen supply", {1, 2}, 0, 2, "0.7", nullptr, nullptr},
        {"detection by heat", {3}, 0, 3, "0.87", "n,3", nullptr},
        {"detection by heat and smoke", {3, 4}, 0, 3, "0.73", "n,4", nullptr},
        {"off-site brigade", {7}, 0, 5, "0.78", "n,7", nullptr},
        {"both brigades", {6, 7}, 0, 5, "0.61", "n,6", nullptr},
        {"safe access with staircases under overpressure", {8, 9}, 0, 8, "0.9", nullptr, nullptr},
        {"smoke exhaust system", {11}, 0, 10, "1", nullptr, nullptr},
    };
    for (const Row& row : rows) {
        FirePageFixture f;
        f.page->Open();
        for (int box : row.boxes)
            f.Control<QCheckBox>(QStringLiteral("chkActive(%1)").arg(box)).click();
        if (row.water != 0)
            f.Control<QRadioButton>(QStringLiteral("optWater(%1)").arg(row.water)).click();
        QVERIFY2(Label(f, row.label) == QLatin1String(row.factor), row.name);
        // The shared label's symbol names the factor that applies in its subscript.
        if (row.subscript != nullptr) {
            const int symbol = row.label == 3 ? 35 : 39;
            QVERIFY2(Label(f, symbol) == QStringLiteral("\u03b4<sub>%1</sub> =").arg(QLatin1String(row.subscript)),
                     row.name);
            // It stands, with its factor, on the row of the box whose factor it is ("n,7": box 7).
            const QString box = QStringLiteral("chkActive(%1)").arg(QLatin1String(row.subscript).mid(2));
            const int boxRow = FrameRow(f, box);
            QVERIFY2(boxRow >= 0 && FrameRow(f, QStringLiteral("lblActive(%1)").arg(symbol)) == boxRow, row.name);
            QVERIFY2(FrameRow(f, QStringLiteral("lblActive(%1)").arg(row.label)) == boxRow, row.name);
        }
        if (row.deltaN != nullptr)
            QVERIFY2(Label(f, 0) == QLatin1String(row.deltaN), row.name);
        QVERIFY2(f.host.flags.Fire.Changed || row.boxes.empty(), row.name);
    }
}

void FireDesignTest::measuresDependOnEachOther()
{
    FirePageFixture f;
    f.page->Open();
    auto box = [&f](int i) -> QCheckBox& { return f.Control<QCheckBox>(QStringLiteral("chkActive(%1)").arg(i)); };
    auto& water = f.Control<QRadioButton>(QStringLiteral("optWater(1)"));
    // A new analysis: the water box, its supplies and the staircases are greyed.
    QVERIFY(!box(2).isEnabled() && !water.isEnabled() && !box(9).isEnabled());

    box(1).click();
    QVERIFY(box(2).isEnabled() && water.isEnabled());
    box(2).click();
    water.click();
    QCOMPARE(Label(f, 2), QStringLiteral("0.87"));
    box(1).click();
    QVERIFY(!box(2).isEnabled() && box(2).isChecked() && !water.isEnabled());
    QCOMPARE(Label(f, 2), QStringLiteral("1"));

    box(8).click();
    box(9).click();
    QCOMPARE(Label(f, 8), QStringLiteral("0.9"));
    box(8).click();
    QVERIFY(!box(9).isEnabled() && !box(9).isChecked());
    QCOMPARE(Label(f, 8), QStringLiteral("1.5"));
}

void FireDesignTest::designFireLoadDensityIsShown()
{
    // q_f,k 400 MJ/m2, dq1 1.51 (250 m2), dq2 1, dn 0.61 (sprinklers only, safe access routes, fire
    // fighting devices and a smoke exhaust system), m 0.8: q_f,d = 294.752, shown 294.8.
    struct Row {
        const char* separator;
        const char* riskArea;
        const char* qfd;
        const char* deltaQ1;
    };
    const Row rows[] = {{".", "250", "294.8", "1.51"}, {",", "250", "294,8", "1,51"}};
    for (const Row& row : rows) {
        FirePageFixture f(QString::fromLatin1(row.separator));
        UserDefinedFire(f.host.project, {"150", "250", "400", "1"}, row.riskArea, {1, 8, 10, 11});
        f.LoadDocument();
        QVERIFY2(f.page->Measures().lblqfd->text() == QLatin1String(row.qfd), row.separator);
        QVERIFY2(f.page->Measures().lblGamma1->text() == QLatin1String(row.deltaQ1), row.separator);
        QVERIFY2(Label(f, 0) == Shown("0.61"), row.separator);
    }

    FirePageFixture f;
    UserDefinedFire(f.host.project, {"150", "250", "400", "1"}, "250", {1, 8, 10, 11});
    f.LoadDocument();
    f.page->Open();
    // A fire load being typed counts at once: 200 x 1.51 x 0.61 x 0.8 = 147.4.
    pagekit::Grid& values = f.GridNamed(QStringLiteral("msgFireCurve1"));
    QLineEdit* editor = f.OpenTextEditor(values, 2, 3);
    QVERIFY(editor != nullptr);
    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("200"));
    QCOMPARE(f.page->Measures().lblqfd->text(), QStringLiteral("147.4"));
    QTest::keyClick(editor, Qt::Key_Escape);

    // dq1 follows the fire risk area; a text that is no area, or 0, leaves it as it was.
    struct Area {
        const char* text;
        const char* deltaQ1;
    };
    for (const Area& area :
         {Area{"1", "1.1"}, Area{"0", "1.1"}, Area{"abc", "1.1"}, Area{"2500", "1.9"}, Area{"10000", "2.13"}}) {
        f.page->Measures().txtFRArea->setText(QString::fromLatin1(area.text));
        QVERIFY2(f.page->Measures().lblGamma1->text() == QLatin1String(area.deltaQ1), area.text);
    }
}

void FireDesignTest::okLeavesTheDocumentTheKeyValuesOfTheCurve()
{
    // t_alpha 300 s, A 100 m2, RHRf 250 kW/m2, q_f,d = 500 x 1.25 (55 m2) x 1 x 1 x 0.8 = 500 MJ/m2:
    // Qmax 25 MW, t1 1500 s, D2 900 s, D3 1200 s, peak pyrolysis 25 / 0.8 / 17.5 kg/s.
    FirePageFixture f;
    UserDefinedFire(f.host.project, {"300", "250", "500", "1"}, "55", {8, 10, 11});
    f.LoadDocument();
    f.page->Open();
    QVERIFY(f.page->cmdFire->isEnabled());
    std::array<std::string, 4> keys;
    f.page->SetChartLoad([&] {
        // The chart of the OK reads the document, which must hold the page by then.
        keys =
            fire::ComputeDesignFireKeys(run::DesignFireInputOf(f.host.project, f.definitions.DeltaFactors)).KeyTexts();
    });
    f.page->cmdFire->click();
    QCOMPARE(keys, (std::array<std::string, 4>{"1500", "2400", "3600", "1.785714"}));
}

int RunFireDesignTests(int argc, char** argv)
{
    FireDesignTest test;
    return QTest::qExec(&test, argc, argv);
}

} // namespace fyrel::pages::test

#include "fire_design_test.moc"
