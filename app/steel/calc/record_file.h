#pragma once
// The result files of the steel temperature step (".pri", ".nat", ".stt") as lists of records,
// with failure messages that name the file.

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace fyrel::steel {

// Hands each record of a result file (its lines after `headerLines` header lines) to `record`, in
// order. Returns "" on success, otherwise a message naming the file (`what`, for example "gas
// temperature file") and the failure; no record is handed on then.
// With `completeOnly`, a last line without its line break (a row that a writer had not finished)
// is no record.
std::string ReadRecords(const std::filesystem::path& path, std::size_t headerLines, const char* what,
                        const std::function<void(const std::string&)>& record, bool completeOnly = false);

// Saves the lines atomically; "" on success, otherwise a message naming the file and the failure.
std::string WriteRecords(const std::filesystem::path& path, const char* what, const std::vector<std::string>& lines);

} // namespace fyrel::steel
