/*
 * Drives the heating page through its widgets and checks what it shows, when it allows OK and what
 * it writes to the project. Each test builds a fresh fixture, finds radio buttons and text fields
 * by object name, edits them, then reads the effects from the widgets, from the host's project,
 * flags and call log, or from the values gathered in gasCaptions. Ok carries the widget state into
 * the project; Open, Cancel and Load bring project state back to the widgets. One test also runs
 * the steel profile page, through the same open, edit and OK sequence.
 */
#include "tests/steel/pages_support.h"

#include <QLineEdit>
#include <QRadioButton>

namespace fyrel::steel::test {
namespace {

// The index is part of the object name: 0 is the hot zone, 1 the localised fire, 3 ISO 834, 4 ASTM
// E119 and 5 the hydrocarbon curve. A new analysis starts with 2, which takes a distance as 1
// does.
QRadioButton* Heating(const HeatingPage& page, int i)
{
    return Find<QRadioButton>(page, QStringLiteral("optHeating(%1)").arg(i));
}

// Field 0 holds the distance, 1 the convection coefficient and 2 the emissivity. Tests compare the
// exact text, so "0.70" would not match "0.7".
QLineEdit* Text(const HeatingPage& page, int i)
{
    return Find<QLineEdit>(page, QStringLiteral("txtHeating(%1)").arg(i));
}

} // namespace

// Qt Test pairs a slot with its _data slot by name and runs it once per row, so renaming one means
// renaming the other. Q_OBJECT in a .cpp file needs the .moc include at the end.
class HeatingPageTest : public QObject {
    Q_OBJECT

private slots:
    void newAnalysis()
    {
        SteelPagesFixture f;
        QVERIFY(Heating(*f.heating, 2)->isChecked());
        QCOMPARE(Text(*f.heating, 0)->text(), QStringLiteral("0"));
        QCOMPARE(Text(*f.heating, 1)->text(), QStringLiteral("35"));
        QCOMPARE(Text(*f.heating, 2)->text(), QStringLiteral("0.7"));
        QVERIFY(Text(*f.heating, 0)->isEnabled());
        QVERIFY(!Text(*f.heating, 1)->isEnabled());
        QVERIFY(OkEnabled(*f.heating));
    }

    void heatingOptions_data()
    {
        QTest::addColumn<int>("option");
        QTest::addColumn<bool>("distance");
        QTest::addColumn<QString>("convection");
        QTest::addColumn<bool>("nominal");
        // The coefficients are the data file's for each heating: 35 for the zone and localised
        // fires, 25 for ISO 834 and ASTM E119, 50 for the hydrocarbon curve; emissivity 0.7.
        QTest::newRow("hot zone") << 0 << false << "35" << false;
        // Option 2 has no row: it is already checked in a new analysis, so setChecked(true) would
        // change nothing and emit no toggled signal.
        QTest::newRow("localised fire") << 1 << true << "35" << false;
        QTest::newRow("ISO 834") << 3 << false << "25" << true;
        QTest::newRow("ASTM E119") << 4 << false << "25" << true;
        QTest::newRow("hydrocarbon") << 5 << false << "50" << true;
    }

    void heatingOptions()
    {
        QFETCH(int, option);
        QFETCH(bool, distance);
        QFETCH(QString, convection);
        QFETCH(bool, nominal);
        SteelPagesFixture f;
        // Typed before the option changes, to show that the distance survives even when the new
        // option disables its field.
        Text(*f.heating, 0)->setText(QStringLiteral("2.5"));
        Heating(*f.heating, option)->setChecked(true);
        QCOMPARE(Text(*f.heating, 0)->isEnabled(), distance);
        QCOMPARE(Text(*f.heating, 0)->text(), QStringLiteral("2.5"));
        QCOMPARE(Text(*f.heating, 1)->text(), convection);
        QCOMPARE(Text(*f.heating, 2)->text(), QStringLiteral("0.7"));
        QVERIFY(!Text(*f.heating, 1)->isEnabled());
        QVERIFY(!Text(*f.heating, 2)->isEnabled());
        // The whole list is compared: one entry, true for a nominal curve such as ISO 834. A
        // second entry, or one left from building the fixture, would fail.
        QCOMPARE(f.gasCaptions, QList<bool>{nominal});
        QVERIFY(f.host.flags.Heating.Changed);
    }

