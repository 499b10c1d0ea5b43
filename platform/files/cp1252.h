#pragma once

// The Windows code page 1252, in which the system's files are written: Latin-1 with printable
// characters in 0x80-0x9F ("€" is 0x80, the typographic quotes 0x91-0x94). The five bytes that
// the code page leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) stand for the control character
// of the same value, as the Windows conversion has it, so that they survive a round trip.

#include <string>
#include <string_view>

// Characters of the code page that the system's files carry beyond ASCII. Source files are UTF-8,
// so these bytes are spelled out. They are macros so that they join string literals at compile
// time ("[" FYREL_CP1252_DEGREE "C]"): a hex escape written inline would swallow a following hex
// digit ("\xB0C" is one character).
#define FYREL_CP1252_DEGREE "\xB0"
#define FYREL_CP1252_SUPERSCRIPT_TWO "\xB2"
#define FYREL_CP1252_SUPERSCRIPT_THREE "\xB3"

namespace fyrel::platform {

// The Unicode character of one byte.
char32_t Cp1252ToUnicode(unsigned char byte);

// The byte of one Unicode character; "?" for a character that the code page cannot hold.
char UnicodeToCp1252(char32_t character);

// UTF-8 text to code page bytes, a character at a time.
std::string Utf8ToCp1252(std::string_view utf8);

// Code page bytes to UTF-8 text.
std::string Cp1252ToUtf8(std::string_view bytes);

} // namespace fyrel::platform
