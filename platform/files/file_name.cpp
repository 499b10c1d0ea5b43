#include "platform/files/file_name.h"

#include <algorithm>
#include <string>
#include <system_error>

namespace fyrel::platform {

namespace {

char AsciiLower(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool EqualIgnoringCase(const std::string& a, const std::string& b)
{
    return a.size() == b.size()
           && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return AsciiLower(x) == AsciiLower(y); });
}

} // namespace

std::filesystem::path ResolveFileName(const std::filesystem::path& path)
{
    std::error_code error;
    if (std::filesystem::exists(path, error) || !path.has_filename())
        return path;

    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
    const std::string wanted = path.filename().string();
    std::string best;
    // Without exceptions: an unreadable folder simply resolves to the name as given.
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        if (EqualIgnoringCase(name, wanted) && (best.empty() || name < best))
            best = name;
    }
    if (best.empty())
        return path;
    return path.has_parent_path() ? path.parent_path() / best : std::filesystem::path(best);
}

} // namespace fyrel::platform
