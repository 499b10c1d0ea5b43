#pragma once

// Twips, the unit in which the system gives the positions and sizes of its windows and controls:
// 1440 to the inch, so 15 to a pixel of a screen of 96 pixels to the inch.

namespace fyrel::platform {

inline constexpr int kTwipsPerInch = 1440;
inline constexpr int kTwipsPerPixel = 15;
// Hundredths of a millimetre to the inch: the unit in which a metafile gives its own size.
inline constexpr int kHimetricPerInch = 2540;

} // namespace fyrel::platform
