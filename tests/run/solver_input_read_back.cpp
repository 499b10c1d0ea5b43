/*
 * Passes a document through the solver input writer and then the engine's reader in one folder, so
 * a test can compare the model read with the document; a failure of either step returns false with
 * its text in `message`.
 */
#include "solver_input_read_back.h"

#include "solver_input_examples.h"

#include "app/run/calc/solver_input.h"
#include "engine/run_input.h"
#include "platform/files/text_file_writer.h"

#include <QFile>

#include <fstream>
#include <iterator>

namespace fyrel::run::test {

bool WriteAndRead(document::ProjectData project, const std::filesystem::path& folder, engine::ModelInput& model,
                  std::string& message)
{
    project.ProjectFolder = QFile::decodeName(QByteArray::fromStdString(folder.string())) + QLatin1Char('/');
    const SolverInputResult result = WriteSolverInput(project, Context());
    if (!result.written) {
        message = result.message.toStdString();
        return false;
    }
    const std::string base = (folder / project.ProjectName.toStdString()).string();
    platform::TextFileWriter runLog;
    const bool read = engine::ReadRunInput(base, model, runLog);
    // Closed before the log is read back, so that all of its text is in the file.
    runLog.Close();
    std::ifstream log(base + ".OUT", std::ios::binary);
    message = {std::istreambuf_iterator<char>(log), std::istreambuf_iterator<char>()};
    return read;
}

} // namespace fyrel::run::test
