#include "program_harness.h"

#include <QFile>

namespace fyrel::frame::test {

ProgramHarness::ProgramHarness(QStringList arguments, const QString& programFolder)
    : h(std::move(arguments), programFolder,
        [this](MainWindow& window) { modules = std::make_unique<fyrel::modules::ProgramModules>(window); })
{
    if (h.window != nullptr) {
        sessionEnd.Watch(*h.window);
    }
}

ProgramFolder::ProgramFolder(const QString& engineLibrary)
{
    const QString bin = QString::fromLatin1(FYREL_BIN_DIR) + QLatin1Char('/');
    const QString own = dir_.path() + QLatin1Char('/');
    ready_ = dir_.isValid() && QFile::copy(engineLibrary, own + QStringLiteral("libFyrel.so"));
    // Copies keep the host's execute permission.
    for (const char* file : {"Server", "Fyrel.sys", "Profiles.sys"}) {
        ready_ = ready_ && QFile::copy(bin + QLatin1String(file), own + QLatin1String(file));
    }
}

} // namespace fyrel::frame::test
