#include "tests/steel/pages_support.h"

#include "app/pagekit/grid_editor/grid.h"
#include "app/steel/calc/steel_step_input.h"
#include "platform/services/locale_access.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace fyrel::steel::test {
namespace {

QRadioButton* Option(const QWidget& page, const char* name, int index)
{
    return Find<QRadioButton>(page, QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index));
}

QStringList Items(const QComboBox& combo)
{
    QStringList items;
    for (int i = 0; i < combo.count(); ++i)
        items << combo.itemText(i);
    return items;
}

// The one sketch of picSteel(1) to (6) that is not hidden, 0 when none or several are.
int VisibleSketch(const QWidget& page)
{
    int visible = 0;
    for (int n = 1; n <= 6; ++n)
        if (!Find<QWidget>(page, QStringLiteral("picSteel(%1)").arg(n))->isHidden())
            visible = visible == 0 ? n : -1;
    return std::max(visible, 0);
}

// The texts of data row `row` of the protection grid.
QStringList RowTexts(const pagekit::Grid& grid, int row)
{
    QStringList texts;
    for (int col = 0; col < 4; ++col)
        texts << grid.TextMatrix(row, col);
    return texts;
}

} // namespace

class SteelProfilePageTest : public QObject {
    Q_OBJECT

private slots:
    void listsCarryTheCatalogue()
    {
        SteelPagesFixture f;
        auto* types = Find<QComboBox>(*f.steel, QStringLiteral("cboType"));
        auto* profiles = Find<QComboBox>(*f.steel, QStringLiteral("cboProfile"));
        QCOMPARE(Items(*types), (QStringList{"IPE", "HEA", "HEB", "HEM"}));
        QCOMPARE(types->currentIndex(), 0);
        QCOMPARE(profiles->currentText(), QStringLiteral("IPE 80"));
        QCOMPARE(profiles->itemText(profiles->count() - 1), QStringLiteral("IPE 600"));

        // Another type lists its own profiles, the first one chosen, and the page is edited.
        types->setCurrentIndex(1);
        QCOMPARE(profiles->itemText(0), QStringLiteral("HEA 100"));
        QCOMPARE(profiles->currentIndex(), 0);
        QVERIFY(Items(*profiles).contains(QStringLiteral("HEA 1000")));
        QVERIFY(!Items(*profiles).contains(QStringLiteral("IPE 80")));
        QVERIFY(f.host.flags.Steel.Changed);
    }

    void insulationsFromTheDefinitionData()
    {
        SteelPagesFixture f;
        auto* material = Find<QComboBox>(*f.steel, QStringLiteral("cboMaterial"));
        QCOMPARE(Items(*material), f.systemData.InsulationMaterialNames);
        const auto* grid = Find<pagekit::Grid>(*f.steel, QStringLiteral("msgProtection"));
        // Row 2 holds the first insulation's values of the data file, with no temperature.
        const document::SystemDataFile data(f.sources.systemDataPath);
        const QString name = f.systemData.InsulationMaterialNames.at(0);
        QCOMPARE(RowTexts(*grid, 2), (QStringList{QString(), data.ReadValue(QStringLiteral("Unit Mass"), name),
                                                  data.ReadValue(QStringLiteral("Specific Heat"), name),
                                                  data.ReadValue(QStringLiteral("Conductivity"), name)}));

        // Another material fills the row anew but does not run the check: OK keeps its state
        // until the next edit that runs it.
        Option(*f.steel, "optSection", 1)->setChecked(true);
        Find<QLineEdit>(*f.steel, QStringLiteral("txtThickness"))->setText(QStringLiteral("20"));
        QVERIFY(OkEnabled(*f.steel));
        Find<pagekit::Grid>(*f.steel, QStringLiteral("msgProtection"))->SetTextMatrix(2, 1, QStringLiteral("0"));
        f.steel->Recheck();
        QVERIFY(!OkEnabled(*f.steel));
        f.host.flags.Steel.Changed = false;
        material->setCurrentIndex(3);
        QCOMPARE(grid->TextMatrix(2, 1),
                 data.ReadValue(QStringLiteral("Unit Mass"), f.systemData.InsulationMaterialNames.at(3)));
        QVERIFY(f.host.flags.Steel.Changed);
        QVERIFY(f.steel->Check());
        QVERIFY(!OkEnabled(*f.steel));
        Find<QLineEdit>(*f.steel, QStringLiteral("txtThickness"))->setText(QStringLiteral("21"));
        QVERIFY(OkEnabled(*f.steel));

        // The data file's numbers are shown in the user's format.
        const auto comma = platform::FixedLocale::WithDecimal(QStringLiteral(","));
        const platform::ScopedLocale scoped(comma);
        material->setCurrentIndex(0);
        QCOMPARE(grid->TextMatrix(2, 3), QStringLiteral("0,12"));
    }

