#include "app/document/new_analysis.h"
#include "app/pagekit/grid_editor/grid.h"
#include "app/pagekit/grid_editor/grid_cell_editor.h"
#include "app/pages/parameters/parameters_page.h"
#include "app/pages/parameters/calc/user_parameters.h"
#include "page_test_page.h"
#include "parameters_test_support.h"
#include "platform/services/message_box.h"
#include "tests/platform/test_locales.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace fyrel::pages::test {
namespace {

using pagekit::test::RecordingHost;
namespace msg = platform::msg;

const platform::LocaleSource& LocaleOf(const QString& decimal)
{
    return decimal == QStringLiteral(",") ? platform::test::kComma : platform::test::kPoint;
}

// A host whose document holds the program's default parameters, written in the locale in force.
std::unique_ptr<RecordingHost> DefaultHost()
{
    auto host = std::make_unique<RecordingHost>();
    document::RestoreParameters(host->project, 3);
    host->project.parameters.txtParameters[document::parameter::kStoichiometric] = QStringLiteral("1,27");
    return host;
}

// Every value the page shows, to compare states whole.
QStringList Shown(const ParametersPage& page)
{
    QStringList shown;
    for (int box : {0, 1, 2, 3, 4, 5, 6, 7, 8, 11, 12})
        shown << page.Box(box)->text();
    shown << QString::number(page.AirEntrainment().currentIndex())
          << QString::number(page.ExtendedResults().isChecked());
    for (int table = 1; table <= 3; ++table)
        for (int row = 2; row < page.Table(table).Rows(); ++row)
            for (int col = 0; col < 2; ++col)
                shown << page.Table(table).TextMatrix(row, col);
    return shown;
}

} // namespace

class ParametersPageTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void checkTestsTheBoxesItNames_data();
    void checkTestsTheBoxesItNames();
    void checkTestsTheTemperatureLaws_data();
    void checkTestsTheTemperatureLaws();
    void checkWhileACellIsEdited_data();
    void checkWhileACellIsEdited();
    void openingPreparesTheTables();
    void okCommitsAndCancelReturnsToTheLastOk();
    void clickedBoxSelectsItsWholeText();
    void extendedResultsAloneMarksNothing();
    void restorePutsBackTheProgramDefaults_data();
    void restorePutsBackTheProgramDefaults();
    void defaultSavesTheValuesShown_data();
    void defaultSavesTheValuesShown();

private:
    SettingsFolder settings_;
};

void ParametersPageTest::init()
{
    settings_.Clear();
}

void ParametersPageTest::checkTestsTheBoxesItNames_data()
{
    QTest::addColumn<QString>("decimal");
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("okEnabled");

    // Every box refuses what is not a number above 0; the opening temperature (box 3) takes any
    // temperature above absolute zero, the partial factor in fire (box 12) one from 1 to 2.
    const QStringList refused = {"0", "-2", "", "4a", "1,5,"};
    for (int box : {0, 1, 2, 4, 5, 6, 7, 8, 11, 3, 12}) {
        for (const QString& text : refused) {
            const bool taken = box == 3 && (text == "0" || text == "-2");
            QTest::addRow("box %d '%s'", box, qPrintable(text)) << "." << box << text << taken;
        }
    }
    // The bounds of the fields whose captions or meaning give one.
    QTest::newRow("radiation above its (0 - 1)") << "." << 2 << "2" << false;
    QTest::newRow("radiation of 1") << "." << 2 << "1" << true;
    QTest::newRow("end of calculation beyond 1000000 s") << "." << 6 << "1000000000" << false;
    QTest::newRow("Bernoulli coefficient above 1") << "." << 11 << "1.2" << false;
    QTest::newRow("partial factor below 1") << "." << 12 << "0.9" << false;
    QTest::newRow("partial factor of 1.1") << "." << 12 << "1.1" << true;
    QTest::newRow("opening temperature below absolute zero") << "." << 3 << "-300" << false;
    QTest::newRow("decimal comma under a comma locale") << "," << 2 << "0,5" << true;
    QTest::newRow("decimal point under a comma locale") << "," << 2 << "0.5" << false;
    QTest::newRow("decimal comma under a point locale") << "." << 2 << "0,5" << false;
    QTest::newRow("decimal point under a point locale") << "." << 2 << "0.5" << true;
    QTest::newRow("sign after the digits") << "." << 6 << "7200+" << false;
    QTest::newRow("end of calculation as an exponent") << "." << 6 << "7.2E3" << true;
    QTest::newRow("print step beyond the end of calculation") << "." << 7 << "7201" << false;
    QTest::newRow("maximum time step beyond the end of calculation") << "." << 8 << "1E4" << false;
    QTest::newRow("print step at the end of calculation") << "." << 7 << "7200" << true;
}

