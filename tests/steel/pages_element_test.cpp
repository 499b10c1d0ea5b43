#include "tests/steel/pages_support.h"

#include "app/steel/calc/profile_catalogue.h"
#include "app/steel/calc/section_class.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <utility>

namespace fyrel::steel::test {
namespace {

QLineEdit* Box(const ElementPage& page, const char* name)
{
    return Find<QLineEdit>(page, QString::fromLatin1(name));
}

QComboBox* List(const QWidget& page, const char* name)
{
    return Find<QComboBox>(page, QString::fromLatin1(name));
}

QString Label(const ElementPage& page, int index)
{
    return Find<QLabel>(page, QStringLiteral("lblElement(%1)").arg(index))->text();
}

// Chooses a catalogue profile by its type and name on the steel profile page and confirms it.
void ChooseProfile(SteelPagesFixture& f, int type, const QString& name)
{
    List(*f.steel, "cboType")->setCurrentIndex(type);
    QComboBox* profiles = List(*f.steel, "cboProfile");
    profiles->setCurrentIndex(profiles->findText(name));
    QCOMPARE(profiles->currentText(), name);
    f.steel->Ok();
}

} // namespace

class ElementPageTest : public QObject {
    Q_OBJECT

private slots:
    void check_data()
    {
        QTest::addColumn<int>("analysis");
        QTest::addColumn<QStringList>("entries"); // control name, text, ...
        QTest::addColumn<bool>("valid");
        QTest::newRow("tension") << 0 << QStringList{"txtNfid", "120"} << true;
        // The force and the moment that the resistance is divided by, and kappa2, in their ranges.
        QTest::newRow("tension, a negative force") << 0 << QStringList{"txtNfid", "-5"} << false;
        QTest::newRow("tension, 1000000000 kN") << 0 << QStringList{"txtNfid", "1000000000"} << false;
        QTest::newRow("tension, 0") << 0 << QStringList{"txtNfid", "0"} << false;
        QTest::newRow("tension, -0") << 0 << QStringList{"txtNfid", "-0"} << false;
        QTest::newRow("compression") << 1
                                     << QStringList{"txtNfid", "100", "txtBLength(1)", "300", "txtBLength(2)", "150"}
                                     << true;
        QTest::newRow("compression, no buckling length")
            << 1 << QStringList{"txtNfid", "100", "txtBLength(1)", "300"} << false;
        QTest::newRow("compression, a force of 0")
            << 1 << QStringList{"txtNfid", "0", "txtBLength(1)", "3", "txtBLength(2)", "3"} << false;
        QTest::newRow("compression, a buckling length of -5")
            << 1 << QStringList{"txtNfid", "100", "txtBLength(1)", "-5", "txtBLength(2)", "3"} << false;
        QTest::newRow("bending, load and span") << 2 << QStringList{"txtPfid", "10", "txtSpan", "5"} << true;
        QTest::newRow("bending, no span") << 2 << QStringList{"txtPfid", "10"} << false;
        QTest::newRow("bending, typed moment")
            << 2 << QStringList{"chkElement", "1", "txtMfid", "50", "txtk2", "0.85"} << true;
        for (const char* kappa2 : {"0", "-5", "5", "abc", "0,9"}) {
            QTest::addRow("bending, typed moment with kappa2 %s", kappa2)
                << 2 << QStringList{"chkElement", "1", "txtMfid", "50", "txtk2", kappa2} << false;
        }
        QTest::newRow("bending, typed moment of 0")
            << 2 << QStringList{"chkElement", "1", "txtMfid", "0", "txtk2", "1"} << false;
        QTest::newRow("bending, kappa1 of a project file below 0.7")
            << 2 << QStringList{"chkElement", "1", "txtMfid", "50", "txtk2", "1", "txtk1", "0.5"} << false;
        QTest::newRow("bending, typed moment without kappa2")
            << 2 << QStringList{"chkElement", "1", "txtMfid", "50", "txtk2", ""} << false;
        QTest::newRow("combined, both diagrams defined")
            << 3 << QStringList{"txtNMfi(0)", "150",           "txtNMfi(1)", "40", "txtNMfi(2)", "10", "txtBLength(1)",
                                "300",        "txtBLength(2)", "300",        "y",  "",           "z",  ""}
            << true;
        QTest::newRow("combined, axis z not defined")
            << 3 << QStringList{"txtNMfi(0)", "150", "txtNMfi(1)", "40", "txtNMfi(2)", "10", "y", ""} << false;
        // The fire-resistance step reads the buckling lengths of this analysis too.
        for (const char* length : {"x", "0", "-5", "3-"}) {
            QTest::addRow("combined, buckling length %s", length)
                << 3
                << QStringList{"txtNMfi(0)", "150",           "txtNMfi(1)", "0", "txtNMfi(2)", "-1", "txtBLength(1)",
                               length,       "txtBLength(2)", "300",        "y", "",           "z",  ""}
                << false;
        }
    }

