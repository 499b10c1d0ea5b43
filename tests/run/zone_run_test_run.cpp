#include "zone_run_test_run.h"

#include <QEventLoop>
#include <QFile>
#include <QTimer>

#include <gtest/gtest.h>

#include <fstream>

#include "solver_input_examples.h"

namespace fyrel::run::test {

namespace {

// Only a guard against a hung run, never a measure: a run here takes milliseconds.
constexpr int kHangGuardMs = 30000;
// Time for a second end to show, were there one.
constexpr int kAfterEndMs = 50;

} // namespace

QString Q(const std::string& path)
{
    return QFile::decodeName(QByteArray::fromStdString(path));
}

document::ProjectData ProjectIn(const fyrel::host::test::HostFolder& folder)
{
    document::ProjectData project = FlatOffice();
    project.ProjectFolder = Q(folder.Folder()) + QLatin1Char('/');
    project.ProjectName = QStringLiteral("run");
    return project;
}

void WriteLines(const std::string& path, const std::vector<std::string>& lines)
{
    std::ofstream file(path, std::ios::binary);
    for (const std::string& line : lines) {
        file << line << '\n';
    }
}

// Runs the event loop until `ms` have passed or `until` is emitted.
template <typename Signal>
void RunEvents(int ms, const ZoneRun* sender, Signal until)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    if (sender != nullptr) {
        QObject::connect(sender, until, &loop, &QEventLoop::quit);
    }
    loop.exec();
}

void RunToTheEnd(ZoneRun& run)
{
    int ended = 0;
    const QMetaObject::Connection counting = QObject::connect(&run, &ZoneRun::Ended, [&] { ++ended; });
    run.ComputeZoneTemperature();
    if (run.Running()) {
        RunEvents(kHangGuardMs, &run, &ZoneRun::Ended);
        EXPECT_GT(ended, 0) << "the run never ended";
        RunEvents(kAfterEndMs, nullptr, &ZoneRun::Ended);
        EXPECT_EQ(ended, 1);
    } else {
        EXPECT_EQ(ended, 0) << "a run that never started ended";
    }
    EXPECT_FALSE(run.Running());
    QObject::disconnect(counting);
}

} // namespace fyrel::run::test
