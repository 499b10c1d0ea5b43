/*
 * Drives the fire page through its controls and checks what it accepts, commits and restores.
 * Small builders put a listed occupancy, a user-defined one or a user fire into the fixture's
 * document, which the tests vary, load into the page and open. The expected results are the
 * enabled state of the OK and save buttons, the flags and calls recorded by the host, and the
 * document itself. Edits typed into the open page reach the document through OK, while Cancel
 * drops them. The last test sends project files through the reader, with an adapter that hands the
 * reader's requests to the page.
 */
#include "fire_page_fixture.h"
#include "fire_page_tests.h"

#include "app/document/locale_numbers.h"
#include "app/document/new_analysis.h"
#include "app/document/project_reader.h"
#include "app/pagekit/grid_editor/grid.h"
#include "app/pages/fire/calc/user_fire_derivation.h"
#include "app/pages/fire/design_fire_load_frames.h"
#include "app/pages/fire/fire_reader_hooks.h"
#include "app/pages/fire/user_fire_files.h"
#include "app/pages/fire/user_fire_grid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <functional>

namespace fyrel::pages::test {
namespace {

using Edit = std::function<void(document::ProjectData&)>;

// A design fire of an occupancy of the list that the check accepts.
void ValidDesignFire(document::ProjectData& project)
{
    document::FirePage& fire = project.fire;
    fire.optFireCurve = 0;
    // The cells are occupancy, growth rate, RHRf, fire load and delta q2. For a listed occupancy
    // the growth rate is a word and its case counts: "Medium" passes, while the tests below expect
    // "medium" and "Quick" to be refused.
    fire.msgFireCurve1 = {QStringLiteral("Office"), QStringLiteral("Medium"), QStringLiteral("250"),
                          QStringLiteral("511"), QStringLiteral("1")};
    fire.txtFireArea = QStringLiteral("100");
    fire.txtFRArea = QStringLiteral("100");
}

// Replaces the words of the listed row by numbers, the growth rate included. The fire risk area of
// 250 differs from the fire area of 100, so a test can tell whether the risk area kept its own
// value or followed the other.
void UserDefinedOccupancy(document::ProjectData& project)
{
    ValidDesignFire(project);
    project.fire.msgFireCurve1 = {kUserDefined, QStringLiteral("150"), QStringLiteral("250"), QStringLiteral("400"),
                                  QStringLiteral("1")};
    project.fire.txtFRArea = QStringLiteral("250");
}

// A user fire of no points: nothing the run could burn.
void EmptyUserFire(document::ProjectData& project)
{
    project.fire.optFireCurve = 1;
    project.fire.txtFireArea = QStringLiteral("20");
}

// A user fire of two points, 1 MW and 0.07 kg/s over 20 m² at 60 s.
void UserFire(document::ProjectData& project)
{
    EmptyUserFire(project);
    // The order is that of the table's columns: time, RHR, mf, area. The rows of the stored data
    // count from 0, so this is row 1, after a first point of zeros at time 0.
    const double second[] = {60, 1, 0.07, 20};
    for (std::size_t c = 0; c < 4; ++c) {
        project.fire.UserFireData[0][c] = document::StoreCell::Double(0);
        project.fire.UserFireData[1][c] = document::StoreCell::Double(second[c]);
    }
    // The number of points is stored apart from the cells and has to agree with the two rows
    // filled above.
    project.fire.UserFirePoints = 2;
}

// The reader's questions answered by the page, as the main window answers them.
class PagesOfTest final : public document::ProjectPages {
public:
    explicit PagesOfTest(FirePage& page) : page_(page), hooks_(page) {}
    void ShowUserFireRows(document::ProjectData& project) override { hooks_.ShowUserFireRows(project); }
    bool CheckFire(const document::ProjectData& project) const override
    {
        // The check judges what the page holds, so the project is loaded first. The method can be
        // const and still load, because page_ is a reference and the const does not extend to the
        // page behind it.
        page_.Load(project);
        return page_.Check();
    }
    void EnableFireCommands(bool ok) override { hooks_.EnableFireCommands(ok); }
    void ConfirmFire(document::ProjectData& project) override
    {
        // OK commits the page's own values, so without this load it would confirm whatever the
        // page held before.
        page_.Load(project);
        page_.Ok();
    }

private:
    FirePage& page_;
    FireReaderHooks hooks_;
};

} // namespace

class FireCheckTest : public QObject {
    Q_OBJECT

private slots:
    void checkGreysOkAndTheFireCommands();
    void combustionValuesFollowTheLocale();
    void fireRiskAreaTypedLastEnablesOk_data();
    void fireRiskAreaTypedLastEnablesOk();
    void okCommitsAndCancelRestores();
    void compartmentAreaReachesTheFire();
    void goldenProjectShowsItsFire_data();
    void goldenProjectShowsItsFire();
};

// Each row starts from the valid design fire and applies one edit before the document is loaded,
// so the verdict comes from loaded values and not from typing. OK, the save button and the last
// state sent to the fire data commands must agree with the row.
void FireCheckTest::checkGreysOkAndTheFireCommands()
{
    struct Row {
        const char* name;
        Edit edit;
        bool ok;
    };
    // Builds an edit that writes one text field of the fire page, chosen by a pointer to member.
    // The inner lambda captures the pointer to the text, not a copy, so the text must outlive the
    // edit; string literals do.
    const auto set = [](QString document::FirePage::*field, const char* text) {
        return [field, text](document::ProjectData& p) { p.fire.*field = QString::fromLatin1(text); };
    };
    const auto cell = [](int col, const char* text) {
        return [col, text](document::ProjectData& p) {
            p.fire.msgFireCurve1[static_cast<std::size_t>(col)] = QString::fromLatin1(text);
        };
    };
    // The index is the number in the control's name: 9 is the heat of combustion, 10 the
    // combustion efficiency and 13 the stoichiometric coefficient.
    const auto parameter = [](int index, const char* text) {
        return [index, text](document::ProjectData& p) {
            p.parameters.txtParameters[static_cast<std::size_t>(index)] = QString::fromLatin1(text);
        };
    };
    const Row rows[] = {
        {"listed occupancy", [](document::ProjectData&) {}, true},
        {"no occupancy chosen", [](document::ProjectData& p) { p.fire.msgFireCurve1 = {}; }, false},
        {"growth rate in lower case", cell(1, "medium"), false},
        {"growth rate of another word", cell(1, "Quick"), false},
        {"listed occupancy without a fire load", cell(3, ""), false},
        {"fire area 0", set(&document::FirePage::txtFireArea, "0"), false},
        {"fire area -5", set(&document::FirePage::txtFireArea, "-5"), false},
        {"fuel height -1", set(&document::FirePage::txtFuelHeight, "-1"), false},
        {"fuel height of 1e9 m", set(&document::FirePage::txtFuelHeight, "1000000000"), false},
        {"fire area of 1e9 m2", set(&document::FirePage::txtFireArea, "1000000000"), false},
        {"fuel height empty", set(&document::FirePage::txtFuelHeight, ""), false},
        {"fuel height not a number", set(&document::FirePage::txtFuelHeight, "abc"), false},
        {"fire elevation not a number", set(&document::FirePage::txtFireElevation, "abc"), false},
        {"fire elevation -5", set(&document::FirePage::txtFireElevation, "-5"), false},
        {"combustion efficiency above 1", parameter(10, "1.5"), false},
        {"heat of combustion 0", parameter(9, "0"), false},
        {"stoichiometric coefficient empty", parameter(13, ""), false},
        {"user defined occupancy of four numbers", UserDefinedOccupancy, true},
        {"user defined occupancy with a growth word",
         [](document::ProjectData& p) {
             UserDefinedOccupancy(p);
             // The same word that a listed occupancy needs is refused here, where the growth rate
             // must be a number.
             p.fire.msgFireCurve1[1] = QStringLiteral("Medium");
         },
         false},
        {"user defined occupancy without a fire risk area",
         [](document::ProjectData& p) {
             UserDefinedOccupancy(p);
             p.fire.txtFRArea = QStringLiteral("abc");
         },
         false},
        // delta q1 grows with the logarithm of the area without end: the area a floor may have bounds it.
        {"user defined occupancy with a fire risk area of 1e9 m2",
         [](document::ProjectData& p) {
             UserDefinedOccupancy(p);
             p.fire.txtFRArea = QStringLiteral("1000000000");
         },
         false},
        {"user defined occupancy with a fire risk area of 9999 m2",
         [](document::ProjectData& p) {
             UserDefinedOccupancy(p);
             // Together with the row before, this places the bound above 9999 m2 and below 1e9 m2.
             p.fire.txtFRArea = QStringLiteral("9999");
         },
         true},
        // The curve the run takes: a fire load that burns out within its first second gives none.
        {"user defined occupancy of a fire load that burns out at once",
         [](document::ProjectData& p) {
             UserDefinedOccupancy(p);
             // Over 100 m2 this is 1e-7 MJ before the partial factors. A fire growing to 1 MW in
             // 150 s releases about 1 / (3 x 150 x 150) = 1.5e-5 MJ in its first second, far more
             // than there is to burn.
             p.fire.msgFireCurve1[3] = QStringLiteral("0.000000001");
         },
         false},
        {"user defined occupancy with a fire risk area of -5 m2",
         [](document::ProjectData& p) {
             UserDefinedOccupancy(p);
             p.fire.txtFRArea = QStringLiteral("-5");
         },
         false},
        {"user fire of two points", UserFire, true},
        {"user fire with an empty table, which no run can burn", EmptyUserFire, false},
        {"user fire of RHR and mf without combustion values",
         [](document::ProjectData& p) {
             UserFire(p);
             // With both RHR and mf typed, neither is worked out from the other, so the missing
             // heat of combustion does not block the fire.
             p.fire.optUser = 0;
             p.parameters.txtParameters[document::parameter::kHeatOfCombustion].clear();
         },
         true},
        {"user fire of RHR only without a heat of combustion",
         [](document::ProjectData& p) {
             UserFire(p);
             // Here mf is derived as RHR / heat of combustion / efficiency, for example 1 / 17.5 /
             // 0.8 = 0.0714 kg/s, so an empty heat of combustion leaves nothing to divide by.
             p.parameters.txtParameters[document::parameter::kHeatOfCombustion].clear();
         },
         false},
        {"user fire taking its area from the table",
         [](document::ProjectData& p) {
             UserFire(p);
             // With the area typed in the table, the maximum fire area is not needed and may be
             // empty.
             p.fire.chkUser = 1;
             p.fire.txtFireArea.clear();
         },
         true},
        {"user fire without a maximum fire area",
         [](document::ProjectData& p) {
             UserFire(p);
             // Without chkUser the area column is the maximum area scaled by RHR over its peak, 20
             // x 1 / 1 = 20 m2 at 60 s. An empty maximum gives nothing to scale.
             p.fire.txtFireArea.clear();
         },
         false},
    };
    for (const Row& row : rows) {
        // A new fixture for each row keeps the flags, recorded calls and control states of one
        // case out of the next.
        FirePageFixture f;
        ValidDesignFire(f.host.project);
        row.edit(f.host.project);
        f.LoadDocument();
        f.page->Open();
        QVERIFY2(f.page->cmdFire->isEnabled() == row.ok, row.name);
        QVERIFY2(f.page->Files().cmdSave->isEnabled() == row.ok, row.name);
        // The list is tested for being empty first, since last() needs at least one entry.
        QVERIFY2(!f.fireDataItems.isEmpty() && f.fireDataItems.last() == row.ok, row.name);
    }
}

void FireCheckTest::fireRiskAreaTypedLastEnablesOk_data()
{
    QTest::addColumn<QString>("decimal");
    QTest::addColumn<QString>("area");
    QTest::newRow("point locale") << "."
                                  << "120.5";
    QTest::newRow("comma locale") << ","
                                  << "120,5";
}

// The user-defined occupancy typed first, the fire risk area last: the page's check follows the
// area, whatever field was typed before it.
void FireCheckTest::fireRiskAreaTypedLastEnablesOk()
{
    QFETCH(QString, decimal);
    QFETCH(QString, area);
    FirePageFixture f(decimal);
    UserDefinedOccupancy(f.host.project);
    // The builder has set 250 here; clearing it leaves the risk area as the one thing missing, so
    // the grey OK below can be put down to it.
    f.host.project.fire.txtFRArea.clear();
    f.LoadDocument();
    f.page->Open();
    QVERIFY(!f.page->cmdFire->isEnabled());
    QLineEdit& riskArea = f.Box(QStringLiteral("txtFRArea"));
    riskArea.setText(area);
    QVERIFY(f.page->cmdFire->isEnabled());
    QVERIFY(f.page->Files().cmdSave->isEnabled());
    // Going back to a text that is no number shows that the check also withdraws an OK it has
    // given.
    riskArea.setText(QStringLiteral("abc"));
    QVERIFY(!f.page->cmdFire->isEnabled());
}

// The numbers are shown and read with the decimal separator of the fixture, here a comma.
void FireCheckTest::combustionValuesFollowTheLocale()
{
    FirePageFixture f(QStringLiteral(","));
    UserDefinedOccupancy(f.host.project);
    f.LoadDocument();
    f.page->Open();
    QLineEdit& heat = f.Box(QStringLiteral("txtParameters(9)"));
    QCOMPARE(heat.text(), QStringLiteral("17,5"));
    QCOMPARE(f.Box(QStringLiteral("txtParameters(10)")).text(), QStringLiteral("0,8"));
    QCOMPARE(f.Box(QStringLiteral("txtParameters(13)")).text(), QStringLiteral("1,27"));
    QVERIFY(f.page->cmdFire->isEnabled());
    // A point is no decimal separator in this locale, so the text is not read as 17.5 and OK turns
    // grey.
    heat.setText(QStringLiteral("17.5"));
    QVERIFY(!f.page->cmdFire->isEnabled());
    heat.setText(QStringLiteral("17,5"));
    QVERIFY(f.page->cmdFire->isEnabled());
    // The flag is expected although the field ends with the text it began with.
    QVERIFY(f.host.flags.Fire.Changed);
}

// Runs one OK and then one Cancel on the same page, so the state that Cancel must bring back is
// the one the OK committed and not the one first loaded.
void FireCheckTest::okCommitsAndCancelRestores()
{
    FirePageFixture f;
    ValidDesignFire(f.host.project);
    f.LoadDocument();

    f.page->Open();
    f.page->txtFireArea->setText(QStringLiteral("120"));
    f.page->txtFuelHeight->setText(QStringLiteral("1.5"));
    f.Control<QCheckBox>(QStringLiteral("chkActive(1)")).click();
    QVERIFY(f.host.flags.Fire.Changed);
    // Dropping the calls made so far leaves those of the OK alone for the exact comparison, order
    // included, below.
    f.host.calls.clear();
    f.page->cmdFire->click();

    const document::FirePage& fire = f.host.project.fire;
    QCOMPARE(fire.txtFireArea, QStringLiteral("120"));
    QCOMPARE(fire.txtFRArea, QStringLiteral("120")); // follows the maximum fire area
    QCOMPARE(fire.txtFuelHeight, QStringLiteral("1.5"));
    // Controls are numbered from 1 and the document's array from 0, so chkActive(1) is stored at
    // index 0.
    QCOMPARE(fire.chkActive[0], std::int16_t{1});
    QCOMPARE(f.host.calls, QStringList({QStringLiteral("caption Fyrel v2.2"), QStringLiteral("show flow chart"),
                                        QStringLiteral("step mark 4 1"), QStringLiteral("panel 4 Fire *"),
                                        QStringLiteral("enable steps")}));
    // The two flags part here: OK clears Changed, which marks edits still open on the page, and
    // sets Dirty, which the later Cancel leaves set.
    QVERIFY(f.host.flags.Fire.Dirty);
    QVERIFY(!f.host.flags.Fire.Changed);
    QCOMPARE(f.chartLoads, 1);
    // A full copy, so that the edits and the Cancel that follow can be compared with the whole
    // document and not with single fields.
    const document::ProjectData confirmed = f.host.project;

    // Edits of every kind, then Cancel: the page and the user fire table are as the OK left them.
    f.page->Open();
    f.page->txtFireArea->setText(QStringLiteral("200"));
    f.Control<QCheckBox>(QStringLiteral("chkActive(8)")).click();
    // Switches from the design fire to the user fire, whose table takes the next edit.
    f.page->optFireCurve[1]->click();
    pagekit::Grid& table = f.GridNamed(QStringLiteral("msgUserFire"));
    // The first point stands on grid row 2, and column 1 is its time. A time alone is enough to
    // count as a point, hence the 1 below.
    QVERIFY(f.TypeIntoCell(table, 2, 1, QStringLiteral("30")));
    QCOMPARE(f.page->UserFire().Points(), 1);
    f.host.calls.clear();
    f.page->cmdEscFire->click();

    // Cancel makes the first two calls of the OK but no step mark, panel or enabling call, and it
    // loads no chart: the count below stays at 1.
    QCOMPARE(f.host.calls, QStringList({QStringLiteral("caption Fyrel v2.2"), QStringLiteral("show flow chart")}));
    QVERIFY(f.host.project == confirmed);
    QVERIFY(f.page->optFireCurve[0]->isChecked());
    QCOMPARE(f.page->txtFireArea->text(), QStringLiteral("120"));
    QCOMPARE(f.page->Measures().txtFRArea->text(), QStringLiteral("120"));
    QVERIFY(!f.Control<QCheckBox>(QStringLiteral("chkActive(8)")).isChecked());
    // isHidden() tells whether the widget itself was hidden, and unlike isVisible() it does not
    // depend on the window being on screen.
    QVERIFY(!f.page->Frame(1).isHidden());
    QVERIFY(table.isHidden());
    QCOMPARE(f.page->UserFire().Points(), 0);
    QCOMPARE(table.TextMatrix(2, 1), QString());
    QVERIFY(!f.host.flags.Fire.Changed);
    QVERIFY(f.host.flags.Fire.Dirty);
    QCOMPARE(f.chartLoads, 1);
}

// Covers a fire area that is written from outside the page while the page is not open. A listed
// occupancy takes the new area as its risk area, 100 becoming 180, while the user-defined one
// keeps its 250.
void FireCheckTest::compartmentAreaReachesTheFire()
{
    struct Row {
        const char* name;
        Edit fire;
        const char* riskArea; // after the compartment's OK
    };
    const Row rows[] = {{"occupancy of the list", ValidDesignFire, "180"},
                        {"user defined occupancy", UserDefinedOccupancy, "250"}};
    for (const Row& row : rows) {
        FirePageFixture f;
        row.fire(f.host.project);
        f.LoadDocument();
        // The document gets the new area before the page is told of it, and the risk area in the
        // document must be right before the page is opened.
        f.host.project.fire.txtFireArea = QStringLiteral("180"); // the compartment's commit
        f.page->MaxFireAreaWritten(QStringLiteral("180"));
        QVERIFY2(f.host.project.fire.txtFRArea == QLatin1String(row.riskArea), row.name);
        f.page->Open();
        QVERIFY2(f.page->txtFireArea->text() == QStringLiteral("180"), row.name);
        QVERIFY2(f.page->Measures().txtFRArea->text() == QLatin1String(row.riskArea), row.name);
        // The page counts as changed though nothing was typed on it.
        QVERIFY2(f.host.flags.Fire.Changed, row.name);
    }
}

void FireCheckTest::goldenProjectShowsItsFire_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("design");
    QTest::addColumn<QStringList>("shown"); // control name = text
    // 100 m2 of office (511 MJ/m2, dq2 1): dq1 = 0.1688 ln 100 + 0.5752 = 1.35; sprinklers 0.61,
    // one water supply 0.87, detection by smoke greyed (1), off-site brigade 0.78, no safe access
    // routes 1.5, fire fighting devices 1, no smoke exhaust 1.5: dn = 0.9314;
    // q_f,d = 511 x 1.35 x 0.9314 x 0.8 = 514.0.
    QTest::newRow("design fire")
        << "rect_design_fire.fyr" << true
        << QStringList{"txtFireArea=100",       "txtFRArea=100",     "lblGamma(1)=1.35",
                       "lblGamma(2)=1",         "lblActive(1)=0.61", "lblActive(2)=0.87",
                       "lblActive(3)=1",        "lblActive(5)=0.78", "lblActive(39)=\u03b4<sub>n,7</sub> =",
                       "lblActive(0)=0.9314",   "lblqfd=514.0",      "txtParameters(9)=17.5",
                       "txtParameters(13)=1.27"};
    QTest::newRow("user fire") << "any_user_fire.fyr" << false
                               << QStringList{"txtFireArea=60", "txtFireElevation=0.3", "txtParameters(9)=20",
                                              "txtParameters(13)=1.5"};
}

