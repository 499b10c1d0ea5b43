#include "app/run/calc/zone_run_end.h"

#include "app/document/locale_numbers.h"
#include "app/run/calc/run_log.h"
#include "platform/files/result_rows.h"
#include "platform/files/run_files.h"

#include <QFile>

#include <cmath>
#include <cstring>
#include <filesystem>

namespace fyrel::run {
namespace {

// The parameters page: end of calculation and largest time step, s.
using document::parameter::kEndOfCalculation;
using document::parameter::kMaximumTimeStep;

const QString kStoppedByUser = QStringLiteral("stopped by the user");

// Whole seconds as they are; a fraction with two decimals and the user's separator.
QString Seconds(double seconds)
{
    const bool whole = std::nearbyint(seconds) == seconds;
    QString text = QString::number(seconds, 'f', whole ? 0 : 2);
    return text.replace(QLatin1Char('.'), document::GetDecimalSeparator());
}

} // namespace

RunTimes RunTimesOf(const document::ProjectData& project)
{
    const auto& parameters = project.parameters.txtParameters;
    return {document::ParseNumber(parameters[kEndOfCalculation]), document::ParseNumber(parameters[kMaximumTimeStep])};
}

ZoneRunEnd ReadZoneRunEnd(const QString& basePath, const RunTimes& times, const QString& hostFailure)
{
    ZoneRunEnd end;
    end.endOfCalculation = times.endOfCalculation;
    const std::filesystem::path pri(
        QFile::encodeName(basePath + QLatin1String(platform::result_file::kZone)).toStdString());
    const platform::RowLayout& layout = *platform::LayoutOfResultFile(platform::result_file::kZone);
    const platform::ResultRows read = platform::ReadResultRows(pri, layout);
    if (read.error != 0) {
        end.noRows = QStringLiteral("The %1 %2 cannot be read: %3.")
                         .arg(QLatin1String(layout.what), QString::fromLocal8Bit(pri.filename().string()),
                              QString::fromLocal8Bit(std::strerror(read.error)));
        return end;
    }
    if (read.rows.empty()) {
        end.noRows = QString::fromLocal8Bit(platform::NoRowText(layout, pri, read));
        return end;
    }
    end.rows = true;
    end.lastRowTime = read.rows.back()[0];
    end.damage = QString::fromLocal8Bit(platform::DamageText(layout, pri, read));
    RunLog log;
    ReadRunLog(basePath, log);
    // The engine's last row lies less than one time step before the end of calculation (or past
    // it); a run that breaks off leaves its last row at least a step earlier.
    const bool shortOfEnd = end.lastRowTime + times.maximumTimeStep <= times.endOfCalculation;
    end.early = !log.problem.isEmpty() || log.userBreak || shortOfEnd || !end.damage.isEmpty();
    if (!log.problem.isEmpty()) {
        end.reason = log.problem.trimmed();
    } else if (log.userBreak) {
        end.reason = kStoppedByUser;
    } else if (end.early) {
        end.reason = hostFailure.trimmed().replace(QLatin1Char('\n'), QLatin1Char(' '));
    }
    return end;
}

ZoneRunEnd ReadZoneRunEnd(const document::ProjectData& project)
{
    if (project.ProjectName.isEmpty()) {
        return {};
    }
    return ReadZoneRunEnd(project.ProjectFolder + project.ProjectName, RunTimesOf(project));
}

QString EarlyEndText(const ZoneRunEnd& end)
{
    if (!end.early) {
        return {};
    }
    if (!end.damage.isEmpty()) {
        const QString readTo = end.damage
                               + QStringLiteral(": the run's rows are read up to %1 s of %2 s.")
                                     .arg(Seconds(end.lastRowTime), Seconds(end.endOfCalculation));
        return end.reason.isEmpty() ? readTo : readTo + QStringLiteral(" Run ended early: ") + end.reason;
    }
    const QString when =
        QStringLiteral("Run ended early at %1 s of %2 s").arg(Seconds(end.lastRowTime), Seconds(end.endOfCalculation));
    return end.reason.isEmpty() ? when + QLatin1Char('.') : when + QStringLiteral(": ") + end.reason;
}

} // namespace fyrel::run