void ParametersPageTest::checkTestsTheBoxesItNames()
{
    QFETCH(QString, decimal);
    QFETCH(int, box);
    QFETCH(QString, text);
    QFETCH(bool, okEnabled);
    const platform::ScopedLocale locale(LocaleOf(decimal));
    auto host = DefaultHost();
    ParametersPage page(*host);
    page.Load(host->project);
    page.Open();
    QVERIFY(page.OkButton()->isEnabled());

    page.Box(box)->setText(text);

    QCOMPARE(page.OkButton()->isEnabled(), okEnabled);
    // A greyed OK says which field holds it back.
    const auto* refusal = page.findChild<QLabel*>(QStringLiteral("lblRefusal"));
    QVERIFY(refusal != nullptr);
    QCOMPARE(refusal->isVisibleTo(&page), !okEnabled);
    QCOMPARE(refusal->text().isEmpty(), okEnabled);
    QVERIFY(host->flags.Parameters.Changed);
}

void ParametersPageTest::checkTestsTheTemperatureLaws_data()
{
    QTest::addColumn<QString>("decimal");
    QTest::addColumn<int>("table");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("col");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("heatOfCombustion");
    QTest::addColumn<bool>("okEnabled");

    QTest::newRow("stepwise middle point not a number") << "." << 1 << 3 << 0 << "x"
                                                        << "17.5" << false;
    QTest::newRow("linear last percentage zero") << "." << 2 << 4 << 1 << "0"
                                                 << "17.5" << false;
    QTest::newRow("linear first temperature empty") << "." << 2 << 2 << 0 << ""
                                                    << "17.5" << false;
    QTest::newRow("stepwise temperatures out of order") << "." << 1 << 3 << 0 << "600"
                                                        << "17.5" << false;
    QTest::newRow("stepwise points sharing a temperature") << "." << 1 << 3 << 0 << "500"
                                                           << "17.5" << false;
    QTest::newRow("stepwise temperatures in order") << "." << 1 << 3 << 0 << "499"
                                                    << "17.5" << true;
    // The time law's two typed cells, as the solver input takes them: the share before the second
    // point (0 to 100) and the time of that point (0 to 1000000 s). A text the page let through
    // would be saved as typed and read back as 0.
    QTest::newRow("time law's second time not a number") << "." << 3 << 3 << 0 << "x"
                                                         << "17.5" << false;
    QTest::newRow("time law's second time empty") << "." << 3 << 3 << 0 << ""
                                                  << "17.5" << false;
    QTest::newRow("time law's second time negative") << "." << 3 << 3 << 0 << "-5"
                                                     << "17.5" << false;
    QTest::newRow("time law's second time 1e9") << "." << 3 << 3 << 0 << "1000000000"
                                                << "17.5" << false;
    QTest::newRow("time law's points sharing the time 0") << "." << 3 << 3 << 0 << "0"
                                                          << "17.5" << false;
    QTest::newRow("time law's first share above 100") << "." << 3 << 2 << 1 << "101"
                                                      << "17.5" << false;
    QTest::newRow("time law's first share 0") << "." << 3 << 2 << 1 << "0"
                                              << "17.5" << true;
    QTest::newRow("time law's share with a point under a comma locale") << "," << 3 << 2 << 1 << "5.5"
                                                                        << "17,5" << false;
    QTest::newRow("time law's share with a comma under a comma locale") << "," << 3 << 2 << 1 << "5,5"
                                                                        << "17,5" << true;
    QTest::newRow("comma cell under a comma locale") << "," << 1 << 3 << 1 << "50,5"
                                                     << "17,5" << true;
    QTest::newRow("point cell under a comma locale") << "," << 1 << 3 << 1 << "50.5"
                                                     << "17,5" << false;
    // The fire page's heat of combustion, as the document holds it, is tested here too.
    QTest::newRow("heat of combustion zero") << "." << 1 << 3 << 0 << "400"
                                             << "0" << false;
    QTest::newRow("heat of combustion empty") << "," << 1 << 3 << 0 << "400"
                                              << "" << false;
}

