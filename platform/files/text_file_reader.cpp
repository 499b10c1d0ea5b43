#include "platform/files/text_file_reader.h"

#include "platform/files/file_name.h"

#include <cerrno>

namespace fyrel::platform {

TextFileReader::~TextFileReader()
{
    Close();
}

bool TextFileReader::Open(const std::filesystem::path& path)
{
    Close();
    path_ = ResolveFileName(path);
    failed_ = false;
    std::error_code error;
    // A folder of that name opens on Linux but cannot be read as text.
    if (std::filesystem::is_directory(path_, error)) {
        errno = EISDIR;
        return false;
    }
    file_ = std::fopen(path_.c_str(), "rb");
    return file_ != nullptr;
}

bool TextFileReader::ReadLine(std::string& line)
{
    line.clear();
    if (file_ == nullptr)
        return false;
    int c = 0;
    bool any = false;
    lineEnded_ = false;
    while ((c = std::getc(file_)) != EOF) {
        any = true;
        if (c == '\n') {
            lineEnded_ = true;
            break;
        }
        line += static_cast<char>(c);
    }
    if (c == EOF && std::ferror(file_) != 0) {
        failed_ = true;
        return false;
    }
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return any;
}

void TextFileReader::Close()
{
    if (file_ != nullptr) {
        std::fclose(file_);
        file_ = nullptr;
    }
}

} // namespace fyrel::platform
