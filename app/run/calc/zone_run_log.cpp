#include "app/run/calc/zone_run_log.h"

namespace fyrel::run {

namespace {

const QString kLineBreak = QStringLiteral("\r\n");

} // namespace

QString RunSummaryText(const RunLog& log, const QString& earlyEnd)
{
    QString text = QStringLiteral("Results:") + kLineBreak + kLineBreak;
    if (!earlyEnd.isEmpty()) {
        text += earlyEnd + kLineBreak;
    }
    if (!log.verdict.isEmpty()) {
        text += QStringLiteral("Fire Area: ") + log.verdict + kLineBreak;
    }
    for (const QString* line : {&log.allFire, &log.switchToOneZone, &log.fullyEngulfed}) {
        if (!line->isEmpty()) {
            text += *line + kLineBreak;
        }
    }
    return text + kLineBreak + QStringLiteral("Press Esc to close this window.");
}

QString AbnormalEndMessage(const RunLog& log, const QString& hostFailure)
{
    if (!log.problem.isEmpty()) {
        return log.problem;
    }
    if (hostFailure.isEmpty()) {
        return kAbnormalRunTermination;
    }
    QString failure = hostFailure;
    failure.replace(QLatin1Char('\n'), kLineBreak);
    return failure + kLineBreak + kAbnormalRunTermination;
}

} // namespace fyrel::run
