#include "app/document/parser.h"

#include <gtest/gtest.h>

#include <vector>

namespace fyrel::document::test {
namespace {

struct SplitCase {
    const char* name;
    const char* delimiter; // nullptr: the delimiter the object starts with
    const char* line;
    std::vector<const char*> fields;
};

TEST(cParser, SplitsAtOneDelimiterSkippingEmptyFields)
{
    const SplitCase cases[] = {
        {"blank separates, tab does not", nullptr, "1   2.5\tx", {"1", "2.5\tx"}},
        {"leading and trailing blanks", nullptr, "  10 20  ", {"10", "20"}},
        {"no delimiter in the line", nullptr, "600", {"600"}},
        {"only delimiters", nullptr, "    ", {}},
        {"empty line", nullptr, "", {}},
        {"comma with an empty field", ",", "1,,2", {"1", "2"}},
        {"comma keeps blanks", ",", " a , b", {" a ", " b"}},
        {"delimiter is case-sensitive", "x", "aXbxc", {"aXb", "c"}},
        {"first character of a longer delimiter", ";,", "a;b,c", {"a", "b,c"}},
        {"empty delimiter gives the whole line", "", "a b", {"a b"}},
        {"user fire row", nullptr, "   120    0.5   0.033   2.25", {"120", "0.5", "0.033", "2.25"}},
    };
    for (const auto& c : cases) {
        cParser parser;
        if (c.delimiter != nullptr) {
            parser.SetParse(QString::fromUtf8(c.delimiter));
        }
        parser.SetText(QString::fromUtf8(c.line));
        ASSERT_EQ(parser.NumberOfFields(), static_cast<int>(c.fields.size())) << c.name;
        EXPECT_EQ(parser.Field(0), QString::fromUtf8(c.line)) << c.name;
        for (std::size_t i = 0; i < c.fields.size(); ++i) {
            EXPECT_EQ(parser.Field(static_cast<int>(i) + 1), QString::fromUtf8(c.fields[i]))
                << c.name << " field " << i + 1;
        }
        EXPECT_FALSE(parser.Field(parser.NumberOfFields() + 1).has_value()) << c.name;
        EXPECT_FALSE(parser.Field(-1).has_value()) << c.name;
    }
}

TEST(cParser, StateAcrossCalls)
{
    cParser parser;
    EXPECT_EQ(parser.Parse(), QStringLiteral(" "));
    EXPECT_EQ(parser.NumberOfFields(), 0);
    EXPECT_FALSE(parser.Field(0).has_value()) << "no field before a text is set";

    parser.SetText(QStringLiteral("a b c"));
    parser.SetParse(QStringLiteral(","));
    EXPECT_EQ(parser.Parse(), QStringLiteral(","));
    EXPECT_EQ(parser.NumberOfFields(), 3) << "a new delimiter does not split again";

    parser.SetText(QStringLiteral("d,e"));
    EXPECT_EQ(parser.NumberOfFields(), 2) << "each text replaces all fields";
    EXPECT_EQ(parser.Field(2), QStringLiteral("e"));
    EXPECT_EQ(parser.Text(), QStringLiteral("d,e"));
}

} // namespace
} // namespace fyrel::document::test
