// Times a zone run as the user starts it from the main window (offscreen): from the click of
// "&Zone Temperature" to the run summary window, through the engine host Server, against the engine
// alone in this process on the same solver input. Prints both, their ratio, the time a stop (Esc)
// takes to end a run, and for comparison the run through Server without the window (the process
// and the run's texts alone).
//
// QT_QPA_PLATFORM=offscreen window_run_bench [--repeat N] [--max-step S] [--stop-at S] [project.fyr]
//
// Without a project it runs the golden office project of the tests. --max-step sets the
// parameters page's "Maximum Time Step for Calculation" (s) through the page before the runs, which
// makes a run report as often as wanted (0.5 s gives some 14,000 reports for two hours); --stop-at
// presses Esc that many seconds into an extra run and times the end that follows. The window is
// built as the program's main() builds it, with Server and libFyrel.so from the build's bin/.
// Build in a release configuration (RelWithDebInfo or Release) for figures worth comparing.

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/frame/calc/flow_steps.h"
#include "app/frame/calc/frame_services.h"
#include "app/frame/main_window.h"
#include "app/frame/startup.h"
#include "app/modules/program_modules.h"
#include "app/pagekit/page.h"
#include "app/run/calc/async_shell.h"
#include "app/run/calc/run_receiver.h"
#include "engine/run_driver.h"
#include "platform/services/message_box.h"

namespace {

using namespace fyrel;

// Only a guard against a hung run: the slowest run measured here takes seconds.
constexpr int kHangGuardMs = 600000;
// The box of "Maximum Time Step for Calculation" on the parameters page.
const QString kMaxStepBox = QStringLiteral("txtParameters(8)");

struct Options {
    int repeat = 5;
    QString project = QStringLiteral(FYREL_BENCH_PROJECT);
    QString maxStep;
    double stopAt = 0.0; // s into a run; 0: no stop run
};

struct Spread {
    double median = 0.0;
    double low = 0.0;
    double high = 0.0;
};

Spread SpreadOf(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    const double median = n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0;
    return {median, values.front(), values.back()};
}

// Runs the event loop until `done` holds; false when the guard ran out first.
template <typename Done>
bool WaitFor(Done done)
{
    QElapsedTimer guard;
    guard.start();
    while (!done()) {
        if (guard.elapsed() > kHangGuardMs) {
            return false;
        }
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 1);
    }
    return true;
}

// Notes the moment the run summary window is shown: the end of the run as the user sees it.
class SummaryWatch : public QObject {
public:
    explicit SummaryWatch(QWidget& summary) : summary_(summary) { summary_.installEventFilter(this); }
    std::optional<std::chrono::steady_clock::time_point> shown;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &summary_ && event->type() == QEvent::Show) {
            shown = std::chrono::steady_clock::now();
        }
        return false;
    }

private:
    QWidget& summary_;
};

class WindowBench {
public:
    explicit WindowBench(const Options& options) : options_(options)
    {
        qputenv("XDG_CONFIG_HOME", settings_.path().toLocal8Bit());
        platform::InstallMessageBox(&box_);
        window_ = std::make_unique<frame::MainWindow>(frame::MainWindow::Options{QStringLiteral(FYREL_BIN_DIR), false});
        modules_ = std::make_unique<fyrel::modules::ProgramModules>(*window_);
        frame::StartupOptions startup;
        startup.arguments = {QStringLiteral("Fyrel")};
        startup.currentFolder = folder_.path();
        startup.splashMinimumMs = 0;
        started_ = frame::RunStartup(*window_, startup);
        window_->show();
    }
    ~WindowBench()
    {
        window_.reset();
        modules_.reset();
        platform::InstallMessageBox(nullptr);
    }

