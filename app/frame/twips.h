#pragma once

#include <QRect>
#include <QSize>

#include "platform/widgets/twips.h"

namespace fyrel::frame {

using platform::kTwipsPerPixel;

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
