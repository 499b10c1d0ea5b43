#include "app/steel/calc/record_file.h"

#include "platform/files/result_rows.h"
#include "platform/files/whole_text_file.h"

namespace fyrel::steel {

std::string ReadFailureText(const platform::RowLayout& layout, const std::filesystem::path& path, int error)
{
    return std::string("The ") + layout.what + " " + path.string()
           + " cannot be read: " + platform::DescribeError(error);
}

std::string WriteRecords(const std::filesystem::path& path, const char* what, const std::vector<std::string>& lines)
{
    const int error = platform::SaveTextFile(path, lines);
    if (error == 0)
        return {};
    return std::string("The ") + what + " " + path.string() + " cannot be written: " + platform::DescribeError(error);
}

} // namespace fyrel::steel
