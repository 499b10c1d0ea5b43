#include "app/document/locale_numbers.h"
#include "platform/files/general_text.h"
#include "platform/services/locale_access.h"
#include "tests/platform/test_locales.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

namespace fyrel::document::test {
namespace {

using platform::FixedLocale;
using platform::ScopedLocale;

using platform::test::kComma;
using platform::test::kPoint;

TEST(GetDecimalSeparator, TheSystemLocaleAgreesWithTheCLibrary)
{
    // The suite runs once with "." and once with "," (LC_ALL=de_DE.UTF-8): what the user types and
    // sees and what the start-up's consistency check reads must be the same separator.
    ASSERT_NE(std::setlocale(LC_ALL, ""), nullptr);
    const QString separator = document::GetDecimalSeparator();
    EXPECT_EQ(separator, QString::fromLocal8Bit(std::localeconv()->decimal_point));
    EXPECT_EQ(platform::CurrentLocale().separators().decimal, separator);
    std::setlocale(LC_ALL, "C");
    ScopedLocale comma(kComma);
    EXPECT_EQ(document::GetDecimalSeparator(), QStringLiteral(","));
}

struct FileNumberCase {
    const char* name;
    const FixedLocale* locale;
    const char* text;
    int width;
    const char* expected;
};

TEST(FormatFileNumber, ReplacesTheFirstSeparatorAndPadsWithoutCutting)
{
    const FileNumberCase cases[] = {
        {"comma becomes point", &kComma, "12,5", 0, "12.5"},
        {"point stays under comma locale", &kComma, "12.5", 0, "12.5"},
        {"only the first comma", &kComma, "1,2,3", 0, "1.2,3"},
        {"right-aligned in 7", &kComma, "-3", 7, "     -3"},
        {"longer than the width comes back whole", &kComma, "123456789012", 10, "123456789012"},
        {"empty text is all blanks", &kComma, "", 10, "          "},
        {"exactly the width", &kComma, "1,25", 4, "1.25"},
        {"point locale only pads", &kPoint, "12.5", 7, "   12.5"},
        {"point locale leaves a comma", &kPoint, "1,5", 0, "1,5"},
    };
    for (const auto& c : cases) {
        ScopedLocale locale(*c.locale);
        EXPECT_EQ(document::FormatFileNumber(QString::fromUtf8(c.text), c.width), QString::fromUtf8(c.expected))
            << c.name;
    }
}

struct ParseCase {
    const char* name;
    const FixedLocale* locale;
    const char* text;
    float expected;
};

TEST(ParseNumber, ReadsTheLeadingNumberOfTheFileForm)
{
    const ParseCase cases[] = {
        {"comma text under comma locale", &kComma, "2,5", 2.5f},
        {"point text under comma locale", &kComma, "2.5", 2.5f},
        {"comma text under point locale stops at the comma", &kPoint, "2,5", 2.0f},
        {"empty", &kComma, "", 0.0f},
        {"no number", &kPoint, "abc", 0.0f},
        {"trailing letters", &kPoint, "12abc", 12.0f},
        {"blanks inside are dropped", &kPoint, "1 000", 1000.0f},
        {"tabs and line feeds are dropped", &kPoint, "\t- 3\n5", -35.0f},
        {"exponent E", &kPoint, "1.5E3", 1500.0f},
        {"exponent d", &kPoint, "25d-1", 2.5f},
        {"exponent without digits", &kPoint, "7e+", 7.0f},
        {"leading point", &kPoint, "-.5", -0.5f},
        {"two signs", &kPoint, "+-3", 0.0f},
        {"trailing sign", &kPoint, "5-", 5.0f},
        {"second point ends the number", &kPoint, "1.2.3", 1.2f},
        {"rounded to single precision", &kPoint, "0.1", 0.1f},
        {"largest single", &kPoint, "3.4028235e38", std::numeric_limits<float>::max()},
        {"too small for a single", &kPoint, "1e-50", 0.0f},
        {"too small for a double", &kPoint, "1e-400", 0.0f},
        {"long exponent of zero", &kPoint, "0e99999999999", 0.0f},
    };
    for (const auto& c : cases) {
        ScopedLocale locale(*c.locale);
        EXPECT_EQ(document::ParseNumber(QString::fromUtf8(c.text)), c.expected) << c.name;
    }
}

TEST(ParseNumber, BeyondSinglePrecisionReadsAsInfinity)
{
    ScopedLocale locale(kPoint);
    for (const char* text : {"1e39", "-1e39", "3.40282357e38", "1e400", "5e99999999999"}) {
        const float value = document::ParseNumber(QString::fromUtf8(text));
        EXPECT_TRUE(std::isinf(value)) << text;
        EXPECT_EQ(std::signbit(value), text[0] == '-') << text;
    }
}

TEST(ParseNumber, ANumberReadsThroughItsDisplayedText)
{
    for (const FixedLocale* l : {&kPoint, &kComma}) {
        ScopedLocale locale(*l);
        EXPECT_EQ(document::ParseNumber(0.8), 0.8f) << l->decimalSeparator().toStdString();
        EXPECT_EQ(document::ParseNumber(-1234.5), -1234.5f) << l->decimalSeparator().toStdString();
    }
}

struct ValidCase {
    const char* text;
    bool underPoint;
    bool underComma;
};

// The one grammar of a typed number, under both separators: what passes here is what every page,
// grid, dialog, the solver input and the steel steps accept, and it reads as ParseNumber reads it.
TEST(IsValidNumber, AcceptsOneNumberOfTheTypedGrammar)
{
    const ValidCase cases[] = {
        {"", false, false},      {"12", true, true},        {"-1,5", false, true},    {"1.5", true, false},
        {"1e3", true, true},     {"1E3", true, true},       {"2.5E-3", true, false},  {"2,5e+3", false, true},
        {"1e", false, false},    {"1E3.5", false, false},   {"1D3", false, false},    {"e3", false, false},
        {"1 000", false, false}, {"+-1", false, false},     {"5-", false, false},     {"7+", false, false},
        {"3-", false, false},    {"0,5-", false, false},    {"12a", false, false},    {"12abc", false, false},
        {"-.5", true, false},    {"-,5", false, true},      {"5-5", false, false},    {"-", false, false},
        {",", false, false},     {".", false, false},       {"1,2,3", false, false},  {"1.2.3", false, false},
        {"+7", true, true},      {"7.", true, false},       {" 7", false, false},     {"7 ", false, false},
        {"0x1", false, false},   {"1,000.5", false, false}, {"\u0661", false, false},
    };
    for (const auto& c : cases) {
        for (const auto& [l, valid] : {std::pair{&kPoint, c.underPoint}, std::pair{&kComma, c.underComma}}) {
            ScopedLocale locale(*l);
            const QString text = QString::fromUtf8(c.text);
            const std::optional<double> value = document::TypedNumber(text);
            EXPECT_EQ(document::IsValidNumber(text), valid)
                << "\"" << c.text << "\" under " << l->decimalSeparator().toStdString();
            EXPECT_EQ(value.has_value(), valid) << c.text;
            if (value) {
                EXPECT_EQ(static_cast<float>(*value), document::ParseNumber(text))
                    << "\"" << c.text << "\" reads as another value";
            }
        }
    }
}

struct SingleCase {
    const char* name;
    float value;
    const char* point;
    const char* comma;
};

TEST(FormatGeneral, SinglePrecisionKeepsAtMostSevenDigits)
{
    const SingleCase cases[] = {
        {"one decimal", 0.8f, "0.8", "0,8"},
        {"shortest, not seven digits", 0.1f, "0.1", "0,1"},
        {"a third", 1.0f / 3.0f, "0.3333333", "0,3333333"},
        {"whole number", 100.0f, "100", "100"},
        {"negative", -12.75f, "-12.75", "-12,75"},
        {"negative zero", -0.0f, "0", "0"},
        {"seven integer digits", 1234567.0f, "1234567", "1234567"},
        {"eight integer digits switch to the exponent", 12345678.0f, "1.234568E+07", "1,234568E+07"},
        {"ten million", 1.0e7f, "1E+07", "1E+07"},
        {"smallest without exponent", 0.0001f, "0.0001", "0,0001"},
        {"below 0.0001", 0.00001f, "1E-05", "1E-05"},
        {"rounding carries into a new digit", 9.9999999f, "10", "10"},
        {"product of factors", 400.0f * 1.51f * 0.61f * 0.8f, "294.752", "294,752"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(document::FormatGeneralFile(c.value), QString::fromUtf8(c.point)) << c.name;
        {
            ScopedLocale locale(kComma);
            EXPECT_EQ(document::FormatGeneral(c.value), QString::fromUtf8(c.comma)) << c.name;
        }
        {
            ScopedLocale locale(kPoint);
            EXPECT_EQ(document::FormatGeneral(c.value), QString::fromUtf8(c.point)) << c.name;
        }
    }
}

struct DoubleCase {
    const char* name;
    double value;
    const char* text;
};

TEST(FormatGeneral, DoublePrecisionKeepsAtMostFifteenDigits)
{
    const DoubleCase cases[] = {
        {"sum that binary cannot hold", 0.1 + 0.2, "0.3"},
        {"a third", 1.0 / 3.0, "0.333333333333333"},
        {"single 0.1 widened", static_cast<double>(0.1f), "0.100000001490116"},
        {"fifteen integer digits", 123456789012345.0, "123456789012345"},
        {"ten to the fifteenth", 1.0e15, "1E+15"},
        {"large negative", -2.5e20, "-2.5E+20"},
        {"small", 1.25e-7, "1.25E-07"},
        {"plain", 293.15, "293.15"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(document::FormatGeneralFile(c.value), QString::fromUtf8(c.text)) << c.name;
    }
}

TEST(FormatGeneral, ReadsBackAsTheSameSingle)
{
    ScopedLocale locale(kComma);
    for (float v : {0.1f, 0.7f, 17.5f, 1e-3f, 3.14159265f, 0.61f * 0.87f, 65504.0f, 1.0f / 7.0f}) {
        const QString text = document::FormatGeneral(v);
        EXPECT_TRUE(document::IsValidNumber(text)) << text.toStdString();
        // Seven significant digits give a single back to half a unit of the seventh digit.
        EXPECT_NEAR(document::ParseNumber(text), v, std::fabs(v) * 5e-7f) << text.toStdString();
    }
}

struct RoundCase {
    const char* name;
    double value;
    int decimals;
    double expected;
};

TEST(RoundHalfEven, HalvesGoToTheEvenNeighbour)
{
    const RoundCase cases[] = {
        {"2.5 down", 2.5, 0, 2.0},
        {"3.5 up", 3.5, 0, 4.0},
        {"-2.5 towards zero", -2.5, 0, -2.0},
        {"-3.5 away from zero", -3.5, 0, -4.0},
        {"not a half", 2.6, 0, 3.0},
        {"exact binary half at two decimals", 0.125, 2, 0.12},
        {"exact binary half up", 0.375, 2, 0.38},
        {"fire risk area 250 m2", 0.1688 * std::log(250.0) + 0.5752, 2, 1.51},
        {"fire risk area 1 m2", 0.5752, 2, 0.58},
        {"four decimals", 0.61 * 0.87 * 0.73, 4, 0.3874},
        {"large", 1234567.5, 0, 1234568.0},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(platform::RoundHalfEven(c.value, c.decimals), c.expected) << c.name;
    }
}

} // namespace
} // namespace fyrel::document::test
