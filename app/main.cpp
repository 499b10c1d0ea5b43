#include "app/frame/calc/instance_channel.h"
#include "app/frame/main_window.h"
#include "app/frame/calc/previous_instance.h"
#include "app/frame/calc/project_path.h"
#include "app/frame/startup.h"
#include "app/frame/calc/termination_signals.h"
#include "app/frame/session_end.h"
#include "app/modules/program_modules.h"
#include "platform/services/message_box.h"
#include "platform/services/user_settings.h"
#include "platform/widgets/qt_message_box.h"
#include "platform/widgets/screen_placement.h"

#include <QApplication>
#include <QDir>
#include <QStandardPaths>

using namespace fyrel;

int main(int argc, char** argv)
{
    frame::TerminationSignals::Install();
    QApplication app(argc, argv);
    platform::QtMessageBox messageBox;
    platform::InstallMessageBox(&messageBox);

    // SIGTERM, SIGHUP and SIGINT close the window as its close box does, or join its close.
    frame::SessionEnd sessionEnd;

    const QStringList arguments = QApplication::arguments();
    const QString currentFolder = QDir::currentPath();

    // Copies that share the settings (and so the recent-file list) share one channel.
    frame::InstanceChannel channel(frame::InstanceChannel::ChannelName(platform::UserSettings::FilePath()));
    const frame::InstanceDecision decision =
        frame::CheckPreviousInstance(channel, frame::CommandLineText(arguments, currentFolder));
    if (decision == frame::InstanceDecision::End || sessionEnd.Ending()) {
        return 0;
    }
    if (decision == frame::InstanceDecision::Run) {
        channel.Listen();
    }

    frame::MainWindow window({QApplication::applicationDirPath(), decision == frame::InstanceDecision::RunSecond});
    QObject::connect(&channel, &frame::InstanceChannel::CommandLineReceived, &window, &frame::MainWindow::HandOver);
    // Every page and step joins the window before the start-up loads the pages.
    const fyrel::modules::ProgramModules modules(window);

    frame::StartupOptions startup;
    startup.arguments = arguments;
    startup.currentFolder = currentFolder;
    startup.programPath = QApplication::applicationFilePath();
    startup.dataHome = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (!frame::RunStartup(window, startup)) {
        return 1;
    }
    if (sessionEnd.Ending()) {
        return 0;
    }
    platform::CentreOnScreen(window);
    window.show();
    sessionEnd.Watch(window);
    return QApplication::exec();
}
