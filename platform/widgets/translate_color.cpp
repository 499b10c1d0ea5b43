#include "platform/widgets/translate_color.h"

#include <QGuiApplication>
#include <QPalette>

#include <array>

namespace fyrel::platform {
namespace {

constexpr std::uint32_t kSystemColourFlag = 0x80000000u;
constexpr std::uint32_t kPaletteRelativeRgb = 0x02000000u;
constexpr std::uint32_t kRgbMask = 0x00FFFFFFu;

struct SystemColour {
    QPalette::ColorGroup group;
    QPalette::ColorRole role;
};

// The system colour indices in their classic order, each with the palette colour that plays its part.
constexpr std::array<SystemColour, 31> kSystemColours = {{
    {QPalette::Active, QPalette::Button},            // 0 scroll bar
    {QPalette::Active, QPalette::Window},            // 1 desktop
    {QPalette::Active, QPalette::Highlight},         // 2 active caption
    {QPalette::Inactive, QPalette::Highlight},       // 3 inactive caption
    {QPalette::Active, QPalette::Window},            // 4 menu
    {QPalette::Active, QPalette::Base},              // 5 window background
    {QPalette::Active, QPalette::Shadow},            // 6 window frame
    {QPalette::Active, QPalette::WindowText},        // 7 menu text
    {QPalette::Active, QPalette::Text},              // 8 window text
    {QPalette::Active, QPalette::HighlightedText},   // 9 caption text
    {QPalette::Active, QPalette::Window},            // 10 active border
    {QPalette::Inactive, QPalette::Window},          // 11 inactive border
    {QPalette::Active, QPalette::Dark},              // 12 application workspace
    {QPalette::Active, QPalette::Highlight},         // 13 highlight
    {QPalette::Active, QPalette::HighlightedText},   // 14 highlighted text
    {QPalette::Active, QPalette::Button},            // 15 button face
    {QPalette::Active, QPalette::Dark},              // 16 button shadow
    {QPalette::Disabled, QPalette::Text},            // 17 grey text
    {QPalette::Active, QPalette::ButtonText},        // 18 button text
    {QPalette::Inactive, QPalette::HighlightedText}, // 19 inactive caption text
    {QPalette::Active, QPalette::Light},             // 20 button highlight
    {QPalette::Active, QPalette::Shadow},            // 21 dark shadow of 3-D elements
    {QPalette::Active, QPalette::Midlight},          // 22 3-D light
    {QPalette::Active, QPalette::ToolTipText},       // 23 tooltip text
    {QPalette::Active, QPalette::ToolTipBase},       // 24 tooltip background
    {QPalette::Active, QPalette::NoRole},            // 25 not assigned
    {QPalette::Active, QPalette::Link},              // 26 hot-tracked item
    {QPalette::Active, QPalette::Highlight},         // 27 gradient of the active caption
    {QPalette::Inactive, QPalette::Highlight},       // 28 gradient of the inactive caption
    {QPalette::Active, QPalette::Highlight},         // 29 highlighted menu item
    {QPalette::Active, QPalette::Window},            // 30 menu bar
}};

std::int32_t Rgb(const QColor& colour)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(colour.red())
                                     | (static_cast<std::uint32_t>(colour.green()) << 8)
                                     | (static_cast<std::uint32_t>(colour.blue()) << 16));
}

} // namespace

std::int32_t TranslateColor(std::uint32_t colour, std::uint32_t palette)
{
    if (palette != 0) {
        return -1;
    }
    const std::uint32_t kind = colour & ~kRgbMask;
    if (kind == 0 || kind == kPaletteRelativeRgb) {
        return static_cast<std::int32_t>(colour & kRgbMask);
    }
    if (kind != kSystemColourFlag || (colour & kRgbMask) >= kSystemColours.size()) {
        return -1;
    }
    const SystemColour& system = kSystemColours[colour & kRgbMask];
    if (system.role == QPalette::NoRole) {
        return -1;
    }
    return Rgb(QGuiApplication::palette().color(system.group, system.role));
}

} // namespace fyrel::platform