void ParametersPageTest::checkTestsTheTemperatureLaws()
{
    QFETCH(QString, decimal);
    QFETCH(int, table);
    QFETCH(int, row);
    QFETCH(int, col);
    QFETCH(QString, text);
    QFETCH(QString, heatOfCombustion);
    QFETCH(bool, okEnabled);
    const platform::ScopedLocale locale(LocaleOf(decimal));
    auto host = DefaultHost();
    // As a project file may hold it.
    host->project.parameters.msgBernoulli[static_cast<std::size_t>(table - 1)][static_cast<std::size_t>(row - 2)]
                                         [static_cast<std::size_t>(col)] = text;
    host->project.parameters.txtParameters[document::parameter::kHeatOfCombustion] = heatOfCombustion;
    ParametersPage page(*host);
    page.Load(host->project);

    QCOMPARE(page.Check(), okEnabled);
    page.Open();
    QCOMPARE(page.OkButton()->isEnabled(), okEnabled);
}

void ParametersPageTest::checkWhileACellIsEdited_data()
{
    QTest::addColumn<bool>("invalidPoint");
    QTest::addColumn<int>("table");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("whileEditing");
    QTest::addColumn<bool>("afterCommit");

    // The percentage of row 2 is edited; with invalidPoint, row 3 of table 1 holds no number.
    QTest::newRow("valid percentage in table 1: only its row is tested") << true << 1 << "15" << true << false;
    QTest::newRow("invalid percentage in table 1") << true << 1 << "1x" << false << false;
    QTest::newRow("valid percentage in table 2: only its row is tested") << true << 2 << "15" << true << false;
    QTest::newRow("invalid percentage in table 2") << false << 2 << "-5" << false << false;
    // The time law's first percentage beside its fixed first time 0: the temperature laws are
    // tested as they stand, the time law's typed cells by their own bounds.
    QTest::newRow("time law beside valid temperature laws") << false << 3 << "7" << true << true;
    QTest::newRow("time law beside an invalid temperature law") << true << 3 << "7" << false << false;
    QTest::newRow("time law's share above 100") << false << 3 << "150" << false << false;
}

void ParametersPageTest::checkWhileACellIsEdited()
{
    QFETCH(bool, invalidPoint);
    QFETCH(int, table);
    QFETCH(QString, typed);
    QFETCH(bool, whileEditing);
    QFETCH(bool, afterCommit);
    const int col = 1;
    const platform::ScopedLocale locale(platform::test::kPoint);
    auto host = DefaultHost();
    if (invalidPoint)
        host->project.parameters.msgBernoulli[0][1][0] = QStringLiteral("x");
    ParametersPage page(*host);
    page.Load(host->project);
    page.show();
    QVERIFY(QTest::qWaitForWindowActive(&page));
    page.Open();
    QCOMPARE(page.OkButton()->isEnabled(), !invalidPoint);

    pagekit::Grid& grid = page.Table(table);
    grid.setFocus();
    grid.SetCurrent(2, col);
    QTest::keyClick(&grid, typed.at(0).toLatin1());
    QTest::keyClicks(&page.CellEditor(), typed.mid(1));
    QVERIFY(page.Cells().Open().has_value());
    QCOMPARE(page.OkButton()->isEnabled(), whileEditing);
    QVERIFY(host->flags.Parameters.Changed);

    QTest::keyClick(&page.CellEditor(), Qt::Key_Return);
    QCOMPARE(grid.TextMatrix(2, col), typed);
    QCOMPARE(page.OkButton()->isEnabled(), afterCommit);
}

