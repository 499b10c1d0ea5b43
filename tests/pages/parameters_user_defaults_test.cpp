#include "app/document/locale_numbers.h"
#include "app/document/new_analysis.h"
#include "app/pages/parameters/parameters_page.h"
#include "app/pages/parameters/calc/user_parameters.h"
#include "page_test_page.h"
#include "parameters_test_support.h"
#include "platform/services/message_box.h"
#include "tests/platform/test_locales.h"

#include <QPushButton>
#include <QTest>

namespace fyrel::pages::test {
namespace {

using pagekit::test::RecordingHost;

document::ProjectData Defaults()
{
    document::ProjectData project;
    document::RestoreParameters(project, 3);
    return project;
}

QString Stored(document::cRegistry& registry, const QString& name)
{
    registry.SetValueKey(name);
    return registry.Value().toString();
}

void Store(document::cRegistry& registry, const QString& name, const QString& value)
{
    registry.SetValueKey(name);
    registry.SetValueType(document::REG_SZ);
    QVERIFY(!registry.SetValue(value));
}

} // namespace

class UserDefaultsTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void valuesAreStoredUnderTheirNamesInOrder();
    void savedValuesComeBackInTheUserFormat_data();
    void savedValuesComeBackInTheUserFormat();
    void nothingIsReadWithoutTheKey();
    void aMissingValueKeepsItsDefault();
    void aListIndexBeyondItsListKeepsItsDefault();
    void aSavedValueIsTakenAsThePageTakesItOrNamed();
    void valuesThePageTakesComeBackUnchanged_data();
    void valuesThePageTakesComeBackUnchanged();
    void aStepBeyondTheSavedEndIsNamed();
    void aRefusedWriteIsReported();

private:
    SettingsFolder settings_;
};

void UserDefaultsTest::init()
{
    settings_.Clear();
}

void UserDefaultsTest::valuesAreStoredUnderTheirNamesInOrder()
{
    // The names in the settings are the stored format: earlier settings must keep reading.
    QStringList expected;
    for (int box = 0; box <= 11; ++box)
        expected << QStringLiteral("txtParameters(%1)").arg(box);
    expected << "cboParameters"
             << "cboCombustion"
             << "msgBernoulli1(1,1)"
             << "msgBernoulli1(1,2)"
             << "msgBernoulli1(2,1)"
             << "msgBernoulli1(2,2)"
             << "msgBernoulli1(3,1)"
             << "msgBernoulli1(3,2)"
             << "msgBernoulli2(1,1)"
             << "msgBernoulli2(1,2)"
             << "msgBernoulli2(2,1)"
             << "msgBernoulli2(2,2)"
             << "msgBernoulli2(3,1)"
             << "msgBernoulli2(3,2)"
             << "msgBernoulli3(1,1)"
             << "msgBernoulli3(1,2)"
             << "msgBernoulli3(2,1)"
             << "msgBernoulli3(2,2)";
    QCOMPARE(parameters::UserParameterNames(), expected);

    document::ProjectData project = Defaults();
    document::cRegistry registry = parameters::UserParametersRegistry();
    QVERIFY(parameters::SaveUserParameters(registry, project.parameters, 2));
    QStringList stored = registry.EnumerateValues();
    expected.sort(Qt::CaseInsensitive);
    stored.sort(Qt::CaseInsensitive);
    QCOMPARE(stored, expected);
    // Neither the partial safety factor, the stoichiometric coefficient nor "Extended Results".
    QCOMPARE(Stored(registry, "msgBernoulli3(2,1)"), QStringLiteral("1200"));
    QCOMPARE(Stored(registry, "cboCombustion"), QStringLiteral("2"));
}

void UserDefaultsTest::savedValuesComeBackInTheUserFormat_data()
{
    QTest::addColumn<QString>("savedUnder");
    QTest::addColumn<QString>("loadedUnder");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shown");
    QTest::newRow("comma to point") << ","
                                    << "."
                                    << "0,8"
                                    << "0.8"
                                    << "0.8";
    QTest::newRow("point to comma") << "."
                                    << ","
                                    << "0.8"
                                    << "0.8"
                                    << "0,8";
    QTest::newRow("comma to comma") << ","
                                    << ","
                                    << "12,25"
                                    << "12.25"
                                    << "12,25";
    QTest::newRow("leading number of a text") << "."
                                              << "."
                                              << "25x"
                                              << "25x"
                                              << "25";
    QTest::newRow("leading zeros are not kept") << ","
                                                << ","
                                                << "007,50"
                                                << "007.50"
                                                << "7,5";
}

