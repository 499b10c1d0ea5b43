#include "platform/files/text_file_writer.h"

#include <utility>

#include "platform/files/file_name.h"

namespace fyrel::platform {

TextFileWriter::~TextFileWriter()
{
    Close();
}

TextFileWriter::TextFileWriter(TextFileWriter&& other) noexcept
    : file_(std::exchange(other.file_, nullptr))
    , path_(std::move(other.path_))
    , failed_(std::exchange(other.failed_, false))
{ }

TextFileWriter& TextFileWriter::operator=(TextFileWriter&& other) noexcept
{
    if (this != &other) {
        Close();
        file_ = std::exchange(other.file_, nullptr);
        path_ = std::move(other.path_);
        failed_ = std::exchange(other.failed_, false);
    }
    return *this;
}

bool TextFileWriter::Create(const std::filesystem::path& path)
{
    Close();
    path_ = ResolveFileName(path);
    failed_ = false;
    // Binary mode: the bytes and the CR LF line ends are written exactly as given.
    file_ = std::fopen(path_.c_str(), "wb");
    failed_ = file_ == nullptr;
    return file_ != nullptr;
}

void TextFileWriter::WriteLine(std::string_view text)
{
    if (file_ == nullptr) {
        failed_ = true;
        return;
    }
    if (std::fwrite(text.data(), 1, text.size(), file_) != text.size() || std::fwrite("\r\n", 1, 2, file_) != 2)
        failed_ = true;
}

bool TextFileWriter::Flush()
{
    if (file_ == nullptr || std::fflush(file_) != 0)
        failed_ = true;
    return !failed_;
}

bool TextFileWriter::Close()
{
    if (file_ != nullptr) {
        if (std::fclose(file_) != 0)
            failed_ = true;
        file_ = nullptr;
    }
    return !failed_;
}

} // namespace fyrel::platform
