#pragma once

#include <QString>

#include <string>
#include <vector>

#include "app/document/project_data.h"
#include "app/run/calc/zone_run.h"
#include "tests/host/host_folder.h"

// What the zone run's tests share: a project saved in a host's folder, the scripted engine and a
// run clicked and waited for.

namespace fyrel::run::test {

// The scripted engine library (zone_run_fake_engine.cpp).
inline const std::string kScriptedEngine = FYREL_ZONE_RUN_ENGINE;

// A path of the file system as the program holds it.
QString Q(const std::string& path);

// The flat office of the solver input examples, saved as "run" in the host's folder.
document::ProjectData ProjectIn(const fyrel::host::test::HostFolder& folder);

// Lines ended by a line feed, bytes as given.
void WriteLines(const std::string& path, const std::vector<std::string>& lines);

// Clicks the step and waits for the end of the run it starts, if it starts one; checks that the
// end was handled once.
void RunToTheEnd(ZoneRun& run);

} // namespace fyrel::run::test
