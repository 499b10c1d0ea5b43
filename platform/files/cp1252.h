#pragma once

// Characters of the Windows-1252 code page that the system's files carry beyond ASCII. Source
// files are UTF-8, so these bytes are spelled out. They are macros so that they join string
// literals at compile time ("[" FYREL_CP1252_DEGREE "C]"): a hex escape written inline would
// swallow a following hex digit ("\xB0C" is one character).

#define FYREL_CP1252_DEGREE "\xB0"
#define FYREL_CP1252_SUPERSCRIPT_TWO "\xB2"
#define FYREL_CP1252_SUPERSCRIPT_THREE "\xB3"
