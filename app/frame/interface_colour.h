#pragma once

#include <QColor>

#include <cstdint>

namespace fyrel::frame {

// An interface colour value as the controls hold it (red in the low byte, or a system colour by
// its index with the high bit set) as the colour it currently shows; black when it names none.
QColor InterfaceColour(std::uint32_t colour);

} // namespace fyrel::frame