    void sectionFactorOfTheOptions_data()
    {
        QTest::addColumn<bool>("protectedSection");
        QTest::addColumn<int>("exposure");
        QTest::addColumn<int>("encasement");
        QTest::addColumn<int>("heating");
        QTest::addColumn<float>("factor");      // what heats the member: ksh Am/V or Ap/V
        QTest::addColumn<float>("shownFactor"); // what the result window shows: Am/V or Ap/V
        QTest::addColumn<float>("ksh");
        // IPE 300 with A = 53.8 cm2: contour 1.16005 m, box 0.9 m on four sides, 0.75 m on three.
        QTest::newRow("unprotected, four sides, ISO 834") << false << 0 << 0 << 3 << 150.56F << 215.62F << 0.698F;
        QTest::newRow("unprotected, three sides, ISO 834") << false << 1 << 0 << 3 << 125.46F << 187.74F << 0.668F;
        QTest::newRow("unprotected, hot zone: no 0.9") << false << 0 << 0 << 0 << 167.29F << 215.62F << 0.776F;
        QTest::newRow("unprotected, maximum of both, the encasement does not count")
            << false << 0 << 1 << 2 << 167.29F << 215.62F << 0.776F;
        QTest::newRow("unprotected, ASTM E119 curve: k = 1") << false << 0 << 0 << 4 << 167.29F << 215.62F << 0.776F;
        QTest::newRow("protected, hollow") << true << 0 << 1 << 0 << 167.29F << 167.29F << 0.0F;
        QTest::newRow("protected, contour") << true << 0 << 0 << 0 << 215.62F << 215.62F << 0.0F;
        QTest::newRow("protected, ASTM E119 curve unchanged") << true << 0 << 1 << 4 << 167.29F << 167.29F << 0.0F;
    }

    // The options confirmed on the page give the steel steps their section factor.
    void sectionFactorOfTheOptions()
    {
        QFETCH(bool, protectedSection);
        QFETCH(int, exposure);
        QFETCH(int, encasement);
        QFETCH(int, heating);
        QFETCH(float, factor);
        QFETCH(float, shownFactor);
        QFETCH(float, ksh);
        SteelPagesFixture f(WorkedCatalogue());
        Find<QRadioButton>(*f.heating, QStringLiteral("optHeating(%1)").arg(heating))->setChecked(true);
        f.heating->Ok();
        Find<QComboBox>(*f.steel, QStringLiteral("cboProfile"))->setCurrentIndex(1);
        Option(*f.steel, "optSection", protectedSection ? 1 : 0)->setChecked(true);
        Option(*f.steel, "optExposure", exposure)->setChecked(true);
        Option(*f.steel, "optEncasement", encasement)->setChecked(true);
        Find<QLineEdit>(*f.steel, QStringLiteral("txtThickness"))->setText(QStringLiteral("20"));
        f.steel->Ok();

        const document::ProjectData& project = f.host.project;
        const ChosenSection chosen = ReadChosenSection(project, f.sources.catalogue);
        QCOMPARE(QString::fromStdString(chosen.profileName), QStringLiteral("IPE 300"));
        const SteelTemperatureJobBuild job = BuildSteelTemperatureJob(project, f.sources.catalogue);
        QVERIFY2(std::fabs(job.job.heating.sectionFactor - factor) < 0.01F,
                 qPrintable(QString::number(job.job.heating.sectionFactor)));
        const ResultSectionFactorValue shown =
            ResultSectionFactor(chosen.section, IsProtected(project.steel), ChosenExposure(project.steel),
                                ChosenEncasement(project.steel), ShadowFactorK(project.heating.optHeating));
        QVERIFY2(std::fabs(shown.factor - shownFactor) < 0.01F, qPrintable(QString::number(shown.factor)));
        QVERIFY2(std::fabs(shown.ksh - ksh) < 0.001F, qPrintable(QString::number(shown.ksh)));
    }

