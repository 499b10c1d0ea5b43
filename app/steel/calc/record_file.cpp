#include "app/steel/calc/record_file.h"

#include "platform/files/whole_text_file.h"

namespace fyrel::steel {

std::string ReadRecords(const std::filesystem::path& path, std::size_t headerLines, const char* what,
                        const std::function<void(const std::string&)>& record, bool completeOnly)
{
    std::vector<std::string> lines;
    const int error = completeOnly ? platform::ReadCompleteLines(path, lines) : platform::ReadTextFile(path, lines);
    if (error != 0) {
        return std::string("The ") + what + " " + path.string() + " cannot be read: " + platform::DescribeError(error);
    }
    for (std::size_t i = headerLines; i < lines.size(); ++i)
        record(lines[i]);
    return {};
}

std::string WriteRecords(const std::filesystem::path& path, const char* what, const std::vector<std::string>& lines)
{
    const int error = platform::SaveTextFile(path, lines);
    if (error == 0)
        return {};
    return std::string("The ") + what + " " + path.string() + " cannot be written: " + platform::DescribeError(error);
}

} // namespace fyrel::steel
