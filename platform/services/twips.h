#pragma once

#include <QRect>
#include <QSize>

// Twips, the unit in which the system gives the positions and sizes of its windows and controls:
// 1440 to the inch, so 15 to a pixel of a screen of 96 pixels to the inch.

namespace fyrel::platform {

inline constexpr int kTwipsPerInch = 1440;
inline constexpr int kTwipsPerPixel = 15;
// Hundredths of a millimetre to the inch: the unit in which a metafile gives its own size.
inline constexpr int kHimetricPerInch = 2540;

// Twips to whole pixels, to the nearest pixel; every window, grid, chart and report of the program
// converts with this one rule. (A whole number of twips never lies halfway, 15 being odd.)
constexpr int Pixels(int twips)
{
    constexpr int half = kTwipsPerPixel / 2;
    return twips >= 0 ? (twips + half) / kTwipsPerPixel : -((half - twips) / kTwipsPerPixel);
}

// Whole pixels to twips: exact.
constexpr int Twips(int pixels)
{
    return pixels * kTwipsPerPixel;
}

// A control's place given in twips (left, top, width, height), in pixels.
constexpr QRect TwipsRect(int left, int top, int width, int height)
{
    return {Pixels(left), Pixels(top), Pixels(width), Pixels(height)};
}

constexpr QSize TwipsSize(int width, int height)
{
    return {Pixels(width), Pixels(height)};
}

static_assert(Pixels(1000) == 67 && Pixels(1130) == 75 && Pixels(7) == 0 && Pixels(8) == 1 && Pixels(-8) == -1);

} // namespace fyrel::platform