    void check()
    {
        QFETCH(int, analysis);
        QFETCH(QStringList, entries);
        QFETCH(bool, valid);
        SteelPagesFixture f;
        List(*f.element, "cboAnalysis")->setCurrentIndex(analysis);
        for (int i = 0; i + 1 < entries.size(); i += 2) {
            const QString& name = entries.at(i);
            if (name == QLatin1String("chkElement"))
                Find<QCheckBox>(*f.element, name)->setChecked(true);
            else if (name == QLatin1String("y") || name == QLatin1String("z")) {
                // A diagram of end moments 100 and -50 kNm, confirmed on its page.
                const int axis = name == QLatin1String("y") ? 1 : 2;
                (axis == 1 ? f.host.project.MomentDiagramY : f.host.project.MomentDiagramZ) = {0, 0, 100, -50, 0};
                f.element->DiagramConfirmed(axis);
            } else
                Find<QLineEdit>(*f.element, name)->setText(entries.at(i + 1));
        }
        f.element->Recheck();
        QCOMPARE(OkEnabled(*f.element), valid);
    }

    void analysisShowsItsInputs_data()
    {
        QTest::addColumn<int>("analysis");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<int>("sketch");
        QTest::newRow("tension") << 0 << QStringList{"fraElement(1)"} << 0;
        QTest::newRow("compression") << 1 << QStringList{"fraElement(1)", "fraElement(2)"} << 1;
        QTest::newRow("bending") << 2 << QStringList{"fraElement(6)"} << 3;
        QTest::newRow("bending and axial compression")
            << 3 << QStringList{"fraElement(2)", "fraElement(3)", "fraElement(8)"} << 12;
    }

    void analysisShowsItsInputs()
    {
        QFETCH(int, analysis);
        QFETCH(QStringList, shown);
        QFETCH(int, sketch);
        SteelPagesFixture f;
        List(*f.element, "cboAnalysis")->setCurrentIndex(3 - analysis);
        List(*f.element, "cboAnalysis")->setCurrentIndex(analysis);
        for (const int frame : {1, 2, 3, 6, 8}) {
            const QString name = QStringLiteral("fraElement(%1)").arg(frame);
            QCOMPARE(Find<QWidget>(*f.element, name)->isHidden(), !shown.contains(name));
        }
        for (int n = 0; n <= 12; ++n)
            QCOMPARE(Find<QWidget>(*f.element, QStringLiteral("picElement(%1)").arg(n))->isHidden(), n != sketch);
    }

    void gradesAndTheirStrength_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("profile");
        QTest::addColumn<int>("grade");
        QTest::addColumn<QString>("fy");
        QTest::addColumn<QString>("note");
        // IPE 80 is 5.2 mm thick at most; HEM 300 has 39 mm flanges.
        QTest::newRow("S 235, thin") << 0 << "IPE 80" << 0 << "235"
                                     << "";
        QTest::newRow("S 275, thin") << 0 << "IPE 80" << 1 << "275"
                                     << "";
        QTest::newRow("VELMOR 460, thin") << 0 << "IPE 80" << 6 << "460"
                                          << "";
        QTest::newRow("S 235, 39 mm") << 3 << "HEM 300" << 0 << "225"
                                      << "The thickness of the flange or web is greater than 16 mm, the yield strength "
                                         "is 225 N/mm\u00B2 not 235 N/mm\u00B2.";
        QTest::newRow("VELMOR 355 has one strength") << 3 << "HEM 300" << 4 << "355"
                                                     << "";
    }