void ParametersPageTest::openingPreparesTheTables()
{
    auto host = DefaultHost();
    host->project.parameters.msgBernoulli[2][0][0] = QStringLiteral("60");
    host->project.parameters.msgBernoulli[2][1][1] = QStringLiteral("90");
    ParametersPage page(*host);
    page.Load(host->project);
    page.Open();

    for (int table = 1; table <= 3; ++table) {
        const pagekit::Grid& grid = page.Table(table);
        QCOMPARE(grid.TextMatrix(0, 0), table == 3 ? QStringLiteral("Time") : QStringLiteral("Temperature"));
        QCOMPARE(grid.TextMatrix(0, 1), QStringLiteral("% of Total Openings"));
        QCOMPARE(grid.TextMatrix(1, 0), table == 3 ? QStringLiteral("sec") : QStringLiteral("\u00b0C"));
        QCOMPARE(grid.TextMatrix(1, 1), QString());
        QVERIFY(grid.IsCellGreyed(2, 0));
        QCOMPARE(grid.IsCellGreyed(3, 1), table == 3);
        QVERIFY(!grid.IsCellGreyed(2, 1));
    }
    // The time law starts at 0 and ends at 100 % whatever was stored.
    QCOMPARE(page.Table(3).TextMatrix(2, 0), QStringLiteral("0"));
    QCOMPARE(page.Table(3).TextMatrix(3, 1), QStringLiteral("100"));

    // A greyed cell takes no editor.
    page.show();
    QVERIFY(QTest::qWaitForWindowActive(&page));
    page.Table(1).setFocus();
    page.Table(1).SetCurrent(2, 0);
    QTest::keyClick(&page.Table(1), '5');
    QVERIFY(!page.Cells().Open().has_value());
    QCOMPARE(page.Table(1).TextMatrix(2, 0), QStringLiteral("20"));
}

void ParametersPageTest::okCommitsAndCancelReturnsToTheLastOk()
{
    const platform::ScopedLocale locale(platform::test::kComma);
    auto host = DefaultHost();
    ParametersPage page(*host);
    page.Load(host->project);
    page.SaveWindow();
    const document::ProjectData loaded = host->project;
    const QStringList atLoad = Shown(page);

    const auto edit = [&page] {
        page.Box(0)->setText(QStringLiteral("300"));
        page.Box(12)->setText(QStringLiteral("1,1"));
        page.AirEntrainment().setCurrentIndex(3);
        page.ExtendedResults().setChecked(true);
        page.Table(2).SetTextMatrix(4, 0, QStringLiteral("650"));
        page.Table(3).SetTextMatrix(3, 0, QStringLiteral("900"));
    };
    page.Open();
    edit();
    page.CancelButton()->click();
    QCOMPARE(Shown(page), atLoad);
    QVERIFY(host->project == loaded);
    QVERIFY(!host->flags.Parameters.Changed);
    QVERIFY(!host->flags.Parameters.Dirty);

    page.Open();
    edit();
    page.OkButton()->click();
    const document::ParametersPage& stored = host->project.parameters;
    QCOMPARE(stored.txtParameters[document::parameter::kInitialTemperature], QStringLiteral("300"));
    QCOMPARE(stored.txtParameters[document::parameter::kGammaMfi], QStringLiteral("1,1"));
    QCOMPARE(stored.cboParameters, 3);
    QCOMPARE(stored.chkParameters, std::int16_t{1});
    QCOMPARE(stored.msgBernoulli[1][2][0], QStringLiteral("650"));
    QCOMPARE(stored.msgBernoulli[2][1][0], QStringLiteral("900"));
    // The fire page's boxes are the fire page's to commit.
    for (std::size_t box : {9, 10, 13})
        QCOMPARE(stored.txtParameters[box], loaded.parameters.txtParameters[box]);
    QVERIFY(host->flags.Parameters.Dirty);
    const QStringList atOk = Shown(page);

    page.Open();
    page.Box(0)->setText(QStringLiteral("1"));
    page.CancelButton()->click();
    QCOMPARE(Shown(page), atOk);
}

