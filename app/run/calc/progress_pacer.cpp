#include "app/run/calc/progress_pacer.h"

#include <utility>

namespace fyrel::run {

ProgressPacer::ProgressPacer(Show show, QObject* parent) : QObject(parent), show_(std::move(show))
{
    timer_.setSingleShot(true);
    // A coarse timer may fire a little early; the interval is the least time between two pictures.
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &ProgressPacer::Flush);
}

void ProgressPacer::Add(RunProgress report)
{
    waiting_.push_back(std::move(report));
    if (timer_.isActive()) {
        return;
    }
    const qint64 shownAgo = sinceShown_.isValid() ? sinceShown_.elapsed() : kShowIntervalMs;
    if (shownAgo >= kShowIntervalMs) {
        Flush();
    } else {
        timer_.start(static_cast<int>(kShowIntervalMs - shownAgo));
    }
}

void ProgressPacer::Flush()
{
    timer_.stop();
    if (waiting_.empty()) {
        return;
    }
    std::vector<RunProgress> reports;
    reports.swap(waiting_);
    sinceShown_.start();
    show_(reports);
}

} // namespace fyrel::run