    void kappa1AndSketch_data()
    {
        QTest::addColumn<bool>("protectedSection");
        QTest::addColumn<int>("exposure");
        QTest::addColumn<int>("encasement");
        QTest::addColumn<QString>("decimal");
        QTest::addColumn<QString>("kappa1");
        QTest::addColumn<int>("sketch");
        QTest::newRow("unprotected, four sides") << false << 0 << 0 << "."
                                                 << "1" << 1;
        QTest::newRow("unprotected, three sides") << false << 1 << 1 << "."
                                                  << "0.7" << 2;
        QTest::newRow("unprotected, three sides, comma") << false << 1 << 0 << ","
                                                         << "0,7" << 2;
        QTest::newRow("protected, four sides, contour") << true << 0 << 0 << "."
                                                        << "1" << 3;
        QTest::newRow("protected, three sides, contour") << true << 1 << 0 << "."
                                                         << "0.85" << 4;
        QTest::newRow("protected, four sides, hollow") << true << 0 << 1 << "."
                                                       << "1" << 5;
        QTest::newRow("protected, three sides, hollow") << true << 1 << 1 << ","
                                                        << "0,85" << 6;
    }

    void kappa1AndSketch()
    {
        QFETCH(bool, protectedSection);
        QFETCH(int, exposure);
        QFETCH(int, encasement);
        QFETCH(QString, decimal);
        QFETCH(QString, kappa1);
        QFETCH(int, sketch);
        const auto locale = platform::FixedLocale::WithDecimal(decimal);
        const platform::ScopedLocale scoped(locale);
        SteelPagesFixture f;
        Option(*f.steel, "optSection", protectedSection ? 1 : 0)->setChecked(true);
        Option(*f.steel, "optExposure", exposure)->setChecked(true);
        Option(*f.steel, "optEncasement", encasement)->setChecked(true);
        QCOMPARE(VisibleSketch(*f.steel), sketch);
        f.steel->Ok();
        QCOMPARE(f.host.project.element.txtk1, kappa1);
    }

    void check_data()
    {
        QTest::addColumn<int>("section"); // -1: the user-defined source
        QTest::addColumn<int>("protection");
        QTest::addColumn<QString>("thickness");
        QTest::addColumn<QStringList>("cells"); // data rows from row 2, four cells each
        QTest::addColumn<bool>("valid");
        QTest::newRow("unprotected: whatever the protection holds")
            << 0 << 1 << "x" << QStringList{"", "0", "", ""} << true;
        QTest::newRow("user-defined section") << -1 << 0 << "" << QStringList{} << false;
        QTest::newRow("constant values") << 1 << 1 << "20" << QStringList{"", "1200", "1100", "0.2"} << true;
        QTest::newRow("thickness 0") << 1 << 1 << "0" << QStringList{"", "1200", "1100", "0.2"} << false;
        QTest::newRow("no thickness") << 1 << 1 << "" << QStringList{"", "1200", "1100", "0.2"} << false;
        QTest::newRow("thickness not a number") << 1 << 1 << "2 5" << QStringList{"", "1200", "1100", "0.2"} << false;
        QTest::newRow("unit mass 0") << 1 << 1 << "20" << QStringList{"", "0", "1100", "0.2"} << false;
        QTest::newRow("conductivity missing") << 1 << 1 << "20" << QStringList{"", "1200", "1100", ""} << false;
        QTest::newRow("catalogue values edited to 0") << 1 << 0 << "20" << QStringList{"", "300", "0", "0.1"} << false;
        QTest::newRow("table of two rows")
            << 1 << 2 << "20" << QStringList{"20", "300", "1200", "0.12", "400", "300", "1200", "0.15"} << true;
        QTest::newRow("table: a temperature of 0")
            << 1 << 2 << "20" << QStringList{"0", "300", "1200", "0.12"} << false;
        // A negative property is no material: refused although every cell is a number.
        QTest::newRow("table: a negative conductivity")
            << 1 << 2 << "20" << QStringList{"20", "300", "1200", "-0.12"} << false;
        QTest::newRow("table: letters only") << 1 << 2 << "20" << QStringList{"20", "abc", "1200", "0.12"} << false;
        // The heating would read only the leading digits of these.
        QTest::newRow("table: 12 and a letter") << 1 << 2 << "20" << QStringList{"20", "12a", "1200", "0.12"} << false;
        QTest::newRow("table: a comma where \".\" is the separator")
            << 1 << 2 << "20" << QStringList{"20", "300", "1200", "1,2"} << false;
        QTest::newRow("constant values: a comma where \".\" is the separator")
            << 1 << 1 << "20" << QStringList{"", "300", "1200", "1,2"} << false;
        QTest::newRow("constant values: a unit mass past 1000000")
            << 1 << 1 << "20" << QStringList{"", "1e9", "1200", "0.12"} << false;
        QTest::newRow("table: rows below an empty row are not examined")
            << 1 << 2 << "20" << QStringList{"20", "300", "1200", "0.12", "", "", "", "", "x", "x", "x", "x"} << true;
        QTest::newRow("table: a row with one empty cell")
            << 1 << 2 << "20" << QStringList{"20", "300", "", "0.12"} << false;
    }