// Reads the same file twice, once with no page and once with the page answering the reader, and
// requires both documents to end up equal. This shows that the page's own OK adds and loses
// nothing beyond the derived cells of a user fire.
void FireCheckTest::goldenProjectShowsItsFire()
{
    QFETCH(QString, file);
    QFETCH(bool, design);
    QFETCH(QStringList, shown);
    const QString path = FixturePath(QStringLiteral("document/project/") + file);

    FirePageFixture f;
    // The document as the reader builds it with no page at all.
    document::ProjectData plain;
    document::ResetProjectData(plain, {});
    document::ProjectPages noPages;
    QVERIFY(document::ReadFile(plain, path, noPages));

    PagesOfTest pages(*f.page);
    QVERIFY(document::ReadFile(f.host.project, path, pages));

    // The page confirmed itself: its OK ran and left the document as the file has it, a user
    // fire's derived cells as its combustion values give them (the fixture stores others).
    QVERIFY(f.host.calls.contains(QStringLiteral("step mark 4 1")));
    QCOMPARE(f.chartLoads, 1);
    // Copied before the recomputation, which changes plain in place. A design fire must come out
    // unchanged and a user fire must differ, so the comparison below has to equal the design flag.
    const document::FirePage stored = plain.fire;
    fire::RecomputeUserFireOf(plain);
    QCOMPARE(stored == plain.fire, design);
    QVERIFY(f.host.project.fire == plain.fire);
    QVERIFY(f.host.project.parameters == plain.parameters);
    QVERIFY(f.page->cmdFire->isEnabled());
    QCOMPARE(f.page->DesignFireSelected(), design);
    for (const QString& item : shown) {
        const QString name = item.section(QLatin1Char('='), 0, 0);
        // Takes the rest of the item after the first equals sign, so an expected text may contain
        // one itself, as the symbol of lblActive(39) does.
        const QString text = item.section(QLatin1Char('='), 1);
        QWidget* control = f.page->findChild<QWidget*>(name);
        QVERIFY2(control != nullptr, qPrintable(name));
        // Whatever is not a label is treated as a line edit without a check, so the shown column
        // may name labels and line edits only.
        const QString actual = qobject_cast<QLabel*>(control) ? static_cast<QLabel*>(control)->text()
                                                              : static_cast<QLineEdit*>(control)->text();
        QVERIFY2(actual == text, qPrintable(name + QStringLiteral(": ") + actual));
    }
    if (design) {
        pagekit::Grid& occupancy = f.GridNamed(QStringLiteral("msgFireCurve1"));
        QCOMPARE(occupancy.TextMatrix(2, 0), QStringLiteral("Office"));
        QVERIFY(occupancy.IsCellGreyed(2, 3));
        // One water supply, which is where the 0.87 of lblActive(2) comes from.
        QVERIFY(f.Control<QRadioButton>(QStringLiteral("optWater(1)")).isChecked());
        QCOMPARE(f.page->cboCombustion->currentIndex(), 2);
    } else {
        // "Only mf" with the fire area typed: the time, mf and area columns white, RHR grey.
        pagekit::Grid& table = f.GridNamed(QStringLiteral("msgUserFire"));
        QCOMPARE(f.page->UserFire().Points(), 5);
        // Grid row 3 is the second point, since the points start at grid row 2; column 0 shows its
        // number.
        const QStringList row2 = {table.TextMatrix(3, 0), table.TextMatrix(3, 1), table.TextMatrix(3, 2),
                                  table.TextMatrix(3, 3), table.TextMatrix(3, 4)};
        // The file's RHR of 0.5 MW gives way to the 0.0286 kg/s x 20 MJ/kg x 0.8 its mf gives.
        const QString point = document::GetDecimalSeparator();
        QCOMPARE(row2, QStringList({"2", "60", "0" + point + "4576", "0" + point + "0286", "6"}));
        QVERIFY(f.Control<QRadioButton>(QStringLiteral("optUser(2)")).isChecked());
        // The user types mf and the area, so those cells are open, and the derived RHR is grey.
        QVERIFY(table.IsCellGreyed(3, 2) && !table.IsCellGreyed(3, 3) && !table.IsCellGreyed(3, 4));
        QVERIFY(!f.page->txtFireArea->isEnabled());
        QCOMPARE(f.page->cboCombustion->count(), 2); // the extended fire duration needs a derived area
    }
}

// Returns the result of qExec, which is 0 when no test failed, so a caller can add it up or pass
// it on as an exit code.
int RunFireCheckTests(int argc, char** argv)
{
    FireCheckTest test;
    return QTest::qExec(&test, argc, argv);
}

} // namespace fyrel::pages::test

#include "fire_check_test.moc"
