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
    const int fd = ::open(ResolveFileName(path).c_str(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC, kNewFileMode);
    if (fd < 0) {
        return errno;
    }
    int error = AppendLine(fd, line);
    if (::close(fd) != 0 && error == 0) {
        error = errno;
    }
    return error;
}

int AppendLine(int fd, const std::string& line)
{
    std::string bytes = line + "\r\n";
    struct stat status {};
    if (::fstat(fd, &status) != 0) {
        return errno;
    }
    char last = '\n';
    if (status.st_size > 0 && ::pread(fd, &last, 1, status.st_size - 1) == 1 && last != '\n') {
        bytes.insert(0, "\r\n");
    }
    return WriteAll(fd, bytes);
}

} // namespace fyrel::platform