    void check_data()
    {
        QTest::addColumn<int>("option");
        QTest::addColumn<QString>("distance");
        QTest::addColumn<bool>("valid");
        QTest::newRow("localised fire, 3 m") << 1 << "3" << true;
        QTest::newRow("a negative distance") << 2 << "-3" << false;
        // With "-3" refused above, this row makes 0 the lowest distance accepted.
        QTest::newRow("a distance of 0") << 2 << "0" << true;
        QTest::newRow("a distance of 1e9 m") << 2 << "1000000000" << false;
        QTest::newRow("empty distance") << 1 << "" << false;
        // The distance field is disabled under options 3 and 0, yet its text still decides OK.
        QTest::newRow("empty distance greys a nominal curve too") << 3 << "" << false;
        QTest::newRow("a distance that is no number") << 0 << "3 m" << false;
    }

    void check()
    {
        QFETCH(int, option);
        QFETCH(QString, distance);
        QFETCH(bool, valid);
        SteelPagesFixture f;
        Heating(*f.heating, option)->setChecked(true);
        // setText also writes to a disabled field, which is how the rows for options 0 and 3 get
        // their text in.
        Text(*f.heating, 0)->setText(distance);
        QCOMPARE(OkEnabled(*f.heating), valid);
    }

    void oneZoneStrategyKeepsTheHotZone_data()
    {
        QTest::addColumn<int>("strategy");
        QTest::addColumn<int>("selected");
        QTest::addColumn<bool>("localisedEnabled");
        QTest::newRow("one zone") << 3 << 0 << false;
        QTest::newRow("two zones") << 2 << 3 << true;
        QTest::newRow("combination") << 1 << 3 << true;
    }

    void oneZoneStrategyKeepsTheHotZone()
    {
        QFETCH(int, strategy);
        QFETCH(int, selected);
        QFETCH(bool, localisedEnabled);
        SteelPagesFixture f;
        // ISO 834 must be confirmed first, since Open works from the project. Under strategy 3 the
        // stored option 3 then comes up as 0; under 1 or 2 it stays 3.
        Heating(*f.heating, 3)->setChecked(true);
        f.heating->Ok();
        f.host.project.strategy.optStrategy = strategy;
        f.heating->Open();
        QVERIFY(Heating(*f.heating, selected)->isChecked());
        QCOMPARE(Heating(*f.heating, 1)->isEnabled(), localisedEnabled);
        QCOMPARE(Heating(*f.heating, 2)->isEnabled(), localisedEnabled);
        QVERIFY(Heating(*f.heating, 0)->isEnabled());
        QVERIFY(Heating(*f.heating, 5)->isEnabled());
    }

    // The steel profile and heating pages mark an untitled project as changed at every OK, a
    // named one only when edited; the heating page decides anew only the steps that follow it.
    void okMarksTheProject_data()
    {
        QTest::addColumn<bool>("heatingPage");
        QTest::addColumn<QString>("project");
        QTest::addColumn<bool>("edit");
        QTest::addColumn<bool>("dirty");
        // Gives six rows, three per page. addRow formats the name at once, so the page pointer
        // need not outlive the loop pass.
        for (const bool heating : {false, true}) {
            const char* page = heating ? "heating" : "steel profile";
            QTest::addRow("%s, untitled, no edit", page) << heating << "" << false << true;
            QTest::addRow("%s, named, no edit", page) << heating << "Hall" << false << false;
            QTest::addRow("%s, named, edited", page) << heating << "Hall" << true << true;
        }
    }