    // Opens a copy of the project (its results are written beside it), with the maximum time step
    // set through the parameters page when one is asked for.
    bool Open()
    {
        if (!started_) {
            std::fprintf(stderr, "the main window did not start: %s\n", Prompts().c_str());
            return false;
        }
        const QString copy = folder_.filePath(QStringLiteral("bench.fyr"));
        if (!QFile::copy(options_.project, copy) || !window_->Commands().OpenAnalysis(copy)) {
            std::fprintf(stderr, "cannot open %s\n", qPrintable(options_.project));
            return false;
        }
        if (options_.maxStep.isEmpty()) {
            return true;
        }
        window_->RunFlowStep(frame::step::kParameters);
        pagekit::Page* page = window_->PageAt(frame::page::kParameters);
        auto* box = page == nullptr ? nullptr : page->findChild<QLineEdit*>(kMaxStepBox);
        if (box == nullptr) {
            std::fprintf(stderr, "no box %s on the parameters page\n", qPrintable(kMaxStepBox));
            return false;
        }
        box->setText(options_.maxStep);
        if (!page->OkButton()->isEnabled()) {
            std::fprintf(stderr, "the parameters page refuses a maximum time step of %s\n",
                         qPrintable(options_.maxStep));
            return false;
        }
        page->OkButton()->click();
        return true;
    }

    // One run from the click to the run summary, s; with `stopAt` > 0 Esc is pressed that many
    // seconds after the click, and the time from then to the summary is returned instead.
    std::optional<double> Run(double stopAt = 0.0)
    {
        QWidget* summary = window_->findChild<QWidget*>(QStringLiteral("frmResFire"));
        if (summary == nullptr) {
            std::fprintf(stderr, "no run summary window\n");
            return std::nullopt;
        }
        summary->hide();
        SummaryWatch watch(*summary);
        const qsizetype boxes = box_.ShownBoxes().size();
        std::optional<std::chrono::steady_clock::time_point> escape;
        QTimer stop;
        stop.setSingleShot(true);
        QObject::connect(&stop, &QTimer::timeout, [this, &escape] {
            escape = std::chrono::steady_clock::now();
            QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(window_.get(), &press);
        });
        if (stopAt > 0.0) {
            stop.start(static_cast<int>(stopAt * 1000.0));
        }
        const auto start = std::chrono::steady_clock::now();
        window_->RunFlowStep(frame::step::kZoneTemperature);
        const bool ended = WaitFor([&] { return watch.shown || !window_->ZoneRun()->Running(); });
        WaitFor([&] { return watch.shown.has_value() || box_.ShownBoxes().size() > boxes; });
        if (!ended || !watch.shown) {
            std::fprintf(stderr, "the run did not end with its summary: %s\n", Prompts().c_str());
            return std::nullopt;
        }
        if (stopAt > 0.0 && !escape) {
            std::fprintf(stderr, "the run ended before Esc was pressed; stop earlier\n");
            return std::nullopt;
        }
        return std::chrono::duration<double>(*watch.shown - (escape ? *escape : start)).count();
    }

    // The solver input the window's runs wrote.
    QString SolverInput() const { return folder_.filePath(QStringLiteral("bench.dat")); }

private:
    std::string Prompts() const
    {
        QStringList prompts;
        for (const auto& shown : box_.ShownBoxes()) {
            prompts << shown.prompt;
        }
        return prompts.join(QStringLiteral(" | ")).toStdString();
    }

    Options options_;
    QTemporaryDir settings_;
    QTemporaryDir folder_;
    platform::ScriptedMessageBox box_;
    std::unique_ptr<frame::MainWindow> window_;
    std::unique_ptr<fyrel::modules::ProgramModules> modules_;
    bool started_ = false;
};

struct EngineRun {
    double seconds = 0.0;
    long reports = 0;
};

