#include "tests/steel/pages_support.h"

#include "app/steel/calc/critical_temperature.h"
#include "app/steel/calc/profile_catalogue.h"
#include "app/steel/calc/steel_step_input.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

namespace fyrel::steel::test {
namespace {

// The moments of one axis's diagram as typed on its page: the diagram kind, then end moment 1, end
// moment 2 and the moment of the lateral loads.
struct DiagramEntry {
    int kind = -1; // -1: the diagram is not defined
    QStringList moments;
};

// What the user does on the element page and on the diagram pages, in this order: the entries of
// the element page (control name, text, ...), the diagram of axis y, the diagram of axis z, then
// further entries of the element page.
struct MemberEdits {
    int analysis = 0;
    QStringList entries;
    DiagramEntry y;
    DiagramEntry z;
    QStringList later;
};

} // namespace
} // namespace fyrel::steel::test

Q_DECLARE_METATYPE(fyrel::steel::test::MemberEdits)

namespace fyrel::steel::test {
namespace {

void Enter(ElementPage& page, const QStringList& entries)
{
    for (int i = 0; i + 1 < entries.size(); i += 2) {
        const QString& name = entries.at(i);
        if (name == QLatin1String("chkElement"))
            Find<QCheckBox>(page, name)->setChecked(entries.at(i + 1) == QLatin1String("1"));
        else if (name == QLatin1String("cboElement"))
            Find<QComboBox>(page, name)->setCurrentIndex(entries.at(i + 1).toInt());
        else
            Find<QLineEdit>(page, name)->setText(entries.at(i + 1));
    }
}

// Opens the diagram page for `axis`, types the diagram and presses OK where the page lets the user.
void Define(SteelPagesFixture& f, int axis, const DiagramEntry& diagram)
{
    if (diagram.kind < 0)
        return;
    f.moment->OpenForAxis(axis);
    Find<QComboBox>(*f.moment, QStringLiteral("cboDiagram"))->setCurrentIndex(diagram.kind);
    for (int i = 0; i < diagram.moments.size(); ++i)
        Find<QLineEdit>(*f.moment, QStringLiteral("txtSlenderness(%1)").arg(i))->setText(diagram.moments.at(i));
    if (OkEnabled(*f.moment))
        f.moment->Ok();
    else
        f.moment->Cancel();
}

} // namespace

// The element page and the bending-moment diagram page judge the member's inputs as the
// fire-resistance step will: whatever they let the user confirm, the step takes; whatever the step
// would refuse, they refuse first, with their reason.
class MemberCheckAgreementTest : public QObject {
    Q_OBJECT

private slots:
    void pagesAcceptWhatTheStepTakes_data()
    {
        QTest::addColumn<MemberEdits>("edits");
        QTest::addColumn<QString>("refusal"); // the element page's reason line; empty: OK enabled
        const QStringList combined{"txtNMfi(0)",    "150", "txtNMfi(1)",    "40", "txtNMfi(2)", "10",
                                   "txtBLength(1)", "300", "txtBLength(2)", "300"};
        const QStringList noMomentZ{"txtNMfi(0)",    "150", "txtNMfi(1)",    "40", "txtNMfi(2)", "0",
                                    "txtBLength(1)", "300", "txtBLength(2)", "300"};
        const DiagramEntry endMoments{0, {"100", "-50", "0"}};
        const DiagramEntry noEndMoments{0, {"0", "0", "0"}};
        const QString zNeedsAnEndMoment = QStringLiteral("Shape of the Bending Moment Axis z: the bending-moment "
                                                         "diagram about the axis z - z needs an end moment that is not "
                                                         "0.");
        const QString zNotDefined = QStringLiteral("Shape of the Bending Moment Axis z: it is not defined.");
        QTest::newRow("tension") << MemberEdits{0, {"txtNfid", "120"}, {}, {}, {}} << QString();
        QTest::newRow("tension, a force of 0")
            << MemberEdits{0, {"txtNfid", "0"}, {}, {}, {}}
            << QStringLiteral("Nfi,d: 0 is out of range: it must be greater than 0 and at most 1000000 kN.");
        QTest::newRow("compression")
            << MemberEdits{1, {"txtNfid", "100", "txtBLength(1)", "300", "txtBLength(2)", "150"}, {}, {}, {}}
            << QString();
        QTest::newRow("bending, load and span")
            << MemberEdits{2, {"txtPfid", "10", "txtSpan", "5"}, {}, {}, {}} << QString();
        QTest::newRow("bending, the moment at its upper limit")
            << MemberEdits{2, {"txtPfid", "800000", "txtSpan", "5"}, {}, {}, {}} << QString();
        const struct {
            const char* load;
            const char* moment;
        } beyondTheMoment[] = {{"0", "0"}, {"-10", "-12.5"}, {"800001", "1000001"}};
        for (const auto& row : beyondTheMoment) {
            QTest::addRow("bending, a load of %s", row.load)
                << MemberEdits{2, {"txtPfid", row.load, "txtSpan", "5"}, {}, {}, {}}
                << QStringLiteral(
                       "Pfi,d: the design moment Mfi,d it gives over the span, %1 kNm, must be greater than 0 "
                       "and at most 1000000 kNm; change the load or the Span.")
                       .arg(QLatin1String(row.moment));
        }
        QTest::newRow("bending, a typed moment")
            << MemberEdits{2, {"chkElement", "1", "txtMfid", "50", "txtk2", "0.85"}, {}, {}, {}} << QString();
        QTest::newRow("combined, end moments on both axes")
            << MemberEdits{3, combined, endMoments, endMoments, {}} << QString();
        QTest::newRow("combined, no end moment under Mz,fi,d")
            << MemberEdits{3, combined, endMoments, noEndMoments, {}} << zNotDefined;
        QTest::newRow("combined, no end moment where no moment acts")
            << MemberEdits{3, noMomentZ, endMoments, noEndMoments, {}} << QString();
        QTest::newRow("combined, a moment typed after the diagram without end moments")
            << MemberEdits{3, noMomentZ, endMoments, noEndMoments, {"txtNMfi(2)", "10"}} << zNeedsAnEndMoment;
        QTest::newRow("combined, lateral loads alone under Mz,fi,d")
            << MemberEdits{3, combined, endMoments, DiagramEntry{1, {"0", "0", "0"}}, {}} << QString();
        QTest::newRow("combined, lateral loads without end moments")
            << MemberEdits{3, combined, endMoments, DiagramEntry{2, {"0", "0", "5"}}, {}} << zNotDefined;
        QTest::newRow("combined, lateral loads with one end moment")
            << MemberEdits{3, combined, endMoments, DiagramEntry{2, {"0", "20", "5"}}, {}} << QString();
    }

