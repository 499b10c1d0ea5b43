#pragma once
// The result files of the steel temperature step (".pri", ".nat", ".stt") as lists of records,
// with failure messages that name the file.

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

namespace fyrel::steel {

// The records of a result file: its lines after `headerLines` header lines. Returns "" on success,
// otherwise a message naming the file (`what`, for example "gas temperature file") and the failure.
std::string ReadRecords(
    const std::filesystem::path& path, std::size_t headerLines, const char* what, std::vector<std::string>& records);

// Saves the lines atomically; "" on success, otherwise a message naming the file and the failure.
std::string WriteRecords(const std::filesystem::path& path, const char* what, const std::vector<std::string>& lines);

} // namespace fyrel::steel
