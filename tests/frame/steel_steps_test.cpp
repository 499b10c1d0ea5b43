#include "window_test_support.h"
#include "window_tests.h"

#include "app/frame/main_menus.h"
#include "app/frame/status_panels.h"
#include "app/frame/window_steel_steps.h"

#include <QAction>

#include <QFile>
#include <QTest>

namespace fyrel::frame::test {

// The flow chart's steel steps as the program wires them into the window.
class SteelStepsTest : public QObject {
    Q_OBJECT

private slots:
    void nominalSteelTemperatureNamesTheProjectAndWritesItsFiles()
    {
        using namespace platform::msg;
        struct Row {
            const char* name;
            int answer;
            bool computed;
        };
        const Row rows[] = {
            {"No at the save question computes nothing", kResultNo, false},
            {"Yes names the project, then the member is heated by the ISO curve", kResultYes, true},
        };
        for (const Row& row : rows) {
            const RowNote note(row.name);
            Harness h;
            MainWindow& w = *h.window;
            WindowSteelSteps steps(w);
            w.SetSteelService(&steps);
            w.Document().heating.optHeating = 3;
            h.box.Answer(row.answer);
            h.dialog.Answer(h.PathOf(QStringLiteral("Hall.fyr")));

            w.RunFlowStep(5);
            QCOMPARE(h.Prompts().value(0),
                     QStringLiteral("You must save data before continuing.\r\nSave new values to file ?"));
            QCOMPARE(w.Results().SteelResultsReady, row.computed);
            QCOMPARE(QFile::exists(h.PathOf(QStringLiteral("Hall.stt"))), row.computed);
            QCOMPARE(QFile::exists(h.PathOf(QStringLiteral("Hall.nat"))), row.computed);
            QCOMPARE(w.Menus().Item(QStringLiteral("mnuViewSteelTemp"))->isEnabled(), row.computed);
            QCOMPARE(w.Document().ProjectName, row.computed ? QStringLiteral("Hall") : QString());
            QCOMPARE(w.StatusBar().Text(1), row.computed ? QStringLiteral("Hall.fyr") : QString());
        }
    }
};

int RunSteelStepTests(int argc, char** argv)
{
    SteelStepsTest test;
    return QTest::qExec(&test, argc, argv);
}

} // namespace fyrel::frame::test

#include "steel_steps_test.moc"
