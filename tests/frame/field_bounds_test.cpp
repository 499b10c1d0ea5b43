#include "program_harness.h"

#include "app/frame/flow_chart.h"
#include "app/frame/calc/flow_steps.h"
#include "app/pagekit/page.h"
#include "platform/services/locale_access.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <vector>

// Values no engineer means, typed into the pages of the program as its start-up builds them: each
// keeps its page's OK unavailable, so that it never reaches the project file, a run or a check.

namespace fyrel::frame::test {
namespace {

const QString kOffice = QStringLiteral(FYREL_FIXTURES "/document/project/rect_design_fire.fyr");
const QString kAnyShaped = QStringLiteral(FYREL_FIXTURES "/document/project/any_user_fire.fyr");

bool OpenProject(Harness& h, const QString& source)
{
    const QString project = h.PathOf(QStringLiteral("Office.fyr"));
    return h.started && QFile::copy(source, project) && h.window->Commands().OpenAnalysis(project);
}

QByteArray SavedProject(Harness& h)
{
    QFile file(h.PathOf(QStringLiteral("Office.fyr")));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// One field and the texts it must refuse. The program runs with "." as its decimal separator, so
// a text with "," is a number typed in another locale.
struct Field {
    int step;
    const char* box;
    std::vector<const char*> bad;
    const char* good;
    // What the page needs before the field counts (an analysis chosen), or nothing.
    std::function<void(QWidget&)> prepare;
};

void UserDefinedBending(QWidget& page)
{
    page.findChild<QComboBox*>(QStringLiteral("cboAnalysis"))->setCurrentIndex(2);
    auto* typed = page.findChild<QCheckBox*>(QStringLiteral("chkElement"));
    if (!typed->isChecked())
        typed->click();
    page.findChild<QLineEdit*>(QStringLiteral("txtMfid"))->setText(QStringLiteral("80"));
}

const std::vector<Field>& Fields()
{
    static const std::vector<Field> fields = {
        // A dimension, a time, a fraction and a partial factor.
        {step::kCompartment, "txtRectCompartment(0)", {"abc", "", "-5", "0", "1000000000", "3,2"}, "3.2", {}},
        {step::kParameters, "txtParameters(6)", {"abc", "", "-5", "0", "1000000000", "7200,5"}, "7200", {}},
        {step::kParameters, "txtParameters(2)", {"abc", "", "-5", "2", "0,5"}, "0.8", {}},
        {step::kParameters, "txtParameters(12)", {"abc", "", "-5", "0", "1000000000", "1,1"}, "1", {}},
        // Temperatures of the strategy, heights of the fire.
        {step::kStrategy, "txtStrategy(0)", {"abc", "", "-300", "500,5"}, "500", {}},
        {step::kFire, "txtFireElevation", {"abc", "", "-5", "1000000000", "0,5"}, "0", {}},
        {step::kFire, "txtFuelHeight", {"abc", "", "-5", "1000000000", "0,5"}, "0.5", {}},
        // kappa2 of a design moment typed by the user.
        {step::kElement, "txtk2", {"abc", "", "-5", "0", "5", "0,9"}, "0.9", UserDefinedBending},
    };
    return fields;
}

} // namespace

class FieldBoundsTest : public QObject {
    Q_OBJECT

private slots:
    void badValuesKeepOkUnavailableAndOutOfTheFile()
    {
        ProgramHarness program;
        Harness& h = program.h;
        QVERIFY(OpenProject(h, kOffice));
        MainWindow& w = *h.window;
        for (const Field& field : Fields()) {
            const QString name = QString::fromLatin1(field.box);
            w.RunFlowStep(field.step);
            auto* page = qobject_cast<pagekit::Page*>(w.CurrentPage());
            QVERIFY2(page != nullptr, field.box);
            if (field.prepare)
                field.prepare(*page);
            auto* box = page->findChild<QLineEdit*>(name);
            QVERIFY2(box != nullptr, field.box);
            for (const char* bad : field.bad) {
                box->setText(QString::fromLatin1(bad));
                QVERIFY2(!page->OkButton()->isEnabled(),
                         qPrintable(name + QStringLiteral(" = \"") + bad + QLatin1Char('"')));
                // Enter presses OK only when it is available.
                QTest::keyClick(box, Qt::Key_Return);
                QCOMPARE(w.CurrentPage(), page);
            }
            box->setText(QString::fromLatin1(field.good));
            QVERIFY2(page->OkButton()->isEnabled(), field.box);
            page->CancelButton()->click();
        }
        // Whatever was typed, the saved project holds none of it.
        QVERIFY(w.Commands().SaveFile());
        const QByteArray saved = SavedProject(h);
        QVERIFY(!saved.isEmpty());
        for (const char* refused : {"abc", "1000000000", "7200,5", "-300"})
            QVERIFY2(!saved.contains(refused), refused);
    }

