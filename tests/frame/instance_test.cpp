#include "window_test_support.h"
#include "window_tests.h"

#include "app/frame/calc/instance_channel.h"
#include "app/frame/calc/previous_instance.h"
#include "app/frame/startup.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>

namespace fyrel::frame::test {
namespace {

using namespace platform::msg;

// A channel of this test's own, apart from any copy of the program the user runs.
QString TestChannelName(const char* test)
{
    return QStringLiteral("FyrelTest-%1-%2").arg(QCoreApplication::applicationPid()).arg(QLatin1String(test));
}

} // namespace

class InstanceTest : public QObject {
    Q_OBJECT

private slots:
    void aSecondCopyAsksAndHandsOver()
    {
        struct Row {
            const char* name;
            bool firstRuns;
            QList<int> answers;
            InstanceDecision decision;
            bool handedOver;
        };
        const Row rows[] = {
            {"no other copy: no question", false, {}, InstanceDecision::Run, false},
            {"Yes hands the command line over and ends", true, {kResultYes}, InstanceDecision::End, true},
            {"No runs a second copy", true, {kResultNo}, InstanceDecision::RunSecond, false},
            {"Cancel ends without handing over", true, {kResultCancel}, InstanceDecision::End, false},
        };
        for (const Row& row : rows) {
            const RowNote note(row.name);
            const QString name = TestChannelName(row.name);
            InstanceChannel first(name);
            if (row.firstRuns) {
                QVERIFY2(first.Listen(), row.name);
            }
            QSignalSpy received(&first, &InstanceChannel::CommandLineReceived);
            platform::ScriptedMessageBox box(row.answers);
            platform::ScopedMessageBox scope(box);
            InstanceChannel second(name);
            QVERIFY2(CheckPreviousInstance(second, QStringLiteral("/projects/Hall.fyr")) == row.decision, row.name);
            if (row.firstRuns) {
                QCOMPARE(box.ShownBoxes().size(), 1);
                QCOMPARE(box.ShownBoxes()[0].prompt, QStringLiteral("A previous instance of Fyrel v2.2 is running.\r\n"
                                                                    "Do you want to switch to the previous instance?"));
                QCOMPARE(box.ShownBoxes()[0].style, kQuestion + kYesNoCancel);
                QCOMPARE(box.ShownBoxes()[0].title, QStringLiteral("Fyrel v2.2"));
            } else {
                QVERIFY2(box.ShownBoxes().isEmpty(), row.name);
            }
            if (row.handedOver) {
                QVERIFY2(received.wait(10000), row.name);
                QCOMPARE(received.first().first().toString(), QStringLiteral("/projects/Hall.fyr"));
            } else {
                // The look whether a copy runs is no hand-over.
                QCoreApplication::processEvents();
                QTest::qWait(100);
                QVERIFY2(received.isEmpty(), row.name);
            }
        }
    }

    void aCopyLeftBehindByACrashDoesNotBlockTheNext()
    {
        const QString name = TestChannelName("stale");
        {
            InstanceChannel crashed(name);
            QVERIFY(crashed.Listen());
        }
        // The channel's socket file may outlive its server after a crash; nobody answers on it.
        InstanceChannel next(name);
        QVERIFY(!next.AnotherCopyRuns());
        QVERIFY(next.Listen());
    }

    void aProjectHandedOverDuringTheStartIsOpenedWhenTheStartHasFinished()
    {
        Harness h;
        const QString path = h.WriteProject(QStringLiteral("Hall"));
        MainWindow starting({QString::fromLatin1(FYREL_BIN_DIR), false});
        starting.HandOver(path);
        QCOMPARE(starting.Document().ProjectName, QString());
        StartupOptions options;
        options.splashMinimumMs = 0;
        QVERIFY(RunStartup(starting, options));
        QCOMPARE(starting.Document().ProjectName, QStringLiteral("Hall"));
    }

    void aHandedOverProjectIsOpenedAfterTheSaveQuestion()
    {
        Harness h;
        const QString path = h.WriteProject(QStringLiteral("Hall"));
        InstanceChannel channel(TestChannelName("window"));
        QVERIFY(channel.Listen());
        connect(&channel, &InstanceChannel::CommandLineReceived, h.window.get(), &MainWindow::HandOver);
        QSignalSpy received(&channel, &InstanceChannel::CommandLineReceived);

        h.window->Flags().Parameters.Dirty = true;
        h.box.Answer(kResultNo);
        QVERIFY(InstanceChannel(TestChannelName("window")).HandOver(path));
        QVERIFY(received.wait(10000));
        QCOMPARE(h.Prompts(), QStringList{QStringLiteral("Save changes to Untitled?")});
        QCOMPARE(h.window->Document().ProjectName, QStringLiteral("Hall"));
        QCOMPARE(h.window->RecentFiles().File(1), path);

        // Cancel keeps the analysis that is open.
        h.window->Flags().Parameters.Dirty = true;
        h.box = platform::ScriptedMessageBox({kResultCancel});
        const QString other = h.WriteProject(QStringLiteral("Other"));
        QVERIFY(InstanceChannel(TestChannelName("window")).HandOver(other));
        QVERIFY(received.wait(10000));
        QCOMPARE(h.window->Document().ProjectName, QStringLiteral("Hall"));
        QVERIFY(h.window->Flags().CheckIsDirty());

        // During a zone run a handed-over path is not opened, only announced; an empty one never is.
        FakeZoneRun run;
        run.running = true;
        h.window->SetZoneRunService(&run);
        h.box = platform::ScriptedMessageBox();
        h.window->HandOver(other);
        run.running = false;
        h.window->HandOver(QString());
        QCOMPARE(h.Prompts(), QStringList{QStringLiteral(
                                  "A zone run is under way. Other.fyr will be opened when the run has ended.")});
        QCOMPARE(h.window->Document().ProjectName, QStringLiteral("Hall"));
    }
};

int RunInstanceTests(int argc, char** argv)
{
    InstanceTest test;
    return QTest::qExec(&test, argc, argv);
}

} // namespace fyrel::frame::test

#include "instance_test.moc"
