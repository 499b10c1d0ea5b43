#include "app/frame/interface_colour.h"

#include "platform/widgets/translate_color.h"

namespace fyrel::frame {

QColor InterfaceColour(std::uint32_t colour)
{
    const std::int32_t rgb = platform::TranslateColor(colour);
    const auto value = static_cast<std::uint32_t>(rgb < 0 ? 0 : rgb);
    return {static_cast<int>(value & 0xFFu), static_cast<int>((value >> 8) & 0xFFu),
            static_cast<int>((value >> 16) & 0xFFu)};
}

} // namespace fyrel::frame