    void okMarksTheProject()
    {
        QFETCH(bool, heatingPage);
        QFETCH(QString, project);
        QFETCH(bool, edit);
        QFETCH(bool, dirty);
        SteelPagesFixture f;
        f.Name(project);
        // The two pages have different types, so one arm is cast to the base to give the
        // conditional a common type.
        pagekit::Page& page = heatingPage ? static_cast<pagekit::Page&>(*f.heating) : *f.steel;
        page.Open();
        const QString title = heatingPage ? QStringLiteral("Heating") : QStringLiteral("Steel Profile");
        QCOMPARE(f.host.calls,
                 (QStringList{"caption " + pagekit::CaptionWithProject(title, project), "show " + page.objectName()}));
        if (edit && heatingPage)
            Text(*f.heating, 0)->setText(QStringLiteral("4"));
        if (edit && !heatingPage)
            Find<QRadioButton>(*f.steel, QStringLiteral("optExposure(1)"))->setChecked(true);
        // Drops the calls logged by Open, so the list below starts with those of OK.
        f.host.calls.clear();
        page.Ok();
        const int panel = heatingPage ? 6 : 5;
        // Order counts. Heating, "Hall", edited gives the caption, "show flow chart", "step mark 6
        // 1", "panel 6 Heating *", then the refreshes of steps 5 and 7; without the edit only the
        // panel entry drops out.
        QStringList expected{"caption " + pagekit::CaptionWithProject(QStringLiteral("Fyrel v2.2"), project),
                             "show flow chart", QStringLiteral("step mark %1 1").arg(panel)};
        if (dirty)
            expected << (heatingPage ? QStringLiteral("panel 6 Heating *") : QStringLiteral("panel 5 Steel *"));
        if (heatingPage)
            expected << QStringLiteral("refresh step 5") << QStringLiteral("refresh step 7");
        else
            expected << QStringLiteral("enable steps");
        QCOMPARE(f.host.calls, expected);
        QCOMPARE((heatingPage ? f.host.flags.Heating : f.host.flags.Steel).Dirty, dirty);
        if (heatingPage)
            QCOMPARE(f.host.project.heating.txtHeating[0], edit ? QStringLiteral("4") : QStringLiteral("0"));
        else
            QCOMPARE(f.host.project.steel.optExposure, edit ? 1 : 0);
    }

    void cancelBringsBackTheHeating()
    {
        SteelPagesFixture f;
        Heating(*f.heating, 1)->setChecked(true);
        Text(*f.heating, 0)->setText(QStringLiteral("3"));
        f.heating->Ok();
        // A copy by value, so it still holds option 1 and "3" when compared after Cancel.
        const document::HeatingPage confirmed = f.host.project.heating;
        f.heating->Open();
        Heating(*f.heating, 5)->setChecked(true);
        Text(*f.heating, 0)->setText(QStringLiteral("9"));
        // Cleared after the edits, so the single false expected below can only come from Cancel
        // going back to the localised fire.
        f.gasCaptions.clear();
        f.heating->Cancel();
        QVERIFY(Heating(*f.heating, 1)->isChecked());
        QCOMPARE(Text(*f.heating, 0)->text(), QStringLiteral("3"));
        QCOMPARE(Text(*f.heating, 1)->text(), QStringLiteral("35"));
        QVERIFY(Text(*f.heating, 0)->isEnabled());
        QCOMPARE(f.gasCaptions, QList<bool>{false});
        QVERIFY(!f.host.flags.Heating.Changed);
        QCOMPARE(f.host.project.heating, confirmed);
    }

    void loadKeepsTheDocumentsCoefficients()
    {
        // A project's stored coefficients stand in place of the data file's.
        SteelPagesFixture f;
        // 40 differs from the 25 that choosing ASTM E119 fills in, so a Load that refilled the
        // coefficients would be caught.
        f.host.project.heating = {4, {QStringLiteral("1"), QStringLiteral("40"), QStringLiteral("0.5")}};
        f.heating->Load(f.host.project);
        QVERIFY(Heating(*f.heating, 4)->isChecked());
        QCOMPARE(Text(*f.heating, 1)->text(), QStringLiteral("40"));
        QCOMPARE(Text(*f.heating, 2)->text(), QStringLiteral("0.5"));
        QVERIFY(!Text(*f.heating, 0)->isEnabled());
        QCOMPARE(f.gasCaptions, QList<bool>{true});
        // OK must write the stored 40 back, not just display it.
        f.heating->Ok();
        QCOMPARE(f.host.project.heating.txtHeating[1], QStringLiteral("40"));
    }
};

// The result of qExec is 0 when no test failed, so a caller can combine it with other suites'
// results.
int RunHeatingPageTests(int argc, char** argv)
{
    HeatingPageTest test;
    return QTest::qExec(&test, argc, argv);
}

} // namespace fyrel::steel::test

#include "pages_heating_test.moc"
