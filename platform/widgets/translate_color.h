#pragma once

#include <cstdint>

namespace fyrel::platform {

// The red-green-blue value of an interface colour as the controls hold it: red in bits 0-7,
// green in 8-15, blue in 16-23. A value with the high bit set names a system colour by its index
// in the low byte (5 the window background, 15 the button face, 21 the dark shadow of
// three-dimensional elements ...) and gives that colour as the current palette has it; a value
// with a high byte of 0 or 2 is a plain red-green-blue value. Anything else, a system colour index
// that does not exist, or a palette other than 0, gives -1.
std::int32_t TranslateColor(std::uint32_t colour, std::uint32_t palette = 0);

} // namespace fyrel::platform