// The engine alone on a copy of the window's solver input, in this process.
EngineRun RunEngine(const QString& input)
{
    QTemporaryDir scratch;
    const QString base = scratch.filePath(QStringLiteral("engine"));
    QFile::copy(input, base + QStringLiteral(".DAT"));
    EngineRun run;
    engine::RunCallbacks callbacks;
    callbacks.message = [](std::string_view) {};
    callbacks.progress = [&run](double, double) {
        ++run.reports;
        return false;
    };
    const auto start = std::chrono::steady_clock::now();
    engine::RunZone(QFile::encodeName(base).toStdString(), callbacks);
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return run;
}

// The engine host alone on a copy of the window's solver input: the host process and the run's
// texts without the window, which tells the cost of the protocol from the cost of the window.
double RunHost(const QString& input)
{
    QTemporaryDir scratch;
    const QString base = scratch.filePath(QStringLiteral("host"));
    QFile::copy(input, base + QStringLiteral(".dat"));
    run::AsyncShell shell;
    run::RunReceiver receiver(shell, base);
    bool ended = false;
    QObject::connect(&shell, &run::AsyncShell::Terminated, [&ended] { ended = true; });
    const auto start = std::chrono::steady_clock::now();
    shell.Shell(QStringLiteral(FYREL_BIN_DIR "/Server"), 0);
    WaitFor([&ended] { return ended; });
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

Options ReadOptions(const QStringList& arguments)
{
    Options options;
    for (int i = 1; i < arguments.size(); ++i) {
        const QString& arg = arguments[i];
        const bool hasValue = i + 1 < arguments.size();
        if (arg == QStringLiteral("--repeat") && hasValue) {
            options.repeat = std::max(1, arguments[++i].toInt());
        } else if (arg == QStringLiteral("--max-step") && hasValue) {
            options.maxStep = arguments[++i];
        } else if (arg == QStringLiteral("--stop-at") && hasValue) {
            options.stopAt = arguments[++i].toDouble();
        } else {
            options.project = QDir(QDir::currentPath()).absoluteFilePath(arg);
        }
    }
    return options;
}

void PrintRow(const char* what, const Spread& spread)
{
    std::printf("%-26s %9.3f %9.3f %9.3f\n", what, spread.median, spread.low, spread.high);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const Options options = ReadOptions(QApplication::arguments());
    WindowBench bench(options);
    if (!bench.Open()) {
        return 1;
    }
    std::vector<double> window;
    std::vector<double> host;
    std::vector<double> engine;
    long reports = 0;
    for (int r = 0; r < options.repeat; ++r) {
        const std::optional<double> seconds = bench.Run();
        if (!seconds) {
            return 1;
        }
        window.push_back(*seconds);
        host.push_back(RunHost(bench.SolverInput()));
        const EngineRun alone = RunEngine(bench.SolverInput());
        engine.push_back(alone.seconds);
        reports = alone.reports;
    }
    const Spread windowSpread = SpreadOf(window);
    const Spread engineSpread = SpreadOf(engine);
    std::printf("%s%s%s: %ld progress reports, %d runs\n", qPrintable(QFileInfo(options.project).fileName()),
                options.maxStep.isEmpty() ? "" : ", maximum time step ", qPrintable(options.maxStep), reports,
                options.repeat);
    std::printf("%-26s %9s %9s %9s\n", "[s]", "median", "lowest", "highest");
    PrintRow("from the window", windowSpread);
    PrintRow("Server without the window", SpreadOf(host));
    PrintRow("engine alone", engineSpread);
    const double aim = std::max(2.0 * engineSpread.median, engineSpread.median + 0.25);
    std::printf("ratio of medians %.2f; aim: the window within %.3f s (%s)\n",
                windowSpread.median / engineSpread.median, aim, windowSpread.median <= aim ? "met" : "missed");
    if (options.stopAt > 0.0) {
        std::vector<double> stops;
        for (int r = 0; r < options.repeat; ++r) {
            const std::optional<double> seconds = bench.Run(options.stopAt);
            if (!seconds) {
                return 1;
            }
            stops.push_back(*seconds);
        }
        PrintRow("Esc to the summary", SpreadOf(stops));
    }
    return 0;
}