    void check()
    {
        QFETCH(int, section);
        QFETCH(int, protection);
        QFETCH(QString, thickness);
        QFETCH(QStringList, cells);
        QFETCH(bool, valid);
        SteelPagesFixture f;
        if (section < 0) {
            f.steel->RevealProfileSource();
            Option(*f.steel, "optSteel", 1)->setChecked(true);
        } else {
            Option(*f.steel, "optSection", section)->setChecked(true);
        }
        Option(*f.steel, "optProtection", protection)->setChecked(true);
        Find<QLineEdit>(*f.steel, QStringLiteral("txtThickness"))->setText(thickness);
        auto* grid = Find<pagekit::Grid>(*f.steel, QStringLiteral("msgProtection"));
        for (int i = 0; i < cells.size(); ++i)
            grid->SetTextMatrix(2 + i / 4, i % 4, cells.at(i));
        QCOMPARE(f.steel->Check(), valid);
        f.steel->Recheck();
        QCOMPARE(OkEnabled(*f.steel), valid);
    }

    void userDefinedSourceHidesTheLists()
    {
        SteelPagesFixture f;
        auto* types = Find<QComboBox>(*f.steel, QStringLiteral("cboType"));
        types->setCurrentIndex(2);
        QVERIFY(Option(*f.steel, "optSteel", 1)->isHidden());
        f.steel->RevealProfileSource();
        QVERIFY(!Option(*f.steel, "optSteel", 1)->isHidden());
        Option(*f.steel, "optSteel", 1)->setChecked(true);
        QVERIFY(types->isHidden());
        QVERIFY(Find<QComboBox>(*f.steel, QStringLiteral("cboProfile"))->isHidden());
        QVERIFY(!Find<QPushButton>(*f.steel, QStringLiteral("cmdSection"))->isHidden());
        QCOMPARE(Find<QLabel>(*f.steel, QStringLiteral("lblSection(8)"))->text(), QStringLiteral("Not Defined"));
        QVERIFY(!OkEnabled(*f.steel));
        Option(*f.steel, "optSteel", 0)->setChecked(true);
        QVERIFY(!types->isHidden());
        QCOMPARE(types->currentIndex(), 2);
        QVERIFY(OkEnabled(*f.steel));
    }

    void unprotectedGreysTheProtection()
    {
        SteelPagesFixture f;
        const QStringList controls{"fraSteel(2)",   "fraSteel(4)",      "cboMaterial",      "txtThickness",
                                   "msgProtection", "optProtection(2)", "optEncasement(1)", "lblSection(6)"};
        for (const QString& name : controls)
            QVERIFY2(!Find<QWidget>(*f.steel, name)->isEnabled(), qPrintable(name));
        Option(*f.steel, "optSection", 1)->setChecked(true);
        for (const QString& name : controls)
            QVERIFY2(Find<QWidget>(*f.steel, name)->isEnabled(), qPrintable(name));
        // The constant values replace the catalogue list by a name of the user's.
        Option(*f.steel, "optProtection", 1)->setChecked(true);
        QVERIFY(Find<QComboBox>(*f.steel, QStringLiteral("cboMaterial"))->isHidden());
        QVERIFY(!Find<QLineEdit>(*f.steel, QStringLiteral("txtMaterial"))->isHidden());
    }

