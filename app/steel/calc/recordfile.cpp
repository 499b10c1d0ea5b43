#include "app/steel/calc/recordfile.h"

#include <algorithm>

#include "platform/files/wholetextfile.h"

namespace fyrel::steel {

std::string ReadRecords(
    const std::filesystem::path& path, std::size_t headerLines, const char* what, std::vector<std::string>& records)
{
    if (const int error = files::ReadTextFile(path, records); error != 0) {
        return std::string("The ") + what + " " + path.string() + " cannot be read: " + files::DescribeError(error);
    }
    records.erase(
        records.begin(), records.begin() + static_cast<std::ptrdiff_t>(std::min(headerLines, records.size())));
    return {};
}

std::string WriteRecords(const std::filesystem::path& path, const char* what, const std::vector<std::string>& lines)
{
    const int error = files::SaveTextFile(path, lines);
    if (error == 0) return {};
    return std::string("The ") + what + " " + path.string() + " cannot be written: " + files::DescribeError(error);
}

} // namespace fyrel::steel
