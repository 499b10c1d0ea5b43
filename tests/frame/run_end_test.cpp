#include "program_harness.h"
#include "window_tests.h"

#include "app/charts/chart_page.h"
#include "app/frame/flow_chart.h"
#include "app/frame/calc/flow_steps.h"
#include "app/frame/main_menus.h"
#include "app/frame/calc/mru_file_list.h"
#include "app/frame/status_panels.h"
#include "app/document/result_files.h"
#include "app/pagekit/page.h"
#include "app/run/calc/zone_run_end.h"

#include <cstring>
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QScopeGuard>
#include <QTimer>

#include <csignal>
#include <sys/types.h>
#include <unistd.h>

// How a zone run of the real engine host ends when the window closes under it, when its host is
// killed, or when another copy hands over a project meanwhile: every row written stays, the reason
// of the early end is the same in every reader before and after a reopen, and nothing of the run's
// project stays on top of the next one.

namespace fyrel::frame::test {
namespace {

namespace msg = platform::msg;

// Guards only: a run held up by a loaded machine still ends well within them.
constexpr int kRunGuardMs = 600000;
constexpr int kHostGuardMs = 60000;

const QString kGolden = QStringLiteral(FYREL_FIXTURES "/document/project/rect_design_fire.fyr");
const QString kComputing = QStringLiteral("Computing... Press Esc to Cancel.");
const QString kStopping = QStringLiteral("Stopping the run. Please Wait ... ");

// The engine host this process started: the child whose command is "Server".
pid_t HostPid()
{
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& entry : entries) {
        bool number = false;
        const int pid = entry.toInt(&number);
        if (!number) {
            continue;
        }
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!stat.open(QIODevice::ReadOnly)) {
            continue;
        }
        // "pid (comm) state ppid ..."
        const QByteArray line = stat.readAll();
        const qsizetype close = line.lastIndexOf(')');
        const QList<QByteArray> after = line.mid(close + 2).split(' ');
        if (line.contains("(Server)") && after.size() > 1 && after.at(1).toInt() == ::getpid()) {
            return pid;
        }
    }
    return 0;
}

// The complete result rows of ".pri" (after its two header lines).
int Rows(const QString& basePath)
{
    QFile pri(basePath + QStringLiteral(".pri"));
    if (!pri.open(QIODevice::ReadOnly)) {
        return 0;
    }
    return static_cast<int>(pri.readAll().count("\r\n")) - 2;
}

// Starts the zone run of the open project and lets it go on, a slice of the host's texts at a
// time (the host waits for each to be taken), until its result file holds `rows` rows; then the
// host's process id. 0 when the run ended first or never started.
pid_t RunUntilRows(MainWindow& w, const QString& basePath, int rows)
{
    w.RunFlowStep(step::kZoneTemperature);
    QElapsedTimer guard;
    guard.start();
    while (w.ZoneRun()->Running() && guard.elapsed() < kRunGuardMs) {
        if (Rows(basePath) >= rows) {
            return HostPid();
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return 0;
}

// What the readers of the results say about the end of the open project's run.
QString EarlyEndSaid(MainWindow& w)
{
    return run::EarlyEndText(run::ReadZoneRunEnd(w.Document()));
}

QString ChartFootnote(MainWindow& w)
{
    w.Menus().Item(QStringLiteral("mnuViewHotTemp"))->trigger();
    auto* charts = w.findChild<charts::ChartPage*>();
    if (charts == nullptr) {
        return {};
    }
    const QString footnote = charts->MainChart().footnote;
    charts->Close();
    return footnote;
}

QString SummaryText(MainWindow& w)
{
    auto* summary = w.findChild<QWidget*>(QStringLiteral("frmResFire"));
    auto* label = summary != nullptr ? summary->findChild<QLabel*>(QStringLiteral("lblResult")) : nullptr;
    return label != nullptr && summary->isVisible() ? label->text() : QString();
}

// The program with the golden project copied in as "Hall.fyr" and opened, so that a run writes
// beside the copy.
// A user who leaves a question unanswered: the box stays up while the program goes on, until the
// program withdraws it (answered as closed without a choice) or the guard passes (answered No).
class UnansweredBox final : public platform::MessageBox {
public:
    int Show(const QString& prompt, int, const QString&) override
    {
        prompts << prompt;
        withdrawn = false;
        QElapsedTimer guard;
        guard.start();
        while (!withdrawn && guard.elapsed() < kRunGuardMs) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        }
        return withdrawn ? msg::kResultCancel : msg::kResultNo;
    }
    void Withdraw() override { withdrawn = true; }

    QStringList prompts;
    bool withdrawn = false;
};

struct GoldenHall {
    GoldenHall() : project(program.h.PathOf(QStringLiteral("Hall.fyr"))), base(program.h.PathOf(QStringLiteral("Hall")))
    {
        ready = program.h.started && QFile::copy(kGolden, project) && w().Commands().OpenAnalysis(project);
    }
    Harness& h() { return program.h; }
    MainWindow& w() { return *program.h.window; }

    ProgramHarness program;
    QString project;
    QString base; // the run's files, without extension
    bool ready = false;
};

// The hall's run under way with rows written and its host held (SIGSTOP), with what its folder
// held then. The host is let go when this goes, so that a test that fails while it is held ends
// with its window.
struct HeldRun {
    HeldRun()
    {
        host = hall.ready ? RunUntilRows(hall.w(), hall.base, 2) : 0;
        held = host > 0 && ::kill(host, SIGSTOP) == 0;
        rows = Rows(hall.base);
        files = QDir(hall.h().folder.path()).entryList(QDir::Files);
    }
    ~HeldRun()
    {
        if (host > 0) {
            ::kill(host, SIGCONT);
        }
    }
    HeldRun(const HeldRun&) = delete;
    HeldRun& operator=(const HeldRun&) = delete;

    GoldenHall hall;
    pid_t host = 0;
    bool held = false;
    int rows = 0;
    QStringList files;
};

} // namespace