    void materialNameAloneIsNoChange()
    {
        SteelPagesFixture f;
        f.Name(QStringLiteral("Hall"));
        Option(*f.steel, "optSection", 1)->setChecked(true);
        f.steel->Ok();
        f.host.flags.ClearIsDirty();
        Find<QLineEdit>(*f.steel, QStringLiteral("txtMaterial"))->setText(QStringLiteral("Board"));
        f.steel->Ok();
        QVERIFY(!f.host.flags.Steel.Dirty);
        QCOMPARE(f.host.project.steel.txtMaterial, QStringLiteral("Board"));
    }

    void okAndCancelRoundTrip()
    {
        SteelPagesFixture f;
        f.steel->Open();
        Find<QComboBox>(*f.steel, QStringLiteral("cboType"))->setCurrentIndex(1);
        Find<QComboBox>(*f.steel, QStringLiteral("cboProfile"))->setCurrentIndex(4);
        Option(*f.steel, "optSection", 1)->setChecked(true);
        Option(*f.steel, "optProtection", 2)->setChecked(true);
        Find<QLineEdit>(*f.steel, QStringLiteral("txtThickness"))->setText(QStringLiteral("25"));
        Find<QLineEdit>(*f.steel, QStringLiteral("txtMaterial"))->setText(QStringLiteral("Board"));
        auto* grid = Find<pagekit::Grid>(*f.steel, QStringLiteral("msgProtection"));
        const QStringList rows{"20", "300", "1200", "0.12", "400", "300", "1200", "0.15"};
        for (int i = 0; i < rows.size(); ++i)
            grid->SetTextMatrix(2 + i / 4, i % 4, rows.at(i));
        f.steel->Recheck();
        QVERIFY(OkEnabled(*f.steel));
        f.steel->Ok();
        const document::SteelPage confirmed = f.host.project.steel;
        QCOMPARE(confirmed.cboType, 1);
        QCOMPARE(confirmed.cboProfile, 4);
        QCOMPARE(confirmed.optSection, 1);
        QCOMPARE(confirmed.optProtection, 2);
        QCOMPARE(confirmed.txtThickness, QStringLiteral("25"));
        QCOMPARE(confirmed.txtMaterial, QStringLiteral("Board"));
        QCOMPARE(QStringList(confirmed.msgProtection[1].begin(), confirmed.msgProtection[1].end()), rows.mid(4));
        QVERIFY(confirmed.msgProtection[2][0].isEmpty());

        // Edits then Cancel: the page is as confirmed, and so is the document.
        f.steel->Open();
        Find<QComboBox>(*f.steel, QStringLiteral("cboType"))->setCurrentIndex(3);
        Option(*f.steel, "optProtection", 1)->setChecked(true);
        Option(*f.steel, "optSection", 0)->setChecked(true);
        Find<QLineEdit>(*f.steel, QStringLiteral("txtThickness"))->setText(QStringLiteral("40"));
        f.steel->Cancel();
        QVERIFY(!f.host.flags.Steel.Changed);
        QCOMPARE(f.host.project.steel, confirmed);
        QCOMPARE(Find<QComboBox>(*f.steel, QStringLiteral("cboProfile"))->currentText(), QStringLiteral("HEA 180"));
        QVERIFY(Option(*f.steel, "optProtection", 2)->isChecked());
        QCOMPARE(grid->Rows(), 34);
        QCOMPARE(RowTexts(*grid, 3), rows.mid(4));
        QVERIFY(grid->isEnabled());
        QCOMPARE(VisibleSketch(*f.steel), 3);
        f.steel->Ok();
        QCOMPARE(f.host.project.steel, confirmed);
    }
};

int RunSteelProfilePageTests(int argc, char** argv)
{
    SteelProfilePageTest test;
    return QTest::qExec(&test, argc, argv);
}

} // namespace fyrel::steel::test

#include "pages_profile_test.moc"
