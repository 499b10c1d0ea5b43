#include "platform/files/whole_text_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/files/file_name.h"
#include "platform/files/text_file_reader.h"

namespace fyrel::platform {

namespace {

// Permissions of a new file before the user's umask, as open(2) would give them.
constexpr mode_t kNewFileMode = 0666;

int WriteAll(int fd, const std::string& content)
{
    std::size_t written = 0;
    while (written < content.size()) {
        const ssize_t n = ::write(fd, content.data() + written, content.size() - written);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        written += static_cast<std::size_t>(n);
    }
    return 0;
}

int ReadLines(const std::filesystem::path& path, std::vector<std::string>& lines, bool completeOnly)
{
    lines.clear();
    TextFileReader reader;
    errno = 0;
    if (!reader.Open(path))
        return errno != 0 ? errno : ENOENT;
    std::string line;
    while (reader.ReadLine(line)) {
        if (completeOnly && !reader.LineEnded())
            break;
        lines.push_back(line);
    }
    if (reader.Failed())
        return errno != 0 ? errno : EIO;
    return 0;
}

} // namespace

int ReadTextFile(const std::filesystem::path& path, std::vector<std::string>& lines)
{
    return ReadLines(path, lines, false);
}

int ReadCompleteLines(const std::filesystem::path& path, std::vector<std::string>& lines)
{
    return ReadLines(path, lines, true);
}

int SaveTextFile(const std::filesystem::path& path, const std::vector<std::string>& lines)
{
    std::string content;
    for (const std::string& line : lines) {
        content += line;
        content += "\r\n";
    }
    const std::filesystem::path target = ResolveFileName(path);
    const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");
    std::string temporary = (folder / ("." + target.filename().string() + ".XXXXXX")).string();
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0)
        return errno;
    // mkstemp creates the file for its owner only; a saved file gets the usual permissions.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    int error = ::fchmod(fd, kNewFileMode & ~mask) != 0 ? errno : 0;
    if (error == 0)
        error = WriteAll(fd, content);
    if (error == 0 && ::fsync(fd) != 0)
        error = errno;
    if (::close(fd) != 0 && error == 0)
        error = errno;
    if (error == 0 && std::rename(temporary.c_str(), target.c_str()) != 0)
        error = errno;
    if (error != 0)
        ::unlink(temporary.c_str());
    return error;
}

std::string DescribeError(int error)
{
    return std::to_string(error) + ": " + std::strerror(error);
}

int AppendLine(const std::filesystem::path& path, const std::string& line)
{
    std::FILE* file = std::fopen(ResolveFileName(path).c_str(), "ab+");
    if (file == nullptr) {
        return errno;
    }
    std::string bytes = line + "\r\n";
    if (std::fseek(file, -1, SEEK_END) == 0 && std::fgetc(file) != '\n') {
        bytes.insert(0, "\r\n");
    }
    std::fseek(file, 0, SEEK_END);
    int error = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size() ? 0 : errno;
    if (std::fclose(file) != 0 && error == 0) {
        error = errno;
    }
    return error;
}

} // namespace fyrel::platform