    void gradesAndTheirStrength()
    {
        QFETCH(int, type);
        QFETCH(QString, profile);
        QFETCH(int, grade);
        QFETCH(QString, fy);
        QFETCH(QString, note);
        SteelPagesFixture f;
        QCOMPARE(List(*f.element, "cboSteel")->count(), 7);
        QCOMPARE(List(*f.element, "cboSteel")->itemText(3), QStringLiteral("S 355 M"));
        ChooseProfile(f, type, profile);
        f.element->Open();
        List(*f.element, "cboSteel")->setCurrentIndex(grade);
        QCOMPARE(Label(*f.element, 1), profile);
        QCOMPARE(Label(*f.element, 4), fy);
        const auto* icon = Find<QLabel>(*f.element, QStringLiteral("imgInfo(1)"));
        QCOMPARE(icon->isHidden(), note.isEmpty());
        if (!note.isEmpty())
            QCOMPARE(icon->toolTip(), note);
    }

    void classAtRoomTemperature_data()
    {
        QTest::addColumn<int>("analysis");
        QTest::newRow("compression") << 1;
        QTest::newRow("bending") << 2;
        QTest::newRow("bending and axial compression") << 3;
    }

    void classAtRoomTemperature()
    {
        QFETCH(int, analysis);
        SteelPagesFixture f;
        ChooseProfile(f, 1, QStringLiteral("HEA 260"));
        f.element->Open();
        QCOMPARE(Label(*f.element, 3), QStringLiteral("(irrelevant)"));
        List(*f.element, "cboSteel")->setCurrentIndex(2);
        List(*f.element, "cboAnalysis")->setCurrentIndex(analysis);
        Box(*f.element, "txtNMfi(0)")->setText(QStringLiteral("800"));
        const SectionProperties section = ReadProfile(f.sources.catalogue, "HEA 260").section;
        const int expected = analysis == 1   ? SectionClassCompression(section, 355)
                             : analysis == 2 ? SectionClassBending(section, 355)
                                             : SectionClassCombined(800, section, 355);
        QCOMPARE(Label(*f.element, 3), QStringLiteral("Class %1").arg(expected));
    }

    void firstBendingComputesTheMoment()
    {
        SteelPagesFixture f;
        QCOMPARE(List(*f.element, "cboElement")->currentIndex(), -1);
        Box(*f.element, "txtPfid")->setText(QStringLiteral("10"));
        Box(*f.element, "txtSpan")->setText(QStringLiteral("5"));
        List(*f.element, "cboAnalysis")->setCurrentIndex(2);
        QCOMPARE(List(*f.element, "cboElement")->currentIndex(), 0);
        QCOMPARE(Box(*f.element, "txtMfid")->text(), QStringLiteral("12.5"));
        QCOMPARE(Box(*f.element, "txtk2")->text(), QStringLiteral("1"));
        QCOMPARE(Label(*f.element, 17), QStringLiteral("P<sub>fi, d</sub> :"));
        QCOMPARE(Label(*f.element, 16), QStringLiteral("kN"));
        List(*f.element, "cboElement")->setCurrentIndex(1);
        QCOMPARE(Box(*f.element, "txtMfid")->text(), QStringLiteral("31.25"));
        QCOMPARE(Label(*f.element, 17), QStringLiteral("p<sub>fi, d</sub> :"));
        QCOMPARE(Label(*f.element, 16), QStringLiteral("kN/m"));
        QVERIFY(!Find<QWidget>(*f.element, QStringLiteral("picElement(4)"))->isHidden());
        // An empty span: no moment yet, kappa2 still written.
        Box(*f.element, "txtSpan")->clear();
        QCOMPARE(Box(*f.element, "txtMfid")->text(), QStringLiteral("0"));
        QCOMPARE(Box(*f.element, "txtk2")->text(), QStringLiteral("1"));
    }