    // A count is a whole number in its range, written as typed: a text the page lets through must
    // read back from the saved file ("4-" reads as 4 on the page, but the reader takes the number
    // of walls as a whole line and would refuse the file).
    void countsTakeOnlyWholeNumbersTheFileReadsBack()
    {
        ProgramHarness program;
        Harness& h = program.h;
        QVERIFY(OpenProject(h, kAnyShaped));
        MainWindow& w = *h.window;
        w.RunFlowStep(step::kCompartment);
        auto* page = qobject_cast<pagekit::Page*>(w.CurrentPage());
        QVERIFY(page != nullptr);
        for (const char* name : {"txtAnyCompartment(1)", "txtExtractors"}) {
            auto* box = page->findChild<QLineEdit*>(QString::fromLatin1(name));
            QVERIFY2(box != nullptr, name);
            const QString kept = box->text();
            for (const char* bad : {"4-", "1+", "abc", "", "-5", "2,5", "1000000000"}) {
                box->setText(QString::fromLatin1(bad));
                QVERIFY2(!page->OkButton()->isEnabled(),
                         qPrintable(QString::fromLatin1(name) + QStringLiteral(" = ") + bad));
            }
            box->setText(kept);
            QVERIFY2(page->OkButton()->isEnabled(), name);
        }
        page->OkButton()->click();
        QVERIFY(w.Commands().SaveFile());
        QVERIFY(w.Commands().OpenAnalysis(h.PathOf(QStringLiteral("Office.fyr"))));
    }

    // A project file can hold what the page refuses: its height of 1e9 m leaves the compartment
    // unconfirmed, so that no solver input is written and no run starts.
    void heightBeyondItsBoundNeverReachesARun()
    {
        ProgramHarness program;
        Harness& h = program.h;
        QFile golden(kOffice);
        QVERIFY(golden.open(QIODevice::ReadOnly));
        QByteArray bytes = golden.readAll();
        // The height is the first dimension after "Flat".
        const QByteArray dimensions = "Flat\r\n3.2\r\n";
        QVERIFY(bytes.contains(dimensions));
        bytes.replace(dimensions, "Flat\r\n1000000000\r\n");
        const QString source = h.PathOf(QStringLiteral("source.fyr"));
        QFile tall(source);
        QVERIFY(tall.open(QIODevice::WriteOnly) && tall.write(bytes) == bytes.size());
        tall.close();
        QVERIFY(OpenProject(h, source));

        MainWindow& w = *h.window;
        QVERIFY(!w.FlowChartPage().Button(step::kZoneTemperature).isEnabled());
        w.RunFlowStep(step::kCompartment);
        auto* compartment = qobject_cast<pagekit::Page*>(w.CurrentPage());
        QVERIFY(compartment != nullptr);
        QVERIFY(!compartment->OkButton()->isEnabled());
        QVERIFY(!QFile::exists(h.PathOf(QStringLiteral("Office.dat"))));
    }
};

} // namespace fyrel::frame::test

int main(int argc, char** argv)
{
    return fyrel::frame::test::RunTestProgram<fyrel::frame::test::FieldBoundsTest>(argc, argv);
}

#include "field_bounds_test.moc"