void ParametersPageTest::clickedBoxSelectsItsWholeText()
{
    auto host = DefaultHost();
    ParametersPage page(*host);
    page.Load(host->project);
    page.show();
    QVERIFY(QTest::qWaitForWindowActive(&page));
    QLineEdit& box = *page.Box(6);
    QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(box.width() - 4, box.height() / 2));
    QTRY_COMPARE(box.selectedText(), QStringLiteral("7200"));
}

void ParametersPageTest::extendedResultsAloneMarksNothing()
{
    auto host = DefaultHost();
    ParametersPage page(*host);
    page.Load(host->project);
    page.SaveWindow();
    host->flags.Parameters = {};

    page.Open();
    page.ExtendedResults().setChecked(true);
    page.OkButton()->click();
    QVERIFY(!host->flags.Parameters.Dirty);
    QCOMPARE(host->project.parameters.chkParameters, std::int16_t{1});

    // The OK took it into the snapshot: Cancel on the next visit keeps it.
    page.Open();
    page.CancelButton()->click();
    QVERIFY(page.ExtendedResults().isChecked());
}

void ParametersPageTest::restorePutsBackTheProgramDefaults_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("combustionEntries");
    QTest::addColumn<int>("combustionAfter");
    QTest::newRow("No") << msg::kResultNo << 3 << 0;
    QTest::newRow("closed without a choice") << msg::kResultCancel << 3 << 0;
    QTest::newRow("Yes, all three combustion models listed") << msg::kResultYes << 3 << 2;
    QTest::newRow("Yes, two combustion models listed") << msg::kResultYes << 2 << 0;
}

void ParametersPageTest::restorePutsBackTheProgramDefaults()
{
    QFETCH(int, answer);
    QFETCH(int, combustionEntries);
    QFETCH(int, combustionAfter);
    const platform::ScopedLocale locale(platform::test::kComma);
    auto host = DefaultHost();
    const QStringList defaults = [&host] {
        ParametersPage shown(*host);
        shown.Load(host->project);
        return Shown(shown);
    }();
    document::ParametersPage& stored = host->project.parameters;
    for (QString& box : stored.txtParameters)
        box = QStringLiteral("3");
    stored.cboParameters = 0;
    stored.msgBernoulli[0][1] = {QStringLiteral("x"), QStringLiteral("y")};
    stored.msgBernoulli[2][1][0] = QStringLiteral("1800");
    host->project.fire.cboCombustion = 0;
    ParametersPage page(*host);
    page.SetCombustionListCount([combustionEntries] { return combustionEntries; });
    QSignalSpy combustion(&page, &ParametersPage::CombustionRestored);
    page.Load(host->project);
    page.SaveWindow();
    page.Open();
    const QStringList before = Shown(page);
    QVERIFY(!page.OkButton()->isEnabled());
    host->flags = {};
    platform::ScriptedMessageBox box({answer});
    const platform::ScopedMessageBox scoped(box);

    page.RestoreButton().click();

    QCOMPARE(box.ShownBoxes().size(), 1);
    QCOMPARE(box.ShownBoxes()[0].prompt, QStringLiteral("Do you want to restore to program default values?"));
    QCOMPARE(box.ShownBoxes()[0].style, 36);
    QCOMPARE(box.ShownBoxes()[0].title, QStringLiteral("Fyrel"));
    const bool yes = answer == msg::kResultYes;
    QStringList expected = yes ? defaults : before;
    expected[12] = before[12]; // "Extended Results" is no default
    QCOMPARE(Shown(page), expected);
    QCOMPARE(page.OkButton()->isEnabled(), yes);
    QCOMPARE(host->flags.Parameters.Changed, yes);
    // The fire page's values change in the document at once, and a Cancel here keeps them.
    QCOMPARE(stored.txtParameters[document::parameter::kHeatOfCombustion],
             yes ? QStringLiteral("17,5") : QStringLiteral("3"));
    QCOMPARE(stored.txtParameters[document::parameter::kEfficiency], yes ? QStringLiteral("0,8") : QStringLiteral("3"));
    QCOMPARE(host->project.fire.cboCombustion, combustionAfter);
    QCOMPARE(host->flags.Fire.Changed, yes);
    QCOMPARE(combustion.size(), yes ? 1 : 0);
    QCOMPARE(stored.txtParameters[document::parameter::kStoichiometric], QStringLiteral("3"));

    page.CancelButton()->click();
    QCOMPARE(Shown(page), before);
    QCOMPARE(stored.txtParameters[document::parameter::kHeatOfCombustion],
             yes ? QStringLiteral("17,5") : QStringLiteral("3"));
    QCOMPARE(stored.txtParameters[document::parameter::kInitialTemperature], QStringLiteral("3"));
}