class RunEndTest : public QObject {
    Q_OBJECT

private slots:
    void init() { ClearSettings(); }

    // The tester's way: the host is held (SIGSTOP) while the window is closed with Yes to "Stop the
    // run and close Fyrel?"; while the status says "Stopping", the session asks twice to end
    // (SIGTERM, as a logout does), Ctrl+C comes (SIGINT) and the close box is clicked again. Each
    // joins the stop under way: no second question, the window stays until the host, let go, has
    // written its last row and its stop line; then it closes, every row written stays whole, and
    // the reopened project says "stopped by the user" where its results are read.
    void closingDuringARunStopsItAndKeepsItsRows()
    {
        GoldenHall hall;
        QVERIFY(hall.ready);
        Harness& h = hall.h();
        MainWindow& w = hall.w();
        const QString& project = hall.project;
        const QString& base = hall.base;
        w.show();

        const pid_t host = RunUntilRows(w, base, 2);
        QVERIFY2(host > 0, "the run is under way with rows written");
        QCOMPARE(w.StatusBar().ShownText(panel::kFile), kComputing);
        QCOMPARE(::kill(host, SIGSTOP), 0);
        // A test that fails while the host is held lets it go, so that it ends with the window.
        const auto letGo = qScopeGuard([host] { ::kill(host, SIGCONT); });
        const int rowsBefore = Rows(base);

        h.box.Answer(msg::kResultYes);
        QVERIFY2(!w.close(), "the window waits for the run's end");
        QCOMPARE(w.StatusBar().ShownText(panel::kFile), kStopping);
        for (const int signal : {SIGTERM, SIGTERM, SIGINT}) {
            QCOMPARE(::raise(signal), 0);
            QTest::qWait(100);
        }
        QVERIFY(!w.close());
        QTest::qWait(200);
        QVERIFY2(w.isVisible(), "a second request does not cut the stop short");
        QVERIFY(w.ZoneRun()->Running());
        QCOMPARE(w.StatusBar().ShownText(panel::kFile), kStopping);
        QCOMPARE(::kill(host, 0), 0);

        QCOMPARE(::kill(host, SIGCONT), 0);
        QTRY_VERIFY_WITH_TIMEOUT(!w.isVisible(), kHostGuardMs);
        QVERIFY(!w.ZoneRun()->Running());
        QVERIFY2(h.Prompts().value(0).startsWith(QStringLiteral("A zone run is under way. Stop the run")),
                 qPrintable(h.Prompts().join(QStringLiteral(" | "))));
        QCOMPARE(h.Prompts().size(), 1);
        QTRY_COMPARE_WITH_TIMEOUT(::kill(host, 0), -1, kHostGuardMs);
        QVERIFY(Rows(base) >= rowsBefore);
        QVERIFY2(SummaryText(w).isEmpty(), "a closing window shows no summary");

        ProgramHarness reopened({project});
        QVERIFY(reopened.h.started);
        MainWindow& again = *reopened.h.window;
        QVERIFY(again.Results().ZoneResultsReady);
        const QString said = EarlyEndSaid(again);
        QVERIFY2(said.endsWith(QStringLiteral(": stopped by the user")), qPrintable(said));
        QVERIFY2(ChartFootnote(again).endsWith(QStringLiteral(" - ") + said), qPrintable(ChartFootnote(again)));
    }

