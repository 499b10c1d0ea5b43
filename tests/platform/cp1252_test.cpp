#include <gtest/gtest.h>

#include <string>

#include "platform/files/cp1252.h"

namespace fyrel::platform::test {
namespace {

TEST(CodePage1252, ToAndFromUtf8)
{
    const std::string utf8 = "\u20AC \u00B0C m\u00B2 \u2013 \u4E00";
    const std::string bytes = Utf8ToCp1252(utf8);
    EXPECT_EQ(bytes, "\x80 \xB0"
                     "C m\xB2 \x96 ?");
    EXPECT_EQ(Cp1252ToUtf8(bytes), "\u20AC \u00B0C m\u00B2 \u2013 ?");
}

TEST(CodePage1252, UndefinedBytesSurviveARoundTrip)
{
    // The code page leaves these five bytes undefined; they stand for the control character of the
    // same value, so that reading and writing a file again keeps them.
    const std::string undefined = "\x81\x8D\x8F\x90\x9D";
    EXPECT_EQ(Cp1252ToUtf8(undefined), "\xC2\x81\xC2\x8D\xC2\x8F\xC2\x90\xC2\x9D");
    EXPECT_EQ(Utf8ToCp1252(Cp1252ToUtf8(undefined)), undefined);
}

} // namespace
} // namespace fyrel::platform::test
