#pragma once

// Reads a text file line by line. Lines may end with CR LF or with LF alone; the line end is not
// part of the line. The bytes are handed on as they stand (Windows-1252 text). The name is
// resolved without regard to case.

#include <cstdio>
#include <filesystem>
#include <string>

namespace fyrel::platform {

class TextFileReader {
public:
    TextFileReader() = default;
    ~TextFileReader();
    TextFileReader(const TextFileReader&) = delete;
    TextFileReader& operator=(const TextFileReader&) = delete;

    // False when the file does not exist or cannot be opened; errno then tells why.
    bool Open(const std::filesystem::path& path);
    bool IsOpen() const { return file_ != nullptr; }
    const std::filesystem::path& Path() const { return path_; }

    // The next line into `line`; false at the end of the file or after a read error.
    bool ReadLine(std::string& line);
    // True when reading stopped on an error of the device rather than at the end of the file.
    bool Failed() const { return failed_; }
    // Whether the line read last was ended by a line break: a writer still at work (or one that
    // died) leaves its last line without one.
    bool LineEnded() const { return lineEnded_; }
    void Close();

private:
    std::FILE* file_ = nullptr;
    std::filesystem::path path_;
    bool failed_ = false;
    bool lineEnded_ = false;
};

} // namespace fyrel::platform