void UserDefaultsTest::savedValuesComeBackInTheUserFormat()
{
    QFETCH(QString, savedUnder);
    QFETCH(QString, loadedUnder);
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    document::ProjectData saved = Defaults();
    saved.parameters.txtParameters[document::parameter::kHotConvection] = typed;
    saved.parameters.txtParameters[document::parameter::kHeatOfCombustion] = typed;
    saved.parameters.msgBernoulli[2][1][1] = typed;
    saved.parameters.cboParameters = 3;
    document::cRegistry registry = parameters::UserParametersRegistry();
    {
        const platform::ScopedLocale locale(savedUnder == "," ? platform::test::kComma : platform::test::kPoint);
        QVERIFY(parameters::SaveUserParameters(registry, saved.parameters, 0));
    }
    QCOMPARE(Stored(registry, "txtParameters(4)"), stored);
    QCOMPARE(Stored(registry, "msgBernoulli3(2,2)"), stored);

    const platform::ScopedLocale locale(loadedUnder == "," ? platform::test::kComma : platform::test::kPoint);
    document::ProjectData loaded = Defaults();
    QVERIFY(parameters::LoadUserParameters(registry, loaded));
    QCOMPARE(loaded.parameters.txtParameters[document::parameter::kHotConvection], shown);
    QCOMPARE(loaded.parameters.txtParameters[document::parameter::kHeatOfCombustion], shown);
    QCOMPARE(loaded.parameters.msgBernoulli[2][1][1], shown);
    QCOMPARE(loaded.parameters.cboParameters, 3);
    QCOMPARE(loaded.fire.cboCombustion, 0);
}

void UserDefaultsTest::nothingIsReadWithoutTheKey()
{
    const document::ProjectData defaults = Defaults();
    document::ProjectData project = defaults;
    document::cRegistry registry = parameters::UserParametersRegistry();
    QVERIFY(!parameters::LoadUserParameters(registry, project));
    QVERIFY(project == defaults);

    // Saved values are not read through an object that names no key.
    QVERIFY(parameters::SaveUserParameters(registry, Defaults().parameters, 1));
    document::cRegistry unnamed;
    QVERIFY(!parameters::LoadUserParameters(unnamed, project));
    QVERIFY(project == defaults);
}

void UserDefaultsTest::aMissingValueKeepsItsDefault()
{
    document::cRegistry registry = parameters::UserParametersRegistry();
    QVERIFY(parameters::SaveUserParameters(registry, Defaults().parameters, 2));
    registry.SetValueKey(QStringLiteral("txtParameters(7)"));
    QVERIFY(!registry.DeleteValue());
    registry.SetValueKey(QStringLiteral("cboParameters"));
    QVERIFY(!registry.DeleteValue());

    RecordingHost host;
    host.project = Defaults();
    host.project.parameters.cboParameters = 2;
    QVERIFY(parameters::LoadUserParameters(registry, host.project));
    QCOMPARE(host.project.parameters.txtParameters[document::parameter::kPrintingStep],
             Defaults().parameters.txtParameters[document::parameter::kPrintingStep]);
    QCOMPARE(host.project.parameters.cboParameters, 2);

    ParametersPage page(host);
    page.Load(host.project);
    page.Open();
    QVERIFY(page.OkButton()->isEnabled());
}

void UserDefaultsTest::aListIndexBeyondItsListKeepsItsDefault()
{
    document::cRegistry registry = parameters::UserParametersRegistry();
    document::ProjectData saved = Defaults();
    saved.parameters.txtParameters[document::parameter::kInitialTemperature] = QStringLiteral("300");
    saved.parameters.msgBernoulli[0][0][0] = QStringLiteral("30");
    QVERIFY(parameters::SaveUserParameters(registry, saved.parameters, 2));

    // A design fire lists three combustion models, a list of two has no index 2.
    for (const int entries : {2, 3}) {
        document::ProjectData project = Defaults();
        project.fire.cboCombustion = 1;
        QVERIFY(parameters::LoadUserParameters(registry, project, entries));
        QCOMPARE(project.parameters.txtParameters[document::parameter::kInitialTemperature], QStringLiteral("300"));
        QCOMPARE(project.fire.cboCombustion, entries == 2 ? 1 : 2);
        QCOMPARE(project.parameters.msgBernoulli[0][0][0], QStringLiteral("30"));
    }

    // The air entrainment list holds four models; a stored half rounds to the even index.
    for (const auto& [stored, index] : {std::pair{"2.5", 2}, std::pair{"3.5", -9}, std::pair{"-1", -1}}) {
        Store(registry, QStringLiteral("cboParameters"), QString::fromLatin1(stored));
        document::ProjectData project = Defaults();
        QVERIFY(parameters::LoadUserParameters(registry, project));
        QCOMPARE(project.parameters.cboParameters, index == -9 ? Defaults().parameters.cboParameters : index);
        QCOMPARE(project.parameters.msgBernoulli[0][0][0], QStringLiteral("30"));
    }
}

