#include "engine/run_input.h"

#include "engine/dataread.h"
#include "engine/list_reader.h"
#include "platform/files/run_files.h"
#include "platform/files/text_file_reader.h"

namespace fyrel::engine {

bool ReadRunInput(const std::string& basePath, ModelInput& model, platform::TextFileWriter& runLog)
{
    platform::TextFileReader input;
    const bool opened = input.Open(basePath + platform::result_file::kEngineInput);
    if (!runLog.Create(basePath + platform::result_file::kRunLog))
        return false;
    if (!opened) {
        // The main program shows the run log's problem line; without it the user learns nothing.
        runLog.WriteLine(std::string(kInputProblemPrefix) + "cannot open the solver input " + basePath
                         + platform::result_file::kEngineInput);
        runLog.Close();
        return false;
    }

    ListReader reader([&input](std::string& line) { return input.ReadLine(line); });
    bool ok = DATAREAD(reader, runLog, model);
    if (!ok && input.Failed())
        runLog.WriteLine(std::string(kInputProblemPrefix) + "the solver input could not be read to its end");
    input.Close();
    // The echo is on disk before the integration starts, so a run that ends abruptly keeps it;
    // from then on each line reaches the file as it is written (a switch, a stop, a problem).
    ok = runLog.Flush() && ok;
    runLog.SetLineFlush(true);
    if (!ok)
        runLog.Close();
    return ok;
}

} // namespace fyrel::engine
