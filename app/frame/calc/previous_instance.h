#pragma once

#include <QString>

// The first step of the start: whether this copy runs. When another copy is already running the
// user is asked "A previous instance of Fyrel v2.2 is running." / "Do you want to switch to the
// previous instance?": Yes hands this copy's command line to the running copy and ends this one,
// No runs this copy beside it, Cancel ends this one.

namespace fyrel::frame {

class InstanceChannel;

enum class InstanceDecision {
    Run,       // no other copy: this one runs and listens for later copies
    RunSecond, // another copy runs and this one runs beside it
    End,       // this copy ends at once
};

InstanceDecision CheckPreviousInstance(InstanceChannel& channel, const QString& commandLine);

} // namespace fyrel::frame
