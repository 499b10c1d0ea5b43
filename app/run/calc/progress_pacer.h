#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <functional>
#include <vector>

#include "app/run/calc/zone_run_view.h"

namespace fyrel::run {

// Hands the reports of a zone run to the window at a screen's pace. A fast engine reports
// thousands of times a second; painting the window for each would take longer than the run. Every
// report is kept, in order, and the window is given those that came since it last showed some at
// most once every kShowInterval: at once when it has shown nothing for that long, otherwise when
// the interval is over (at the event loop's next turn after it).
class ProgressPacer : public QObject {
    Q_OBJECT

public:
    // A screen's pace: some 25 pictures a second.
    static constexpr int kShowIntervalMs = 40;
    // Shows the reports given, in the order they came; never called with none.
    using Show = std::function<void(const std::vector<RunProgress>& reports)>;

    explicit ProgressPacer(Show show, QObject* parent = nullptr);

    void Add(RunProgress report);
    // Shows what waits at once: the end of the run shows its last reports before the window
    // leaves its run layout.
    void Flush();

private:
    Show show_;
    std::vector<RunProgress> waiting_;
    QTimer timer_;
    QElapsedTimer sinceShown_;
};

} // namespace fyrel::run