    // A host that does not answer at all (held for good): Esc on the flow chart, or a close with
    // SIGTERMs after it, shows "Stopping" at once; New says the run is being stopped; after the
    // bound the host is ended, and the run log says why, so that the reopened project says so too.
    void anEndRequestOnAHeldHostEndsItAfterTheBound_data()
    {
        QTest::addColumn<bool>("close");
        QTest::newRow("Esc") << false;
        QTest::newRow("close, then SIGTERM twice") << true;
    }
    void anEndRequestOnAHeldHostEndsItAfterTheBound()
    {
        QFETCH(bool, close);
        GoldenHall hall;
        QVERIFY(hall.ready);
        Harness& h = hall.h();
        MainWindow& w = hall.w();
        w.show();
        QVERIFY(BringToFront(w));

        const pid_t host = RunUntilRows(w, hall.base, 1);
        QVERIFY2(host > 0, "the run is under way with rows written");
        QCOMPARE(::kill(host, SIGSTOP), 0);
        // A test that fails while the host is held lets it go, so that it ends with the window.
        const auto letGo = qScopeGuard([host] { ::kill(host, SIGCONT); });
        if (close) {
            h.box.Answer(msg::kResultYes);
            QVERIFY(!w.close());
            QCOMPARE(::raise(SIGTERM), 0);
            QCOMPARE(::raise(SIGTERM), 0);
        } else {
            QTest::keyClick(&w, Qt::Key_Escape);
            w.Commands().NewAnalysis();
            QCOMPARE(h.Prompts().value(0),
                     QStringLiteral("The zone run is being stopped. Wait for its end, then try again."));
        }
        QCOMPARE(w.StatusBar().ShownText(panel::kFile), kStopping);

        QElapsedTimer waited;
        waited.start();
        QTRY_VERIFY_WITH_TIMEOUT(!w.ZoneRun()->Running(), kHostGuardMs);
        QVERIFY(waited.elapsed() < kHostGuardMs);
        QTRY_COMPARE_WITH_TIMEOUT(::kill(host, 0), -1, kHostGuardMs);
        QTRY_COMPARE_WITH_TIMEOUT(w.isVisible(), !close, kHostGuardMs);
        const QString said = EarlyEndSaid(w);
        QVERIFY2(said.endsWith(QStringLiteral(": stopped by the user; Server did not end within 30 s and was ended")),
                 qPrintable(said));
        if (!close) {
            QVERIFY2(SummaryText(w).contains(said), qPrintable(SummaryText(w)));
            QVERIFY(w.QueryClose());
            w.hide();
        }

        ProgramHarness reopened({hall.project});
        QVERIFY(reopened.h.started);
        QCOMPARE(EarlyEndSaid(*reopened.h.window), said);
    }

    // The window goes while its run goes on, as when the main program is ended without its close:
    // the host stops the engine, and the run log says that the main program ended, not the user.
    void aRunWhoseProgramWentSaysSoAfterAReopen()
    {
        QString project;
        pid_t host = 0;
        {
            GoldenHall hall;
            QVERIFY(hall.ready);
            project = hall.project;
            host = RunUntilRows(hall.w(), hall.base, 2);
            QVERIFY2(host > 0, "the run is under way with rows written");
            hall.h().window.reset();
            QTRY_COMPARE_WITH_TIMEOUT(::kill(host, 0), -1, kHostGuardMs);

            ProgramHarness reopened({project});
            QVERIFY(reopened.h.started);
            const QString said = EarlyEndSaid(*reopened.h.window);
            QVERIFY2(said.endsWith(QStringLiteral(": Fyrel ended during the run; Server stopped the engine")),
                     qPrintable(said));
        }
    }

