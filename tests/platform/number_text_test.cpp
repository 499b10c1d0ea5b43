// Number texts of the files and of the calculations without Qt: fixed decimals, the general text
// form, the file form of a displayed number and the lenient reading of a number.

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "platform/files/fixed_format.h"
#include "platform/files/general_text.h"
#include "platform/files/number_field.h"
#include "platform/files/range_words.h"

namespace fyrel::platform::test {
namespace {

TEST(NumberText, FixedFormatsRoundExactHalvesAwayFromZero)
{
    struct Row {
        double value;
        int decimals;
        const char* text;
    };
    for (const Row row :
         {Row{95.125, 2, "95.13"}, Row{-0.125, 2, "-0.13"}, Row{2.5, 0, "3"}, Row{294.752F, 1, "294.8"},
          Row{0.1 + 0.2, 1, "0.3"}, Row{1.005, 2, "1.00"}, Row{-0.001, 2, "0.00"}, Row{1234567.891, 2, "1234567.89"}}) {
        EXPECT_EQ(DecimalsText(row.value, row.decimals), row.text) << row.value;
    }
    EXPECT_DOUBLE_EQ(RoundHalfEven(0.1425, 3), 0.142);
    EXPECT_DOUBLE_EQ(RoundHalfEven(2.5, 0), 2);
}

TEST(NumberText, FixedFormatsWithHalvesToEven)
{
    struct Fixed {
        double value;
        int decimals;
        bool leadingZero;
        std::string text;
    };
    const std::vector<Fixed> fixed{
        {20.5, 2, true, "20.50"}, {1200, 2, true, "1200.00"}, {0.5, 1, false, ".5"}, {20.5, 1, false, "20.5"},
        {-0.25, 1, false, "-.2"}, {0.698, 3, true, "0.698"},  {2.5, 0, true, "2"},   {0.125, 2, true, "0.12"},
        {0.375, 2, true, "0.38"}, {-0.001, 2, true, "0.00"},  {0, 1, false, ".0"},
    };
    for (const Fixed& f : fixed) {
        EXPECT_EQ(DecimalsText(f.value, f.decimals, Ties::ToEven, f.leadingZero), f.text) << f.value;
    }
}

TEST(NumberText, GeneralFormAndFileForm)
{
    EXPECT_EQ(GeneralText(1500.0F), "1500");
    EXPECT_EQ(GeneralText(25.0F / 14.0F), "1.785714");
    EXPECT_EQ(GeneralText(1e-5F), "1E-05");
    EXPECT_EQ(GeneralText(-0.0), "0");
    const std::vector<std::pair<float, std::string>> general{
        {1230, "1230"}, {20.5F, "20.5"}, {145.7107F, "145.7107"}, {1234567, "1234567"}, {0.5F, "0.5"},
        {0, "0"},       {-0.0F, "0"},    {-12.25F, "-12.25"},
    };
    for (const auto& [value, text] : general) {
        EXPECT_EQ(GeneralText(value), text) << value;
    }
    struct Row {
        const char* text;
        int width;
        char separator;
        const char* file;
    };
    for (const Row row :
         {Row{"12,5", 0, ',', "12.5"}, Row{"12.5", 0, ',', "12.5"}, Row{"1,2,3", 0, ',', "1.2,3"},
          Row{"-3", 7, '.', "     -3"}, Row{"123456789012", 10, '.', "123456789012"}, Row{"", 10, '.', "          "}}) {
        EXPECT_EQ(FileNumberText(row.text, row.width, row.separator), row.file) << row.text;
    }
}

TEST(NumberText, LenientNumberReading)
{
    struct Row {
        const char* text;
        double value;
    };
    for (const Row row : {Row{"", 0}, Row{"abc", 0}, Row{"12abc", 12}, Row{"1 000", 1000}, Row{" -2.5E2x", -250},
                          Row{"1D3", 1000}, Row{"+.5", 0.5}, Row{"7.", 7}, Row{"1e", 1}, Row{"1E-400", 0}}) {
        EXPECT_DOUBLE_EQ(ReadLeadingNumber(row.text), row.value) << '"' << row.text << '"';
    }
}

// The words of a range say every kind of bound the same way, with its numbers in the general text
// that pages show (no exponent for 1000000) and the unit once, after the last number.
TEST(NumberText, RangeWordsSayEachKindOfBound)
{
    constexpr double kNone = std::numeric_limits<double>::infinity();
    struct Row {
        Bounds bounds;
        const char* words;
    };
    for (const Row& row : {
             Row{{200.0, true, 1000.0, true, "K"}, "from 200 to 1000 K"},
             Row{{0.0, false, 1000000.0, true, "kNm"}, "greater than 0 and at most 1000000 kNm"},
             Row{{0.7, true, 1.0, false}, "at least 0.7 and less than 1"},
             Row{{0.0, false, kNone, true}, "greater than 0"},
             Row{{-273.0, false, kNone, true, "\u00b0C"}, "greater than -273 \u00b0C"},
             Row{{0.0, true, kNone, true}, "0 or more"},
             Row{{-kNone, true, 1e-5, false, "m"}, "less than 1E-05 m"},
             Row{{}, "any number"},
             Row{WholeBounds(1, 4), "a whole number from 1 to 4"},
         }) {
        EXPECT_EQ(RangeWords(row.bounds), row.words) << row.words;
    }
    EXPECT_EQ(OutOfRangeWords("5", WholeBounds(0, 3)), "5 is out of range: it must be a whole number from 0 to 3");
}

} // namespace
} // namespace fyrel::platform::test
