#include "app/frame/startup.h"

#include "app/document/registry.h"
#include "app/document/run_time_error.h"
#include "app/frame/file_association.h"
#include "app/frame/flow_chart.h"
#include "app/frame/calc/locale_check.h"
#include "app/frame/locale_warning.h"
#include "app/frame/logo.h"
#include "app/frame/main_window.h"
#include "app/frame/program_icon.h"
#include "app/frame/calc/project_path.h"
#include "app/frame/splash_window.h"
#include "platform/services/locale_access.h"
#include "platform/services/message_box.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

namespace fyrel::frame {
namespace {

// Interface colour values of the system's highlight.
constexpr std::uint32_t kHighlight = 0x8000000Du;

void CheckRegionalSettings(MainWindow& window)
{
    const platform::NumberSeparators separators = platform::CurrentLocale().separators();
    if (!CheckLocale(separators)) {
        LocaleWarning warning(separators, &window);
        warning.exec();
    }
}

void LoadRecentFiles(MainWindow& window)
{
    document::cRegistry registry;
    registry.SetClassKey(document::HKEY_CURRENT_USER);
    registry.SetSectionKey(kRecentFilesKey);
    window.RecentFiles().Load(registry);
    window.RecentFiles().SetMaxFileCount(kRecentFileCapacity);
    window.DisplayMRU();
}

// Serves the window's events until the splash has been up for its minimum time.
void WaitForSplash(const QElapsedTimer& started, int minimumMs)
{
    const qint64 remaining = minimumMs - started.elapsed();
    if (remaining <= 0) {
        return;
    }
    QEventLoop loop;
    QTimer::singleShot(static_cast<int>(remaining), &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace

bool RunStartup(MainWindow& window, const StartupOptions& options)
{
    // Every window of the program, the splash and the About box among them, shows its icon.
    QApplication::setWindowIcon(ProgramIcon());
    if (!options.dataHome.isEmpty()) {
        bool updated = false;
        if (RegisterFileType(QStringLiteral("fyr"), options.programPath, QStringLiteral("Fyrel.File"), options.dataHome,
                             &updated)
            && updated) {
            RefreshAssociationDatabases(options.dataHome);
        }
    }
    CheckRegionalSettings(window);
    LoadRecentFiles(window);

    QElapsedTimer started;
    started.start();
    window.ShowFlowChart();
    if (!window.LoadSystemData()) {
        platform::ShowMessage(QStringLiteral("Could not load definition files. Please reinstall Fyrel and retry."),
                              platform::msg::kCritical, document::kApplicationTitle);
        window.QueryClose();
        return false;
    }
    window.Steps().InitMenus(QString());
    window.SetCaption(document::kProgramCaption);

    SplashWindow splash;
    splash.show();
    QApplication::processEvents();

    // The program's defaults, the user's default parameters, every page at its defaults and its
    // first snapshot, the result items disabled and nothing dirty.
    window.Commands().ResetAll();

    WaitForSplash(started, options.splashMinimumMs);
    cLogo logo;
    logo.SetCaption(document::kProgramCaption);
    logo.SetDrawingObject(&window.FlowChartPage().LogoPicture());
    logo.SetStartColor(kHighlight);
    splash.close();
    window.EnableSteps();
    window.ClearIsDirty();

    if (const std::optional<ProjectPath> project = ParseCommandLine(options.arguments, options.currentFolder)) {
        window.Commands().OpenProject(*project);
    }
    // Projects handed over by copies started meanwhile are opened now, after this one's.
    window.StartupFinished();
    return true;
}

} // namespace fyrel::frame
