#pragma once

#include "app/document/project_data.h"
#include "engine/model_input.h"

#include <filesystem>
#include <string>

// The solver input of a document written in a scratch folder and read back with the engine's own
// reader.

namespace fyrel::run::test {

// True when the writer wrote the file and the engine's reader took it; `message` holds the
// writer's refusal, or the run log the reader wrote.
bool WriteAndRead(document::ProjectData project, const std::filesystem::path& folder, engine::ModelInput& model,
                  std::string& message);

} // namespace fyrel::run::test
