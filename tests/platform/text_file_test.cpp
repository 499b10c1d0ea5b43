/*
 * Checks the line-based file helpers: TextFileWriter and TextFileReader, which go line by line,
 * and SaveTextFile, ReadTextFile and ReadCompleteLines, which handle a whole file and return 0 or
 * an errno value. Writing ends lines with CR LF, while reading takes CR LF and LF alike and passes
 * other bytes through. A name that differs from an existing file only in case means that file, so
 * several tests write under one spelling and read under another. The failure tests look at what is
 * left on disk as well as at the result.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/document/file_size_limit.h"
#include "tests/platform/scratch_folder.h"
#include "platform/files/text_file_reader.h"
#include "platform/files/text_file_writer.h"
#include "platform/files/whole_text_file.h"

#include <cerrno>

namespace fyrel::platform::test {
namespace {

namespace fs = std::filesystem;

class TextFileTest : public platform::test::ScratchFolderTest {
protected:
    // Reads in binary and without the classes under test, so the line ends are compared as they
    // stand in the file.
    std::string Bytes(const fs::path& path)
    {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
};

TEST_F(TextFileTest, WriterEndsEveryLineWithCrLfAndKeepsBytes)
{
    TextFileWriter writer;
    ASSERT_TRUE(writer.Create(folder_ / "run.OUT"));
    // The literal is split because a hex escape takes every hex digit that follows: unsplit, the C
    // would become part of the escape.
    writer.WriteLine("Temp [\xB0"
                     "C]");
    writer.WriteLine("");
    writer.WriteLine("1.5");
    EXPECT_TRUE(writer.Close());
    EXPECT_EQ(Bytes(folder_ / "run.OUT"), std::string("Temp [\xB0"
                                                      "C]\r\n\r\n1.5\r\n"));
}

TEST_F(TextFileTest, WriterReplacesAFileOfAnotherCase)
{
    std::ofstream(folder_ / "run.out") << "stale log of an earlier run\n";
    TextFileWriter writer;
    ASSERT_TRUE(writer.Create(folder_ / "run.OUT"));
    writer.WriteLine("new");
    EXPECT_TRUE(writer.Close());
    EXPECT_EQ(Bytes(folder_ / "run.out"), "new\r\n");
    // One entry in the folder shows that the old file was reused and no second one was made beside
    // it in the other spelling.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 1);
}

TEST_F(TextFileTest, WriterReportsAFailedWrite)
{
    TextFileWriter unopened;
    EXPECT_FALSE(unopened.Create(folder_ / "no-such-folder" / "run.OUT"));
    if (!fs::exists("/dev/full"))
        GTEST_SKIP() << "no /dev/full to fill";
    TextFileWriter writer;
    // Opening /dev/full works and only writing to it fails, so the failure can show no earlier
    // than the write. WriteLine's outcome is not looked at here; Close is where a caller learns of
    // it.
    ASSERT_TRUE(writer.Create("/dev/full"));
    writer.WriteLine("a line the device cannot take");
    EXPECT_FALSE(writer.Close());
}

// A file that takes only part of a line (a full disk, here a file size limit) is cut back to the
// lines it held whole, and takes nothing more.
TEST_F(TextFileTest, AFailedWriteLeavesOnlyWholeLines)
{
    // With CR LF a line takes 12 bytes, so under the limit of 30 two lines fit (24 bytes) and the
    // third has room for 6. The file must end at 24 bytes, not 30.
    const std::string line(10, 'x');
    TextFileWriter writer;
    ASSERT_TRUE(writer.Create(folder_ / "Hall.pri"));
    // Makes each line go to the file on its own, so that the limit is met in the third line and
    // not by one write of the collected lines.
    writer.SetLineFlush(true);
    document::test::WithFileSizeLimit(30, [&] {
        for (int i = 0; i < 4; ++i) {
            writer.WriteLine(line);
        }
    });
    // Close runs after the limited block and still reports the failure: an error stays with the
    // writer, and Error can be asked for it after closing.
    EXPECT_FALSE(writer.Close());
    EXPECT_EQ(writer.Error(), EFBIG);
    EXPECT_EQ(Bytes(folder_ / "Hall.pri"), line + "\r\n" + line + "\r\n");
}

TEST_F(TextFileTest, ReaderTakesCrLfAndLfLines)
{
    struct Case {
        const char* name;
        std::string bytes;
        std::vector<std::string> lines;
    };
    // A CR is dropped only when it stands right before the line feed. A last line without a line
    // end is still returned here, unlike with ReadCompleteLines.
    const Case cases[] = {
        {"CR LF", "a\r\nb\r\n", {"a", "b"}},
        {"LF only", "a\nb\n", {"a", "b"}},
        {"mixed, last line without end", "a\r\n\nb", {"a", "", "b"}},
        {"empty file", "", {}},
        {"CR inside a line stays", "a\rb\r\n", {"a\rb"}},
        {"bytes above 127 kept", "\xB0\xB2\r\n", {"\xB0\xB2"}},
    };
    for (const Case& c : cases) {
        {
            // The inner block closes the stream, so the bytes are in the file before the reader
            // opens it.
            std::ofstream out(folder_ / "in.dat", std::ios::binary | std::ios::trunc);
            out << c.bytes;
        }
        TextFileReader reader;
        ASSERT_TRUE(reader.Open(folder_ / "IN.DAT")) << c.name;
        std::vector<std::string> lines;
        std::string line;
        while (reader.ReadLine(line))
            lines.push_back(line);
        EXPECT_EQ(lines, c.lines) << c.name;
        // Reaching the end of the file also ends the loop, so Failed is what tells a normal end
        // from a read error.
        EXPECT_FALSE(reader.Failed()) << c.name;
    }
}

TEST_F(TextFileTest, ReaderRefusesMissingFilesAndFolders)
{
    TextFileReader reader;
    EXPECT_FALSE(reader.Open(folder_ / "absent.dat"));
    // Linux lets a folder be opened for reading and fails only at the read, so Open has to turn it
    // down itself.
    fs::create_directories(folder_ / "folder.dat");
    EXPECT_FALSE(reader.Open(folder_ / "folder.dat"));
}

// A file another process is still writing, or left when it died, ends in a line without its
// line break: that line is half-written and no line of the file.
TEST_F(TextFileTest, CompleteLinesLeaveOutAHalfWrittenLastLine)
{
    struct Row {
        const char* name;
        std::string bytes;
        std::vector<std::string> lines;
    };
    const Row rows[] = {
        {"every line ended", "Time\r\n  60.00\r\n", {"Time", "  60.00"}},
        {"line feeds alone", "Time\n  60.00\n", {"Time", "  60.00"}},
        {"the last row cut off", "Time\r\n  60.00\r\n 120.0", {"Time", "  60.00"}},
        {"cut off after its carriage return", "Time\r\n  60.00\r", {"Time"}},
        {"a single half line", "Ti", {}},
        {"empty", "", {}},
    };
    for (const Row& row : rows) {
        std::ofstream(folder_ / "run.pri", std::ios::binary) << row.bytes;
        std::vector<std::string> lines;
        // A half-written last line is left out without an error: the result is 0 even when no line
        // remains.
        ASSERT_EQ(ReadCompleteLines(folder_ / "RUN.PRI", lines), 0) << row.name;
        EXPECT_EQ(lines, row.lines) << row.name;
    }
    std::vector<std::string> lines;
    EXPECT_EQ(ReadCompleteLines(folder_ / "absent.pri", lines), ENOENT);
}

TEST_F(TextFileTest, SaveReplacesTheFileOfAnyCaseWhole)
{
    std::ofstream(folder_ / "curve.nat") << "an earlier curve that was longer than the new one\n";
    ASSERT_EQ(SaveTextFile(folder_ / "curve.NAT", {"Time", "", "60 \xB0"}), 0);
    EXPECT_EQ(Bytes(folder_ / "curve.nat"), "Time\r\n\r\n60 \xB0\r\n");
    // Shows both that the file under the other spelling was replaced and that no temporary file
    // stayed behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 1);

    std::vector<std::string> lines;
    ASSERT_EQ(ReadTextFile(folder_ / "CURVE.nat", lines), 0);
    EXPECT_EQ(lines, (std::vector<std::string>{"Time", "", "60 \xB0"}));
}

TEST_F(TextFileTest, FailedSaveKeepsWhatWasThereAndLeavesNoTemporaryFile)
{
    struct Case {
        const char* name;
        fs::path path;
        int error;
    };
    // A folder in the way lets the temporary file be written and makes only the final rename fail.
    fs::create_directories(folder_ / "busy.udf" / "inside");
    const Case cases[] = {
        {"missing folder", folder_ / "no-folder" / "x.udf", ENOENT},
        {"folder in the way", folder_ / "busy.udf", EISDIR},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SaveTextFile(c.path, {"lost"}), c.error) << c.name;
        // The one entry is the folder busy.udf itself; a temporary file left beside it would make
        // two.
        EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 1) << c.name;
        EXPECT_TRUE(fs::exists(folder_ / "busy.udf" / "inside")) << c.name;
    }
}

TEST_F(TextFileTest, ReadTextFileNamesItsFailure)
{
    fs::create_directories(folder_ / "folder.dat");
    // Starts with old contents to show that a failed read empties the list, so a caller cannot
    // take earlier lines for those of this file.
    std::vector<std::string> lines{"stale"};
    EXPECT_EQ(ReadTextFile(folder_ / "absent.dat", lines), ENOENT);
    EXPECT_TRUE(lines.empty());
    EXPECT_EQ(ReadTextFile(folder_ / "folder.dat", lines), EISDIR);
    // The text after the number is the system's own message, so this expects the Linux wording in
    // English.
    EXPECT_EQ(DescribeError(ENOENT), "2: No such file or directory");
}

} // namespace
} // namespace fyrel::platform::test
