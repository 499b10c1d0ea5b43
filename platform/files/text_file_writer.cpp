#include "platform/files/text_file_writer.h"

#include <stdio_ext.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "platform/files/file_name.h"

namespace fyrel::platform {

TextFileWriter::~TextFileWriter()
{
    Close();
}

TextFileWriter::TextFileWriter(TextFileWriter&& other) noexcept
    : file_(std::exchange(other.file_, nullptr)), path_(std::move(other.path_)),
      failed_(std::exchange(other.failed_, false)), error_(std::exchange(other.error_, 0)),
      lineFlush_(other.lineFlush_), whole_(std::exchange(other.whole_, 0)), pending_(std::exchange(other.pending_, 0))
{
}

TextFileWriter& TextFileWriter::operator=(TextFileWriter&& other) noexcept
{
    if (this != &other) {
        Close();
        file_ = std::exchange(other.file_, nullptr);
        path_ = std::move(other.path_);
        failed_ = std::exchange(other.failed_, false);
        error_ = std::exchange(other.error_, 0);
        lineFlush_ = other.lineFlush_;
        whole_ = std::exchange(other.whole_, 0);
        pending_ = std::exchange(other.pending_, 0);
    }
    return *this;
}

bool TextFileWriter::Create(const std::filesystem::path& path)
{
    Close();
    path_ = ResolveFileName(path);
    failed_ = false;
    error_ = 0;
    whole_ = 0;
    pending_ = 0;
    // Binary mode: the bytes and the CR LF line ends are written exactly as given.
    file_ = std::fopen(path_.c_str(), "wb");
    if (file_ == nullptr)
        Fail(errno);
    return file_ != nullptr;
}

void TextFileWriter::Fail(int error)
{
    if (failed_)
        return;
    error_ = error != 0 ? error : EIO;
    failed_ = true;
    // What the buffer still holds would go part-way at the close: it is dropped, and a line the
    // failed write left cut goes with it.
    if (file_ != nullptr) {
        ::__fpurge(file_);
        [[maybe_unused]] const int cut = ::ftruncate(::fileno(file_), whole_);
    }
}

void TextFileWriter::WriteLine(std::string_view text)
{
    if (file_ == nullptr) {
        Fail(EBADF);
        return;
    }
    if (failed_)
        return;
    if (std::fwrite(text.data(), 1, text.size(), file_) != text.size() || std::fwrite("\r\n", 1, 2, file_) != 2)
        Fail(errno);
    else
        pending_ += static_cast<off_t>(text.size() + 2);
    if (lineFlush_)
        Flush();
}

bool TextFileWriter::Flush()
{
    if (file_ == nullptr) {
        Fail(EBADF);
        return false;
    }
    if (failed_)
        return false;
    if (std::fflush(file_) != 0)
        Fail(errno);
    else
        whole_ += std::exchange(pending_, 0);
    return !failed_;
}

bool TextFileWriter::StillNamed()
{
    struct stat status {};
    if (file_ == nullptr)
        Fail(EBADF);
    else if (::fstat(::fileno(file_), &status) != 0)
        Fail(errno);
    else if (status.st_nlink == 0)
        Fail(ENOENT);
    return !failed_;
}

bool TextFileWriter::Close()
{
    if (file_ != nullptr) {
        if (std::fclose(file_) != 0)
            Fail(errno);
        file_ = nullptr;
    }
    return !failed_;
}

} // namespace fyrel::platform
