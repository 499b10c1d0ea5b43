#pragma once

#include <QRect>
#include <QSize>

// Twips, the unit in which the windows' positions and sizes are given: 1440 to the inch, 15 to a
// pixel of a screen of 96 pixels to the inch.

namespace fyrel::frame {

inline constexpr int kTwipsPerPixel = 15;

constexpr int Pixels(int twips)
{
    return twips / kTwipsPerPixel;
}

inline QRect TwipsRect(int left, int top, int width, int height)
{
    return {Pixels(left), Pixels(top), Pixels(width), Pixels(height)};
}

inline QSize TwipsSize(int width, int height)
{
    return {Pixels(width), Pixels(height)};
}

} // namespace fyrel::frame