    // A second copy that would start a run of the project whose run the first copy has under way
    // says so and starts nothing; nothing of the first run is deleted, and it ends as it would.
    void aSecondCopyStartsNoRunOfAProjectUnderWay()
    {
        HeldRun run;
        QVERIFY2(run.held, "the run is under way with rows written, its host held");
        GoldenHall& hall = run.hall;
        MainWindow& first = hall.w();
        const pid_t host = run.host;
        const int rows = run.rows;
        const QStringList& files = run.files;

        ProgramHarness second({hall.project});
        QVERIFY(second.h.started);
        MainWindow& other = *second.h.window;
        QCOMPARE(other.Document().ProjectName, QStringLiteral("Hall"));
        other.RunFlowStep(step::kZoneTemperature);
        QCOMPARE(second.h.Prompts(),
                 QStringList{QStringLiteral("A zone run of Hall.fyr is under way in another copy of Fyrel. Nothing "
                                            "was started: wait for the end of that run, then try again.")});
        QVERIFY(!other.ZoneRun()->Running());
        QCOMPARE(other.StatusBar().ShownText(panel::kFile), QStringLiteral("Hall.fyr"));
        QCOMPARE(QDir(hall.h().folder.path()).entryList(QDir::Files), files);
        QCOMPARE(Rows(hall.base), rows);

        QCOMPARE(::kill(host, SIGCONT), 0);
        QTRY_VERIFY_WITH_TIMEOUT(!first.ZoneRun()->Running(), kRunGuardMs);
        QVERIFY2(EarlyEndSaid(first).isEmpty(), qPrintable(EarlyEndSaid(first)));
        QVERIFY(Rows(hall.base) > rows);

        // The first run has ended: the second copy may run the project now.
        other.RunFlowStep(step::kZoneTemperature);
        QVERIFY(other.ZoneRun()->Running());
        other.ZoneRun()->Kill();
        QTRY_VERIFY_WITH_TIMEOUT(!other.ZoneRun()->Running(), kRunGuardMs);
        QCOMPARE(second.h.Prompts().size(), 1);
    }

    // "Stop the run and close?" left unanswered while the run reaches its end: the question is
    // withdrawn, since nothing is under way any more, and the close goes on without a stop; the
    // run reads as complete.
    void aStopQuestionIsWithdrawnWhenTheRunEndsFirst()
    {
        GoldenHall hall;
        QVERIFY(hall.ready);
        MainWindow& w = hall.w();
        const pid_t host = RunUntilRows(w, hall.base, 2);
        QVERIFY2(host > 0, "the run is under way with rows written");
        {
            UnansweredBox box;
            platform::ScopedMessageBox scoped(box);
            QVERIFY(w.close());
            QCOMPARE(box.prompts.size(), 1);
            QVERIFY(box.prompts.front().startsWith(QStringLiteral("A zone run is under way.")));
            QVERIFY(box.withdrawn);
        }
        QVERIFY(!w.ZoneRun()->Running());
        QVERIFY(hall.h().Prompts().isEmpty());
        ProgramHarness reopened({hall.project});
        QVERIFY(reopened.h.started);
        QVERIFY2(EarlyEndSaid(*reopened.h.window).isEmpty(), qPrintable(EarlyEndSaid(*reopened.h.window)));
    }

