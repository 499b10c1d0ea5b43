#include "host/progressnumber.h"

#include <gtest/gtest.h>

#include <string>

namespace fyrel {
namespace {

TEST(ProgressNumber, KeepsDecimalsOnlyUnderAPointSeparator) {
  struct Row {
    const char* why;
    const char* separator;
    float value;
    const char* expected;
  };
  const Row rows[] = {
      {"time with point", ".", 12.5f, "12.5"},
      {"time with comma: integral part only", ",", 12.5f, "12"},
      {"temperature with comma", ",", 293.15f, "293"},
      {"temperature with point: the float's 7 digits, not its binary tail", ".", 293.15f, "293.15"},
      {"first report", ",", 0.0f, "0"},
      {"first report", ".", 0.0f, "0"},
      {"worked time with point", ".", 61.75f, "61.75"},
      {"worked time with comma", ",", 61.75f, "61"},
      {"worked temperature with point", ".", 345.6f, "345.6"},
      {"worked temperature with comma", ",", 345.6f, "345"},
      {"seven digits survive", ".", 3600.125f, "3600.125"},
      {"past 7 digits the float's text has an exponent, read back in full", ".", 1.5e7f,
       "15000000"},
      {"exponent text under comma stops at the comma", ",", 1.5e7f, "1"},
      {"small values keep their exponent", ".", 1e-5f, "1e-05"},
      {"negative value under comma", ",", -3.5f, "-3"},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(ProgressNumber(row.value, row.separator), row.expected)
        << row.why << " (" << row.value << ", separator \"" << row.separator << "\")";
  }
}

TEST(ReadLeadingNumber, StopsAtTheFirstCharacterThatCannotContinue) {
  struct Row {
    const char* text;
    double expected;
  };
  const Row rows[] = {
      {"61,75", 61.0},  {"61.75", 61.75}, {"1,5e+07", 1.0}, {"1.5e+07", 1.5e7},
      {"2e", 2.0},      {"2e+", 2.0},     {".5", 0.5},      {"+2", 2.0},
      {"-3.5x", -3.5},  {"abc", 0.0},     {"", 0.0},        {"-", 0.0},
      {".", 0.0},       {"inf", 0.0},     {"nan", 0.0},     {"7E2", 700.0},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(ReadLeadingNumber(row.text), row.expected) << "\"" << row.text << "\"";
  }
}

}  // namespace
}  // namespace fyrel
