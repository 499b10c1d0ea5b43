#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/list_reader.h"
#include "platform/files/number_field.h"

namespace fyrel::engine::test {
namespace {

// A reader over lines held in memory.
class Lines {
public:
    explicit Lines(std::vector<std::string> lines)
        : lines_(std::move(lines)), reader_([this](std::string& line) {
              if (next_ == lines_.size())
                  return false;
              line = lines_[next_++];
              return true;
          })
    {
    }
    ListReader& Reader() { return reader_; }

private:
    std::vector<std::string> lines_;
    std::size_t next_ = 0;
    ListReader reader_;
};

// Items that are never given a value keep this mark.
constexpr int kUntouched = -777;

// Every number the main program accepts where it is typed reaches the solver input in its file
// form, which the engine reads as the same value; what the typed grammar refuses never gets there.
TEST(ListReader, ReadsEveryTypedNumberInItsFileForm)
{
    for (const char* text :
         {"12", "-3", "+7", "0.5", ".5", "7.", "-.25", "1E3", "1e3", "2.5E-3", "1e+09", "0", "1E-300"}) {
        const std::optional<double> typed = platform::ReadTypedNumber(text, '.');
        ASSERT_TRUE(typed.has_value()) << text;
        double read = 0;
        EXPECT_TRUE(ParseListReal(text, read)) << text;
        EXPECT_EQ(read, *typed) << text;
    }
    for (const char* text : {"5-", "3+", "12a", "1 000", "1D3", "1,5", "", "-", "e3", "1e"}) {
        EXPECT_FALSE(platform::ReadTypedNumber(text, '.').has_value()) << text;
    }
}

TEST(ListReader, ReadsOneIntegerAndTwoReals)
{
    struct Case {
        const char* name;
        std::vector<std::string> lines;
        bool ok;
        int i;
        double a;
        double b;
        const char* error;
    };
    // clang-format off
    const Case cases[] = {
        {"blanks", {"  3   2.5  1.4E+07"}, true, 3, 2.5, 1.4e7, ""},
        {"tabs count as blanks", {"3\t2.5\t7"}, true, 3, 2.5, 7, ""},
        {"commas", {"3,2.5,7"}, true, 3, 2.5, 7, ""},
        {"commas with blanks", {"3 , 2.5 ,7"}, true, 3, 2.5, 7, ""},
        {"continuation over lines", {"3", "", "2.5", "7 99"}, true, 3, 2.5, 7, ""},
        {"leading empty lines", {"", "   ", "3 2.5 7"}, true, 3, 2.5, 7, ""},
        {"rest of the line ignored", {"3 2.5 7 8 9 junk"}, true, 3, 2.5, 7, ""},
        {"null value between commas", {"3,,7"}, true, 3, kUntouched, 7, ""},
        {"null value opening the read", {",2.5,7"}, true, kUntouched, 2.5, 7, ""},
        {"slash ends the read", {"3 2.5 / 7"}, true, 3, 2.5, kUntouched, ""},
        {"repeat count", {"3 2*1.5"}, true, 3, 1.5, 1.5, ""},
        {"repeated nulls", {"3 2* 9"}, true, 3, kUntouched, kUntouched, ""},
        {"real forms", {"+3 .5 5."}, true, 3, 0.5, 5, ""},
        {"exponent letter D", {"-3 1.5D2 2e-1"}, true, -3, 150, 0.2, ""},
        {"decimal in the integer", {"2.5 1 1"}, false, kUntouched, kUntouched, kUntouched,
            "i on line 1: \"2.5\" is no integer"},
        {"exponent in the integer", {"1E3 1 1"}, false, kUntouched, kUntouched, kUntouched,
            "i on line 1: \"1E3\" is no integer"},
        {"integer beyond 32 bits", {"4294967296 1 1"}, false, kUntouched, kUntouched, kUntouched,
            "i on line 1: \"4294967296\" is no integer"},
        {"repeat of a real into the integer", {"2*1.5 1"}, false, kUntouched, kUntouched, kUntouched,
            "i on line 1: \"1.5\" is no integer"},
        {"word in a real", {"3 abc 1"}, false, 3, kUntouched, kUntouched, "a on line 1: \"abc\" is no number"},
        {"two points", {"3 1.2.3 1"}, false, 3, kUntouched, kUntouched, "a on line 1: \"1.2.3\" is no number"},
        {"exponent without digits", {"3 1E 1"}, false, 3, kUntouched, kUntouched, "a on line 1: \"1E\" is no number"},
        {"infinity spelled out", {"3 inf 1"}, false, 3, kUntouched, kUntouched, "a on line 1: \"inf\" is no number"},
        {"hexadecimal", {"3 0x10 1"}, false, 3, kUntouched, kUntouched, "a on line 1: \"0x10\" is no number"},
        // Beyond double precision either way: in the words of the pages' refusals.
        {"beyond the range of a double", {"3 1e999 1"}, false, 3, kUntouched, kUntouched,
            "a on line 1: \"1e999\" is too large a number"},
        {"below the range of a double", {"3 1e-400 1"}, false, 3, kUntouched, kUntouched,
            "a on line 1: \"1e-400\" is too small a number"},
        {"below the range without an exponent", {"3 -0.000" + std::string(400, '0') + "1 1"}, false, 3, kUntouched,
            kUntouched, "a on line 1: \"-0.00000000000000000...\" is too small a number"},
        {"quoted text", {"3 'x' 1"}, false, 3, kUntouched, kUntouched, "a on line 1: \"'x'\" is no number"},
        {"long text cut in the message", {"3 1 abcdefghijklmnopqrstuvwxyz"}, false, 3, 1, kUntouched,
            "b on line 1: \"abcdefghijklmnopqrst...\" is no number"},
        {"file ends inside the read", {"3", ""}, false, 3, kUntouched, kUntouched, "a: the file ends after line 2"},
        {"empty file", {}, false, kUntouched, kUntouched, kUntouched, "i: the file ends after line 0"},
    };
    // clang-format on
    for (const Case& c : cases) {
        Lines lines(c.lines);
        int i = kUntouched;
        double a = kUntouched;
        double b = kUntouched;
        EXPECT_EQ(lines.Reader().Read({{"i", &i}, {"a", &a}, {"b", &b}}), c.ok) << c.name;
        EXPECT_EQ(i, c.i) << c.name;
        EXPECT_EQ(a, c.a) << c.name;
        EXPECT_EQ(b, c.b) << c.name;
        EXPECT_EQ(lines.Reader().Error(), c.error) << c.name;
    }
}

// Each read starts on a new line; a read without items passes over exactly one line, whatever it
// holds, while a read with items passes over empty lines.
TEST(ListReader, EveryReadStartsOnItsOwnLine)
{
    Lines lines({"title 'quoted", "1 2 3", "", "4", "   ", "header / , *", "5,", "6"});
    ListReader& reader = lines.Reader();
    int a = 0;
    int b = 0;
    ASSERT_TRUE(reader.Skip());
    ASSERT_TRUE(reader.Read({{"a", &a}}));
    EXPECT_EQ(a, 1); // 2 and 3 are left behind
    ASSERT_TRUE(reader.Read({{"a", &a}}));
    EXPECT_EQ(a, 4);            // the empty line is passed over
    ASSERT_TRUE(reader.Skip()); // the blank line is the skipped one
    ASSERT_TRUE(reader.Skip());
    ASSERT_TRUE(reader.Read({{"a", &a}, {"b", &b}}));
    EXPECT_EQ(a, 5);
    EXPECT_EQ(b, 6); // the trailing comma separates, the next line continues
    EXPECT_EQ(reader.LineNumber(), 8);
    EXPECT_FALSE(reader.Skip());
    EXPECT_EQ(reader.Error(), "header line: the file ends after line 8");
}

} // namespace
} // namespace fyrel::engine::test
