#include "app/pages/fire/calc/filetext.h"

#include <gtest/gtest.h>

#include <string>

namespace fyrel::filetext {
namespace {

TEST(FileText, FixedFormatsRoundExactHalvesAwayFromZero)
{
    struct Row {
        double value;
        int decimals;
        const char* text;
    };
    for (const Row row : {Row {95.125, 2, "95.13"}, Row {-0.125, 2, "-0.13"}, Row {2.5, 0, "3"},
             Row {294.752F, 1, "294.8"}, Row {0.1 + 0.2, 1, "0.3"}, Row {1.005, 2, "1.00"}, Row {-0.001, 2, "0.00"},
             Row {1234567.891, 2, "1234567.89"}}) {
        EXPECT_EQ(FormatFixed(row.value, row.decimals), row.text) << row.value;
    }
    EXPECT_DOUBLE_EQ(RoundHalfEven(0.1425, 3), 0.142);
    EXPECT_DOUBLE_EQ(RoundHalfEven(2.5, 0), 2);
}

TEST(FileText, GeneralFormAndFileForm)
{
    EXPECT_EQ(FormatGeneral(1500.0F, 7), "1500");
    EXPECT_EQ(FormatGeneral(25.0F / 14.0F, 7), "1.785714");
    EXPECT_EQ(FormatGeneral(1e-5, 7), "1E-05");
    EXPECT_EQ(FormatGeneral(-0.0, 7), "0");
    struct Row {
        const char* text;
        int width;
        char separator;
        const char* file;
    };
    for (const Row row : {Row {"12,5", 0, ',', "12.5"}, Row {"12.5", 0, ',', "12.5"}, Row {"1,2,3", 0, ',', "1.2,3"},
             Row {"-3", 7, '.', "     -3"}, Row {"123456789012", 10, '.', "123456789012"},
             Row {"", 10, '.', "          "}}) {
        EXPECT_EQ(FormatFileNumber(row.text, row.width, row.separator), row.file) << row.text;
    }
}

TEST(FileText, LenientNumberReading)
{
    struct Row {
        const char* text;
        double value;
    };
    for (const Row row : {Row {"", 0}, Row {"abc", 0}, Row {"12abc", 12}, Row {"1 000", 1000}, Row {" -2.5E2x", -250},
             Row {"1D3", 1000}, Row {"+.5", 0.5}, Row {"7.", 7}, Row {"1e", 1}}) {
        EXPECT_DOUBLE_EQ(ReadLeadingNumber(row.text), row.value) << '"' << row.text << '"';
    }
}

TEST(FileText, CodePage1252)
{
    const std::string utf8 = "\u20AC \u00B0C m\u00B2 \u2013 \u4E00";
    const std::string bytes = ToCp1252(utf8);
    EXPECT_EQ(bytes,
        "\x80 \xB0"
        "C m\xB2 \x96 ?");
    EXPECT_EQ(FromCp1252(bytes), "\u20AC \u00B0C m\u00B2 \u2013 ?");
}

} // namespace
} // namespace fyrel::filetext