    // A second copy with the same project confirms a change of its fire while the first copy's run
    // is under way: the run keeps every file and reaches its end; the second copy keeps its change
    // and says what becomes of the results; once that run has ended they go, stale for the change.
    void anotherCopysChangeLeavesTheFilesOfARunUnderWay()
    {
        HeldRun run;
        QVERIFY2(run.held, "the run is under way with rows written, its host held");

        ProgramHarness second({run.hall.project});
        QVERIFY(second.h.started);
        MainWindow& other = *second.h.window;
        other.RunFlowStep(step::kFire);
        pagekit::Page* fire = other.PageAt(page::kFire);
        auto* area = fire->findChild<QLineEdit*>(QStringLiteral("txtFireArea"));
        QVERIFY(area != nullptr);
        area->setText(QStringLiteral("40"));
        QVERIFY2(fire->OkButton()->isEnabled(), qPrintable(fire->Refusal()));
        fire->OkButton()->click();
        QCOMPARE(other.Document().fire.txtFireArea, QStringLiteral("40"));
        QCOMPARE(second.h.Prompts(), QStringList{document::StaleResultsKeptText(QStringLiteral("Hall.fyr"))});
        QCOMPARE(QDir(run.hall.h().folder.path()).entryList(QDir::Files), run.files);
        QCOMPARE(Rows(run.hall.base), run.rows);
        QVERIFY(!other.ChartItemEnabled(ResultItemOf(ResultItem::HotZoneTemperature).chart));
        // Saving the change keeps the results owed.
        QVERIFY(other.Commands().SaveFile());
        QCOMPARE(QDir(run.hall.h().folder.path()).entryList(QDir::Files), run.files);

        QCOMPARE(::kill(run.host, SIGCONT), 0);
        QTRY_VERIFY_WITH_TIMEOUT(!run.hall.w().ZoneRun()->Running(), kRunGuardMs);
        const QString summary = SummaryText(run.hall.w());
        QVERIFY2(summary.startsWith(QStringLiteral("Results:")) && !summary.contains(QStringLiteral("ended early")),
                 qPrintable(summary));
        QCOMPARE(second.h.Prompts().size(), 1);

        QTRY_VERIFY_WITH_TIMEOUT(!other.Steps().Owed().Any(), kHostGuardMs);
        for (const char* extension : {".OUT", ".dat", ".pri"}) {
            QVERIFY2(!QFile::exists(run.hall.base + QLatin1String(extension)), extension);
        }
        QVERIFY(QFile::exists(run.hall.project));
    }

    // A change of the member's heating from another copy during the run owes the steel results
    // only, and says so: the run's files stay, and only the steel files wait for its end.
    void anotherCopysSteelOnlyChangeOwesTheSteelResultsOnly()
    {
        HeldRun run;
        QVERIFY2(run.held, "the run is under way with rows written, its host held");

        ProgramHarness second({run.hall.project});
        QVERIFY(second.h.started);
        MainWindow& other = *second.h.window;
        other.RunFlowStep(step::kHeating);
        pagekit::Page* heating = other.PageAt(page::kHeating);
        auto* iso = heating->findChild<QRadioButton*>(QStringLiteral("optHeating(3)"));
        auto* hydrocarbon = heating->findChild<QRadioButton*>(QStringLiteral("optHeating(5)"));
        QVERIFY(iso != nullptr && hydrocarbon != nullptr);
        (iso->isChecked() ? hydrocarbon : iso)->click();
        QVERIFY2(heating->OkButton()->isEnabled(), qPrintable(heating->Refusal()));
        heating->OkButton()->click();
        QCOMPARE(second.h.Prompts(), QStringList{document::StaleResultsKeptText(QStringLiteral("Hall.fyr"), true)});
        QVERIFY(other.Steps().Owed().steel);
        QVERIFY(!other.Steps().Owed().zone);
        QCOMPARE(QDir(run.hall.h().folder.path()).entryList(QDir::Files), run.files);
        QCOMPARE(Rows(run.hall.base), run.rows);
    }