    void designMoment_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("profile");
        QTest::addColumn<int>("grade");
        QTest::addColumn<int>("system"); // list index
        QTest::addColumn<QString>("load");
        QTest::addColumn<QString>("span");
        QTest::addColumn<QString>("sectionClass");
        QTest::addColumn<QString>("moment");
        QTest::addColumn<QString>("kappa2");
        QTest::addColumn<bool>("plastic");
        QTest::newRow("simple beam, mid-span load") << 0 << "IPE 300" << 0 << 0 << "10"
                                                    << "5"
                                                    << "Class 1"
                                                    << "12.5"
                                                    << "1" << true;
        QTest::newRow("cantilever, distributed") << 0 << "IPE 300" << 0 << 3 << "10"
                                                 << "5"
                                                 << "Class 1"
                                                 << "125"
                                                 << "1" << true;
        QTest::newRow("end span, class 1: simple-beam moment") << 0 << "IPE 300" << 0 << 4 << "16"
                                                               << "4"
                                                               << "Class 1"
                                                               << "16"
                                                               << "0.85" << true;
        QTest::newRow("end span, class 2: support moment") << 1 << "HEA 260" << 0 << 4 << "16"
                                                           << "4"
                                                           << "Class 2"
                                                           << "12"
                                                           << "0.85" << false;
        QTest::newRow("intermediate span, class 3: equal moments") << 1 << "HEA 260" << 2 << 6 << "16"
                                                                   << "4"
                                                                   << "Class 3"
                                                                   << "8"
                                                                   << "1" << false;
        QTest::newRow("a load that is no number counts 0") << 0 << "IPE 300" << 0 << 0 << "1O"
                                                           << "5"
                                                           << "Class 1"
                                                           << "0"
                                                           << "1" << true;
    }

    void designMoment()
    {
        QFETCH(int, type);
        QFETCH(QString, profile);
        QFETCH(int, grade);
        QFETCH(int, system);
        QFETCH(QString, load);
        QFETCH(QString, span);
        QFETCH(QString, sectionClass);
        QFETCH(QString, moment);
        QFETCH(QString, kappa2);
        QFETCH(bool, plastic);
        SteelPagesFixture f;
        ChooseProfile(f, type, profile);
        f.element->Open();
        List(*f.element, "cboAnalysis")->setCurrentIndex(2);
        List(*f.element, "cboSteel")->setCurrentIndex(grade);
        List(*f.element, "cboElement")->setCurrentIndex(system);
        Box(*f.element, "txtPfid")->setText(load);
        Box(*f.element, "txtSpan")->setText(span);
        QCOMPARE(Label(*f.element, 3), sectionClass);
        QCOMPARE(Box(*f.element, "txtMfid")->text(), moment);
        QCOMPARE(Box(*f.element, "txtk2")->text(), kappa2);
        QCOMPARE(!Find<QLabel>(*f.element, QStringLiteral("imgInfo(2)"))->isHidden(), plastic);
    }

    void typedMoment()
    {
        SteelPagesFixture f;
        List(*f.element, "cboAnalysis")->setCurrentIndex(2);
        Box(*f.element, "txtPfid")->setText(QStringLiteral("10"));
        Box(*f.element, "txtSpan")->setText(QStringLiteral("5"));
        QVERIFY(Box(*f.element, "txtMfid")->isReadOnly());
        Find<QCheckBox>(*f.element, QStringLiteral("chkElement"))->setChecked(true);
        QVERIFY(!Box(*f.element, "txtMfid")->isReadOnly());
        QVERIFY(!Box(*f.element, "txtk2")->isReadOnly());
        QVERIFY(!Box(*f.element, "txtPfid")->isEnabled());
        QVERIFY(!List(*f.element, "cboElement")->isEnabled());
        QVERIFY(!Find<QWidget>(*f.element, QStringLiteral("picElement(11)"))->isHidden());
        // Ticking keeps the computed values until the user types his own.
        QCOMPARE(Box(*f.element, "txtMfid")->text(), QStringLiteral("12.5"));
        Box(*f.element, "txtMfid")->setText(QStringLiteral("99"));
        Box(*f.element, "txtk2")->setText(QStringLiteral("0.9"));
        // What the user typed stays through another grade and another analysis chosen and left.
        for (const auto& [list, index] :
             {std::pair{"cboSteel", 2}, std::pair{"cboAnalysis", 0}, std::pair{"cboAnalysis", 2}}) {
            List(*f.element, list)->setCurrentIndex(index);
            QCOMPARE(Box(*f.element, "txtMfid")->text(), QStringLiteral("99"));
            QCOMPARE(Box(*f.element, "txtk2")->text(), QStringLiteral("0.9"));
        }
        Find<QCheckBox>(*f.element, QStringLiteral("chkElement"))->setChecked(false);
        QCOMPARE(Box(*f.element, "txtMfid")->text(), QStringLiteral("12.5"));
        QVERIFY(!Find<QWidget>(*f.element, QStringLiteral("picElement(3)"))->isHidden());
    }

    void openShowsTheProfileAndKappa1()
    {
        SteelPagesFixture f;
        Find<QRadioButton>(*f.steel, QStringLiteral("optExposure(1)"))->setChecked(true);
        ChooseProfile(f, 1, QStringLiteral("HEA 120"));
        f.Name(QStringLiteral("Hall"));
        f.element->Open();
        QCOMPARE(f.host.calls.mid(f.host.calls.size() - 2),
                 (QStringList{"caption Element - Hall", "show fraElement(0)"}));
        QCOMPARE(Label(*f.element, 1), QStringLiteral("HEA 120"));
        QCOMPARE(Box(*f.element, "txtk1")->text(), QStringLiteral("0.7"));
        QVERIFY(Box(*f.element, "txtk1")->isReadOnly());
    }

    void okMarksWithItsCheck_data()
    {
        QTest::addColumn<QString>("force");
        QTest::addColumn<bool>("mark");
        QTest::newRow("valid") << "100" << true;
        QTest::newRow("invalid: confirmed but not marked") << "0" << false;
    }

    void okMarksWithItsCheck()
    {
        QFETCH(QString, force);
        QFETCH(bool, mark);
        SteelPagesFixture f;
        f.Name(QStringLiteral("Hall"));
        f.element->Open();
        Box(*f.element, "txtNfid")->setText(force);
        f.host.calls.clear();
        f.element->Ok();
        QCOMPARE(f.host.calls,
                 (QStringList{"caption Fyrel v2.2 - Hall", "show flow chart",
                              QStringLiteral("step mark 7 %1").arg(mark), "panel 7 Element *", "refresh step 7"}));
        QCOMPARE(f.host.project.element.txtNfid, force);
    }

    void confirmedDiagramMarksTheElement()
    {
        SteelPagesFixture f;
        f.Name(QStringLiteral("Hall"));
        List(*f.element, "cboAnalysis")->setCurrentIndex(3);
        f.element->Ok();
        f.host.flags.ClearIsDirty();
        f.element->Open();
        f.moment->OpenForAxis(1);
        Find<QLineEdit>(*f.moment, QStringLiteral("txtSlenderness(0)"))->setText(QStringLiteral("40"));
        f.moment->Ok();
        // Cancel on the element page keeps the diagram and its mark; its OK still marks the page.
        f.element->Cancel();
        QCOMPARE(Label(*f.element, 30), QStringLiteral("(defined)"));
        QVERIFY(f.host.flags.Moment(1).Dirty);
        f.element->Open();
        f.element->Ok();
        QVERIFY(f.host.flags.Element.Dirty);
        QVERIFY(f.host.calls.contains(QStringLiteral("panel 7 Element *")));
    }

    void cancelRestoresAllButKappa1()
    {
        SteelPagesFixture f;
        List(*f.element, "cboAnalysis")->setCurrentIndex(1);
        Box(*f.element, "txtNfid")->setText(QStringLiteral("100"));
        Box(*f.element, "txtBLength(1)")->setText(QStringLiteral("300"));
        Box(*f.element, "txtBLength(2)")->setText(QStringLiteral("150"));
        f.element->Ok();
        const document::ElementPage confirmed = f.host.project.element;
        QCOMPARE(confirmed.cboAnalysis, 1);
        QCOMPARE(confirmed.txtBLength[1], QStringLiteral("150"));

        // The steel profile page sets kappa1 meanwhile: a Cancel here must not bring the old one back.
        Find<QRadioButton>(*f.steel, QStringLiteral("optExposure(1)"))->setChecked(true);
        f.steel->Ok();
        f.element->Open();
        List(*f.element, "cboAnalysis")->setCurrentIndex(2);
        Box(*f.element, "txtBLength(1)")->setText(QStringLiteral("1"));
        f.element->Cancel();
        QCOMPARE(List(*f.element, "cboAnalysis")->currentIndex(), 1);
        QCOMPARE(Box(*f.element, "txtBLength(1)")->text(), QStringLiteral("300"));
        QVERIFY(Find<QWidget>(*f.element, QStringLiteral("fraElement(6)"))->isHidden());
        QCOMPARE(Box(*f.element, "txtk1")->text(), QStringLiteral("0.7"));
        QVERIFY(!f.host.flags.Element.Changed);
        f.element->Ok();
        QCOMPARE(f.host.project.element.txtk1, QStringLiteral("0.7"));
        QCOMPARE(f.host.project.element.txtBLength, confirmed.txtBLength);
    }
};

int RunElementPageTests(int argc, char** argv)
{
    ElementPageTest test;
    return QTest::qExec(&test, argc, argv);
}

} // namespace fyrel::steel::test

#include "pages_element_test.moc"
