#pragma once

// A text file of the system's form: 8-bit text (Windows-1252 bytes as given), every line ending
// with CR LF. The name is resolved without regard to case, so an existing file of another case is
// replaced rather than joined by a second one.

#include <cstdio>
#include <sys/types.h>

#include <filesystem>
#include <string_view>

namespace fyrel::platform {

class TextFileWriter {
public:
    TextFileWriter() = default;
    ~TextFileWriter();
    TextFileWriter(const TextFileWriter&) = delete;
    TextFileWriter& operator=(const TextFileWriter&) = delete;
    TextFileWriter(TextFileWriter&& other) noexcept;
    TextFileWriter& operator=(TextFileWriter&& other) noexcept;

    // Creates the file, or empties it when it exists. False when it cannot be opened.
    bool Create(const std::filesystem::path& path);
    bool IsOpen() const { return file_ != nullptr; }
    // The name actually opened (after case resolution).
    const std::filesystem::path& Path() const { return path_; }

    // Appends the text and CR LF. A failed write is remembered and reported by Close; the file is
    // then cut back to the lines it held whole at the last flush, so that a reader never finds a
    // line cut in the middle (a full disk), and nothing more is written to it.
    void WriteLine(std::string_view text);
    // Every line is handed to the operating system as it is written (a log that a reader follows,
    // or that must outlive a process that dies), instead of in blocks.
    void SetLineFlush(bool each) { lineFlush_ = each; }
    // Hands what is written so far to the operating system, so that a reader sees it at once.
    bool Flush();
    // Whether the file still has a name in its folder: one removed since it was created counts as
    // a failed write, since what follows would reach no file that anybody could read.
    bool StillNamed();
    bool Failed() const { return failed_; }
    // The operating system's error number of the first failed write; 0 while every write succeeded.
    int Error() const { return error_; }
    // Closes the file; true when every write since Create succeeded. Closing a closed writer
    // returns the outcome of the last close.
    bool Close();

private:
    std::FILE* file_ = nullptr;
    std::filesystem::path path_;
    bool failed_ = false;
    int error_ = 0;
    bool lineFlush_ = false;
    // The bytes on disk at the last flush that succeeded (whole lines only), and those written
    // since: kept here, since asking the file for its position would cost a system call a row.
    off_t whole_ = 0;
    off_t pending_ = 0;

    void Fail(int error);
};

} // namespace fyrel::platform