    // Save As from another copy onto the project whose run is under way is refused with the reason:
    // the project file and every file of the run stay as they were.
    void saveAsOverAProjectUnderWayIsRefused()
    {
        HeldRun run;
        QVERIFY2(run.held, "the run is under way with rows written, its host held");
        const QByteArray project = [&] {
            QFile file(run.hall.project);
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        }();

        ProgramHarness second;
        QVERIFY(second.h.started);
        second.h.dialog.Answer(run.hall.project);
        QVERIFY(!second.h.window->Commands().SaveFileAs());
        QCOMPARE(second.h.Prompts(),
                 QStringList{document::RunUnderWayRefusal(QStringLiteral("Hall.fyr"),
                                                          QStringLiteral("The project was not saved over it"))});
        QCOMPARE(second.h.window->Document().ProjectName, QString());
        QFile file(run.hall.project);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), project);
        QCOMPARE(QDir(run.hall.h().folder.path()).entryList(QDir::Files), run.files);
        QCOMPARE(Rows(run.hall.base), run.rows);
    }

    // The program goes while its host is held; a new copy runs the same project to its end; then
    // the old host is let go. It writes nothing into the new run's files: the new log ends with its
    // own last line, and the new run reads as complete.
    void aLateHostWritesNothingIntoTheNextRunsFiles()
    {
        HeldRun run;
        QVERIFY2(run.held, "the run is under way with rows written, its host held");
        GoldenHall& hall = run.hall;
        const pid_t host = run.host;
        hall.h().window.reset();

        ProgramHarness next({hall.project});
        QVERIFY(next.h.started);
        MainWindow& w = *next.h.window;
        w.RunFlowStep(step::kZoneTemperature);
        QVERIFY(w.ZoneRun()->Running());
        QTRY_VERIFY_WITH_TIMEOUT(!w.ZoneRun()->Running(), kRunGuardMs);
        QVERIFY2(EarlyEndSaid(w).isEmpty(), qPrintable(EarlyEndSaid(w)));
        const auto bytes = [](const QString& path) {
            QFile file(path);
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        };
        const QByteArray log = bytes(hall.base + QStringLiteral(".OUT"));
        const QByteArray pri = bytes(hall.base + QStringLiteral(".pri"));
        QVERIFY(!log.isEmpty() && !pri.isEmpty());

        QCOMPARE(::kill(host, SIGCONT), 0);
        QTRY_COMPARE_WITH_TIMEOUT(::kill(host, 0), -1, kHostGuardMs);
        QCOMPARE(bytes(hall.base + QStringLiteral(".OUT")), log);
        QCOMPARE(bytes(hall.base + QStringLiteral(".pri")), pri);
        QVERIFY(!log.contains("Fyrel ended during the run"));
        QVERIFY2(EarlyEndSaid(w).isEmpty(), qPrintable(EarlyEndSaid(w)));
        ProgramHarness reopened({hall.project});
        QVERIFY(reopened.h.started);
        QVERIFY(EarlyEndSaid(*reopened.h.window).isEmpty());
    }

    // A host killed in the middle of a run: the summary gives the reason, and the run log keeps it,
    // so that the reopened project says the same words.
    void aKilledHostGivesTheSameReasonBeforeAndAfterAReopen()
    {
        GoldenHall hall;
        QVERIFY(hall.ready);
        Harness& h = hall.h();
        MainWindow& w = hall.w();
        const QString& project = hall.project;
        const QString& base = hall.base;

        const pid_t host = RunUntilRows(w, base, 2);
        QVERIFY2(host > 0, "the run is under way with rows written");
        QCOMPARE(::kill(host, SIGKILL), 0);
        QTRY_VERIFY_WITH_TIMEOUT(!w.ZoneRun()->Running(), kHostGuardMs);

        const QString said = EarlyEndSaid(w);
        QVERIFY2(
            said.endsWith(
                QStringLiteral(": Server ended by signal 9 (%1).").arg(QString::fromLocal8Bit(::strsignal(SIGKILL)))),
            qPrintable(said));
        QVERIFY2(SummaryText(w).contains(said), qPrintable(SummaryText(w)));
        QVERIFY2(h.Prompts().isEmpty(), "rows there are: an early end, not a failure");
        QVERIFY(w.QueryClose());

        ProgramHarness reopened({project});
        QVERIFY(reopened.h.started);
        QCOMPARE(EarlyEndSaid(*reopened.h.window), said);
        QVERIFY2(ChartFootnote(*reopened.h.window).endsWith(QStringLiteral(" - ") + said),
                 qPrintable(ChartFootnote(*reopened.h.window)));
    }

    // A project handed over by a second copy during a run is announced at once and opens at the
    // run's end, clean: no summary of the run's project on top, no zone results of it. Esc on a
    // page meanwhile leaves the status bar at "Computing...".
    void aHandOverDuringARunIsAnnouncedAndOpensClean()
    {
        GoldenHall hall;
        QVERIFY(hall.ready);
        Harness& h = hall.h();
        MainWindow& w = hall.w();
        const QString other = h.WriteProject(QStringLiteral("Other"));
        w.show();

        QVERIFY(RunUntilRows(w, hall.base, 1) > 0);
        w.RunFlowStep(step::kSteelProfile);
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus != nullptr ? focus : w.PageAt(page::kSteel), Qt::Key_Escape);
        QCOMPARE(w.CurrentPage(), static_cast<QWidget*>(&w.FlowChartPage()));
        QVERIFY(w.ZoneRun()->Running());
        QCOMPARE(w.StatusBar().ShownText(panel::kFile), kComputing);

        w.HandOver(other);
        QCOMPARE(h.Prompts().size(), 1);
        QCOMPARE(h.Prompts().at(0),
                 QStringLiteral("A zone run is under way. Other.fyr will be opened when the run has ended."));
        QCOMPARE(w.Document().ProjectName, QStringLiteral("Hall"));

        QTRY_VERIFY_WITH_TIMEOUT(!w.ZoneRun()->Running(), kRunGuardMs);
        QTRY_COMPARE_WITH_TIMEOUT(w.Document().ProjectName, QStringLiteral("Other"), kHostGuardMs);
        QVERIFY2(SummaryText(w).isEmpty(), qPrintable(SummaryText(w)));
        QVERIFY(!w.Results().ZoneResultsReady);
        QVERIFY(!w.Menus().Item(QStringLiteral("mnuViewHotTemp"))->isEnabled());
        w.hide();
    }

    // The window closes while a project handed over waits for the run's end: the user is told that
    // it will not be opened, and it is first in the recent files, also in those stored.
    void aHandOverThatTheCloseCutsShortIsInTheRecentFiles()
    {
        GoldenHall hall;
        QVERIFY(hall.ready);
        Harness& h = hall.h();
        MainWindow& w = hall.w();
        const QString other = h.WriteProject(QStringLiteral("Other"));
        w.show();

        QVERIFY(RunUntilRows(w, hall.base, 1) > 0);
        w.HandOver(other);
        h.box.Answer(msg::kResultYes);
        w.close();
        QTRY_VERIFY_WITH_TIMEOUT(!w.isVisible(), kRunGuardMs);

        const QStringList prompts = h.Prompts();
        QCOMPARE(prompts.size(), 3);
        QVERIFY2(prompts.at(1).startsWith(QStringLiteral("A zone run is under way. Stop the run")),
                 qPrintable(prompts.at(1)));
        QCOMPARE(prompts.at(2),
                 QStringLiteral("Fyrel is closing: Other.fyr will not be opened. It is in the recent files."));
        QCOMPARE(w.Document().ProjectName, QStringLiteral("Hall"));
        QCOMPARE(w.RecentFiles().File(1), other);
        ProgramHarness next;
        QVERIFY(next.h.started);
        QCOMPARE(next.h.window->RecentFiles().File(1), other);
    }

    // A project file named in another case opens from the command line and from Open, saves into
    // the same file, and enters the recent files; a name that cannot be opened does not.
    void aProjectNamedInAnyCaseOpensAndSaves()
    {
        Harness maker;
        const QString written = maker.WriteProject(QStringLiteral("Upper"), QStringLiteral("upper case"));
        const QString upper = maker.PathOf(QStringLiteral("Upper.FYR"));
        QVERIFY(QFile::rename(written, upper));

        ProgramHarness program({upper});
        Harness& h = program.h;
        QVERIFY(h.started);
        MainWindow& w = *h.window;
        // The project holds no values: the only box names the pages it leaves unconfirmed.
        QCOMPARE(h.Prompts().size(), 1);
        QVERIFY2(h.Prompts().at(0).startsWith(QStringLiteral("The project is open, but these pages are not confirmed")),
                 qPrintable(h.Prompts().join(QStringLiteral(" | "))));
        QCOMPARE(w.Document().ProjectName, QStringLiteral("Upper"));
        QCOMPARE(w.Document().txtName, QStringLiteral("upper case"));
        QCOMPARE(w.RecentFiles().File(1), upper);

        w.Document().txtName = QStringLiteral("saved");
        QVERIFY(w.Commands().SaveFile());
        QCOMPARE(QDir(maker.folder.path()).entryList({QStringLiteral("Upper.*")}, QDir::Files),
                 QStringList{QStringLiteral("Upper.FYR")});
        QCOMPARE(ReadBack(upper)->txtName, QStringLiteral("saved"));

        const QString lower = maker.PathOf(QStringLiteral("lower.Fyr"));
        QVERIFY(QFile::copy(upper, lower));
        QVERIFY(w.Commands().OpenAnalysis(lower));
        QCOMPARE(w.Document().ProjectName, QStringLiteral("lower"));

        QVERIFY(!w.Commands().OpenAnalysis(maker.PathOf(QStringLiteral("Missing.fyr"))));
        for (int i = 1; i <= w.RecentFiles().FileCount(); ++i) {
            QVERIFY2(!w.RecentFiles().File(i).contains(QStringLiteral("Missing")), qPrintable(w.RecentFiles().File(i)));
        }
    }
};

int RunRunEndTests(int argc, char** argv)
{
    RunEndTest test;
    return QTest::qExec(&test, argc, argv);
}

} // namespace fyrel::frame::test

#include "run_end_test.moc"
