#pragma once

// Helpers of the input-reading tests: whole-file byte access and a scratch folder per test.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/platform/scratch_folder.h"

namespace fyrel::engine::test {

inline std::string ReadBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const std::filesystem::path& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// The file's lines without their CR LF ends.
inline std::vector<std::string> SplitLines(const std::string& bytes)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t end = bytes.find('\n', start);
        if (end == std::string::npos)
            end = bytes.size();
        std::string line = bytes.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
        start = end + 1;
    }
    return lines;
}

inline std::string JoinLines(const std::vector<std::string>& lines, const char* end = "\r\n")
{
    std::string bytes;
    for (const std::string& line : lines)
        bytes += line + end;
    return bytes;
}

// Line `line` (1-based) of a file replaced by `lines` (none to delete it).
struct LineEdit {
    int line;
    std::vector<std::string> lines;
};

// `good` with `edits` (in ascending line order) applied.
inline std::vector<std::string> EditedLines(const std::vector<std::string>& good, const std::vector<LineEdit>& edits)
{
    std::vector<std::string> lines;
    int next = 1; // next line of the unchanged file to take
    for (const LineEdit& edit : edits) {
        lines.insert(lines.end(), good.begin() + next - 1, good.begin() + edit.line - 1);
        lines.insert(lines.end(), edit.lines.begin(), edit.lines.end());
        next = edit.line + 1;
    }
    lines.insert(lines.end(), good.begin() + next - 1, good.end());
    return lines;
}

inline std::filesystem::path FixturePath(const std::string& name)
{
    return std::filesystem::path(FYREL_FIXTURES) / "engine" / name;
}

using ScratchFolderTest = platform::test::ScratchFolderTest;

} // namespace fyrel::engine::test
