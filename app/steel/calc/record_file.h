#pragma once
// The result files of the steel temperature step (".pri", ".nat", ".stt"): failure messages that
// name the file.

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace fyrel::platform {
struct ResultRow;
}

namespace fyrel::steel {

// Hands each whole row of the result file with that extension (run_files.h) to `record`, in order,
// up to the first row that does not read whole (result_rows.h), which `damage` then names. Returns
// "" on success, otherwise a message naming the file and the failure (it cannot be read, or holds
// no whole row); no row is handed on then.
std::string ReadRecords(const std::filesystem::path& path, const char* extension,
                        const std::function<void(const platform::ResultRow&)>& record, std::string& damage);

// Saves the lines atomically; "" on success, otherwise a message naming the file and the failure.
std::string WriteRecords(const std::filesystem::path& path, const char* what, const std::vector<std::string>& lines);

} // namespace fyrel::steel
