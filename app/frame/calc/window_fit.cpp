#include "app/frame/calc/window_fit.h"

#include <algorithm>

namespace fyrel::frame {

QRect FitWindow(const QRect& geometry, const QSize& wanted, const QMargins& frame, const QRect& available)
{
    const QRect room = available.marginsRemoved(frame);
    const QSize size = geometry.size().expandedTo(wanted).boundedTo(room.size());
    // Onto the available area: the right and bottom edges first, so that a window larger than the
    // room keeps its top-left corner, with its title bar, on screen.
    QRect fitted(geometry.topLeft(), size);
    fitted.moveRight(std::min(fitted.right(), room.right()));
    fitted.moveBottom(std::min(fitted.bottom(), room.bottom()));
    fitted.moveLeft(std::max(fitted.left(), room.left()));
    fitted.moveTop(std::max(fitted.top(), room.top()));
    return fitted;
}

} // namespace fyrel::frame