    void pagesAcceptWhatTheStepTakes()
    {
        QFETCH(MemberEdits, edits);
        QFETCH(QString, refusal);
        SteelPagesFixture f;
        // HEA 260 of the catalogue, confirmed on the steel profile page.
        Find<QComboBox>(*f.steel, QStringLiteral("cboType"))->setCurrentIndex(1);
        auto* profiles = Find<QComboBox>(*f.steel, QStringLiteral("cboProfile"));
        profiles->setCurrentIndex(profiles->findText(QStringLiteral("HEA 260")));
        f.steel->Ok();
        f.element->Open();
        Find<QComboBox>(*f.element, QStringLiteral("cboAnalysis"))->setCurrentIndex(edits.analysis);
        Enter(*f.element, edits.entries);
        Define(f, 1, edits.y);
        Define(f, 2, edits.z);
        Enter(*f.element, edits.later);
        f.element->Recheck();
        QCOMPARE(f.element->Refusal(), refusal);
        QCOMPARE(OkEnabled(*f.element), refusal.isEmpty());
        if (!refusal.isEmpty())
            return;

        f.element->Ok();
        const MemberCheckBuild build = BuildMemberCheckInput(f.host.project, f.sources.catalogue);
        QVERIFY2(build.message.empty(), build.message.c_str());
        const CriticalTemperatureResult result = CriticalTemperature(build.input);
        QVERIFY2(result.outcome != CheckOutcome::Refused, result.message.c_str());
    }

    // The step's refusal of a diagram and the pages' reasons are one rule in the same words.
    void theStepAndThePagesSayItAlike()
    {
        SteelPagesFixture f;
        Find<QComboBox>(*f.element, QStringLiteral("cboAnalysis"))->setCurrentIndex(3);
        Enter(*f.element, {"txtNMfi(0)", "150", "txtNMfi(1)", "0", "txtNMfi(2)", "10"});
        f.moment->OpenForAxis(2);
        QVERIFY(!OkEnabled(*f.moment));
        QCOMPARE(f.moment->Refusal(), QStringLiteral("End Moments: the bending-moment diagram about the axis z - z "
                                                     "needs an end moment that is not 0."));

        MemberCheckInput input;
        input.analysis = Analysis::BendingAndCompression;
        input.section = ReadProfile(f.sources.catalogue, "HEA 260").section;
        input.grade = "S 235";
        input.axialForce = 150;
        input.momentZ = 10;
        input.bucklingLengthY = input.bucklingLengthZ = 300;
        const CriticalTemperatureResult result = CriticalTemperature(input);
        QCOMPARE(result.outcome, CheckOutcome::Refused);
        QCOMPARE(result.message, std::string("The bending-moment diagram about the axis z - z needs an end moment "
                                             "that is not 0."));
    }
};

int RunMemberCheckAgreementTests(int argc, char** argv)
{
    MemberCheckAgreementTest test;
    return QTest::qExec(&test, argc, argv);
}

} // namespace fyrel::steel::test

#include "pages_member_check_test.moc"
