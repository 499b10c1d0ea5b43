#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <string>

#include "platform/files/fixed_format.h"

namespace fyrel::platform::test {
namespace {

struct FieldCase {
    const char* name;
    char kind; // 'I', 'F' or 'E'
    double value;
    int width;
    int decimals;
    const char* expected;
};

std::string Format(const FieldCase& c)
{
    switch (c.kind) {
    case 'I': return FormatInteger(static_cast<std::int64_t>(c.value), c.width);
    case 'F': return FormatFixed(c.value, c.width, c.decimals);
    default: return FormatExponent(c.value, c.width, c.decimals);
    }
}

TEST(FixedFormat, FieldsOfTheEngineFiles)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const FieldCase cases[] = {
        {"I10 positive", 'I', 42, 10, 0, "        42"},
        {"I3 negative", 'I', -12, 3, 0, "-12"},
        {"I3 too wide", 'I', 1000, 3, 0, "***"},
        {"I5 negative too wide", 'I', -1000, 4, 0, "****"},
        {"F10.0 keeps the point", 'F', 12345, 10, 0, "    12345."},
        {"F10.0 below one half", 'F', 0.3, 10, 0, "        0."},
        {"F10.0 of a heat release rate", 'F', 1.4e7, 10, 0, " 14000000."},
        {"F10.0 of 1 GW does not fit", 'F', 1e9, 10, 0, "**********"},
        {"F10.3 negative pressure rise", 'F', -0.4, 10, 3, "    -0.400"},
        {"F10.2 leading zero", 'F', 0.05, 10, 2, "      0.05"},
        {"F10.2 zero", 'F', 0, 10, 2, "      0.00"},
        {"F10.2 negative zero has no sign", 'F', -0.0, 10, 2, "      0.00"},
        {"F10.2 small negative rounds to an unsigned zero", 'F', -0.001, 10, 2, "      0.00"},
        {"F10.4 negative just past rounding keeps its sign", 'F', -0.00005, 10, 4, "   -0.0001"},
        {"F7.2 exactly full", 'F', 1234.5, 7, 2, "1234.50"},
        {"F7.2 one too wide", 'F', 12345.5, 7, 2, "*******"},
        {"F7.2 minus sign overflows", 'F', -1234.5, 7, 2, "*******"},
        {"F10.2 tie rounds away from zero", 'F', 0.125, 10, 2, "      0.13"},
        {"F10.2 negative tie rounds away", 'F', -0.125, 10, 2, "     -0.13"},
        {"F10.0 tie 2.5 rounds up", 'F', 2.5, 10, 0, "        3."},
        {"F10.2 not a tie in binary", 'F', 1.005, 10, 2, "      1.00"},
        {"F10.4 of a pyrolysis rate", 'F', 0.8571428, 10, 4, "    0.8571"},
        {"F8.1 carry into a new digit", 'F', 99.96, 8, 1, "   100.0"},
        {"F10.2 not a number", 'F', nan, 10, 2, "       NaN"},
        {"F10.2 infinity", 'F', inf, 10, 2, "  Infinity"},
        {"F7.2 negative infinity short", 'F', -inf, 7, 2, "   -Inf"},
        {"E11.3 zero", 'E', 0, 11, 3, "  0.000E+00"},
        {"E11.3 of 1234.5", 'E', 1234.5, 11, 3, "  0.123E+04"},
        {"E11.3 negative", 'E', -1234.5, 11, 3, " -0.123E+04"},
        {"E11.3 small", 'E', 0.000123456, 11, 3, "  0.123E-03"},
        {"E11.3 rounding carries to the exponent", 'E', 999.7, 11, 3, "  0.100E+04"},
        {"E11.3 exact tie of an integer rounds away", 'E', 1225000, 11, 3, "  0.123E+07"},
        {"E11.3 exact tie below one rounds away", 'E', 0.03125, 11, 3, "  0.313E-01"},
        {"E11.3 near a tie", 'E', 1225000.0000000002, 11, 3, "  0.123E+07"},
        {"E11.3 one", 'E', 1, 11, 3, "  0.100E+01"},
        {"E11.3 exponent of three digits", 'E', 1e120, 11, 3, "***********"},
        {"E9.3 too narrow", 'E', -1.5, 9, 3, "*********"},
    };
    for (const FieldCase& c : cases)
        EXPECT_EQ(Format(c), c.expected) << c.name;
}

// The fields never depend on the process locale, where printf would write a decimal comma.
TEST(FixedFormat, PointWhateverTheLocale)
{
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr)
        FAIL() << "locale de_DE.UTF-8 is not installed (localedef -i de_DE -f UTF-8 de_DE.UTF-8)";
    const std::string fixed = FormatFixed(3.25, 6, 2);
    const std::string exponent = FormatExponent(3.25, 10, 3);
    std::setlocale(LC_ALL, previous.c_str());
    EXPECT_EQ(fixed, "  3.25");
    EXPECT_EQ(exponent, " 0.325E+01");
}

} // namespace
} // namespace fyrel::platform::test
