#pragma once

// The start of a zone run: opens the run's solver input (base path + ".DAT") and creates its run
// log (base path + ".OUT"), both names matched without regard to case, and reads the input with
// DATAREAD. The run driver then writes its own lines to the same open run log and closes it at the
// end of the run.

#include <string>

#include "engine/model_input.h"
#include "platform/files/text_file_writer.h"

namespace fyrel::engine {

// `basePath` is the run's path without extension, trailing blanks already removed. True with
// `model` filled and `runLog` open after the echo. False when the run cannot go on: the reason is
// then the last line of the run log (" Problem DAT: ..."), written even when the solver input
// itself could not be opened, and the run log is closed; no run log exists only when it could not
// be created.
bool ReadRunInput(const std::string& basePath, ModelInput& model, platform::TextFileWriter& runLog);

} // namespace fyrel::engine
