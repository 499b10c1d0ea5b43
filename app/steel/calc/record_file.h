#pragma once
// The result files of the steel temperature step (".pri", ".nat", ".stt"): failure messages that
// name the file.

#include <filesystem>
#include <string>
#include <vector>

namespace fyrel::platform {
struct RowLayout;
}

namespace fyrel::steel {

// "The <file in words> <path> cannot be read: " and the system's reason.
std::string ReadFailureText(const platform::RowLayout& layout, const std::filesystem::path& path, int error);

// Saves the lines atomically; "" on success, otherwise a message naming the file and the failure.
std::string WriteRecords(const std::filesystem::path& path, const char* what, const std::vector<std::string>& lines);

} // namespace fyrel::steel