void ParametersPageTest::defaultSavesTheValuesShown_data()
{
    QTest::addColumn<int>("answer");
    QTest::newRow("Yes") << msg::kResultYes;
    QTest::newRow("No") << msg::kResultNo;
}

void ParametersPageTest::defaultSavesTheValuesShown()
{
    QFETCH(int, answer);
    const platform::ScopedLocale locale(platform::test::kComma);
    auto host = DefaultHost();
    host->project.fire.cboCombustion = 1;
    ParametersPage page(*host);
    page.Load(host->project);
    page.SaveWindow();
    page.Open();
    // Shown but not confirmed.
    page.Box(2)->setText(QStringLiteral("0,65"));
    page.Table(2).SetTextMatrix(3, 1, QStringLiteral("55,5"));
    page.AirEntrainment().setCurrentIndex(2);
    const document::PageFlags flags = host->flags;
    platform::ScriptedMessageBox box({answer});
    const platform::ScopedMessageBox scoped(box);

    page.DefaultButton().click();

    QCOMPARE(box.ShownBoxes().size(), 1);
    QCOMPARE(box.ShownBoxes()[0].prompt, QStringLiteral("Do you want to save these values as user default values?"));
    QCOMPARE(box.ShownBoxes()[0].style, 36);
    QCOMPARE(box.ShownBoxes()[0].title, QStringLiteral("Fyrel"));
    QVERIFY(host->flags == flags);
    document::cRegistry registry = parameters::UserParametersRegistry();
    QCOMPARE(registry.KeyExists(), answer == msg::kResultYes);
    if (answer != msg::kResultYes)
        return;
    const auto stored = [&registry](const char* name) {
        registry.SetValueKey(QString::fromLatin1(name));
        return registry.Value().toString();
    };
    QCOMPARE(stored("txtParameters(2)"), QStringLiteral("0.65"));
    QCOMPARE(stored("txtParameters(9)"), QStringLiteral("17.5"));
    QCOMPARE(stored("cboParameters"), QStringLiteral("2"));
    QCOMPARE(stored("cboCombustion"), QStringLiteral("1"));
    QCOMPARE(stored("msgBernoulli2(2,2)"), QStringLiteral("55.5"));

    // Cancel keeps the saved defaults and returns the page to its last OK.
    page.CancelButton()->click();
    QCOMPARE(page.Box(2)->text(), QStringLiteral("0,8"));
    QCOMPARE(stored("txtParameters(2)"), QStringLiteral("0.65"));
}

} // namespace fyrel::pages::test

QTEST_MAIN(fyrel::pages::test::ParametersPageTest)
#include "parameters_page_test.moc"
