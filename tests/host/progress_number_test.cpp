#include "host/progress_number.h"

#include <gtest/gtest.h>

#include <string>

namespace fyrel::host::test {
namespace {

TEST(ProgressNumber, WritesTheFloatsDigitsWithAPointWhateverTheLocale)
{
    struct Row {
        const char* why;
        float value;
        const char* expected;
    };
    const Row rows[] = {
        {"time", 12.5f, "12.5"},
        {"temperature: the float's 7 digits, not its binary tail", 293.15f, "293.15"},
        {"first report", 0.0f, "0"},
        {"worked time", 61.75f, "61.75"},
        {"worked temperature", 345.6f, "345.6"},
        {"seven digits survive", 3600.125f, "3600.125"},
        {"past 7 digits an exponent", 1.5e7f, "1.5e+07"},
        {"small values keep their exponent", 1e-5f, "1e-05"},
        {"negative value", -3.5f, "-3.5"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(ProgressNumber(row.value), row.expected) << row.why << " (" << row.value << ")";
    }
}

} // namespace
} // namespace fyrel::host::test