// A settings file edited by hand: a saved number is taken where the parameters page takes it
// typed; where the page would refuse it, the default stays and one line names the value and the
// default used instead. Either way the page can be confirmed.
void UserDefaultsTest::aSavedValueIsTakenAsThePageTakesItOrNamed()
{
    const document::ProjectData defaults = Defaults();
    const char* absurd[] = {"abc", "-5", "0", "1e9", "1e400", "nan", "inf", "2147483647", "-2147483648"};
    for (const QString& name : parameters::UserParameterNames()) {
        for (const char* value : absurd) {
            const QByteArray note = (name + QStringLiteral(" = ") + QLatin1String(value)).toLatin1();
            settings_.Clear();
            document::cRegistry registry = parameters::UserParametersRegistry();
            QVERIFY(parameters::SaveUserParameters(registry, defaults.parameters, 2));
            Store(registry, name, QString::fromLatin1(value));
            RecordingHost host;
            host.project = defaults;
            QStringList refused;
            QVERIFY(parameters::LoadUserParameters(registry, host.project, 3, &refused));
            if (host.project == defaults) {
                // Nothing taken: a list's first entry, the fixed cells of the time law, or a refusal
                // that names the value saved and the default kept.
                const bool unchanged = name.startsWith(QStringLiteral("cbo")) || name == "msgBernoulli3(1,1)"
                                       || name == "msgBernoulli3(2,2)";
                if (!unchanged || !refused.isEmpty()) {
                    QVERIFY2(refused.size() == 1, note.constData());
                    // The value itself, or the rule that joins it to others (temperatures that
                    // must rise) and the defaults they all keep.
                    QVERIFY2(refused[0].contains(QLatin1String(value)) || refused[0].contains(QLatin1String("0 is"))
                                 || refused[0].contains(QLatin1String("defaults of the opening laws")),
                             qPrintable(refused[0]));
                    QVERIFY2(refused[0].endsWith(QLatin1String("used instead.")), qPrintable(refused[0]));
                }
            } else {
                QVERIFY2(refused.isEmpty(), qPrintable(refused.join('|')));
            }
            ParametersPage page(host);
            page.Load(host.project);
            page.Open();
            QVERIFY2(page.OkButton()->isEnabled(), note.constData());
        }
    }
}

// The values the issue of lost user defaults named, each taken as saved: the page shows them.
void UserDefaultsTest::valuesThePageTakesComeBackUnchanged_data()
{
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("value");
    QTest::newRow("End of Calculation") << 6 << "900000";
    QTest::newRow("heat of combustion") << 9 << "120";
    QTest::newRow("opening temperature") << 3 << "-10";
    QTest::newRow("hot-surface convection") << 4 << "1500";
    QTest::newRow("initial temperature") << 0 << "500";
}

void UserDefaultsTest::valuesThePageTakesComeBackUnchanged()
{
    QFETCH(int, box);
    QFETCH(QString, value);
    document::ProjectData saved = Defaults();
    saved.parameters.txtParameters[static_cast<std::size_t>(box)] = value;
    document::cRegistry registry = parameters::UserParametersRegistry();
    QVERIFY(parameters::SaveUserParameters(registry, saved.parameters, 2));
    document::ProjectData loaded = Defaults();
    QStringList refused;
    QVERIFY(parameters::LoadUserParameters(registry, loaded, 3, &refused));
    QCOMPARE(refused, QStringList());
    QCOMPARE(loaded.parameters.txtParameters[static_cast<std::size_t>(box)], value);
}

// A rule that joins values: a printing step beyond a saved end brings back the three times.
void UserDefaultsTest::aStepBeyondTheSavedEndIsNamed()
{
    document::ProjectData saved = Defaults();
    saved.parameters.txtParameters[document::parameter::kEndOfCalculation] = QStringLiteral("30");
    document::cRegistry registry = parameters::UserParametersRegistry();
    QVERIFY(parameters::SaveUserParameters(registry, saved.parameters, 2));
    document::ProjectData loaded = Defaults();
    QStringList refused;
    QVERIFY(parameters::LoadUserParameters(registry, loaded, 3, &refused));
    QCOMPARE(refused,
             QStringList{QStringLiteral("Time Step for Printing Results: it must not be larger than the End of "
                                        "Calculation. The program's defaults of the three times are used instead.")});
    QCOMPARE(loaded.parameters.txtParameters, Defaults().parameters.txtParameters);
}

void UserDefaultsTest::aRefusedWriteIsReported()
{
    platform::ScriptedMessageBox box;
    const platform::ScopedMessageBox scoped(box);
    // A key outside the program's own cannot be written.
    document::cRegistry elsewhere;
    elsewhere.SetClassKey(document::HKEY_CURRENT_USER);
    elsewhere.SetSectionKey(QStringLiteral("Software\\Other\\Parameters"));

    QVERIFY(!parameters::SaveUserParameters(elsewhere, Defaults().parameters, 2));

    QCOMPARE(box.ShownBoxes().size(), 1);
    QCOMPARE(box.ShownBoxes()[0].prompt, QStringLiteral("There was an error writing in the System Registry"));
    QCOMPARE(box.ShownBoxes()[0].style, 48);
    QCOMPARE(box.ShownBoxes()[0].title, QStringLiteral("Registry Error"));
    QVERIFY(!parameters::UserParametersRegistry().KeyExists());
}

} // namespace fyrel::pages::test

QTEST_MAIN(fyrel::pages::test::UserDefaultsTest)
#include "parameters_user_defaults_test.moc"
