#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>

// The main window's size as the view it shows asks for more room: it grows towards what the view
// wants, never beyond the screen's available area (the view scrolls in what is left), and is
// moved back onto that area.

namespace fyrel::frame {

// geometry: the window's client area on the screen; wanted: the client size the view would fill;
// frame: the window frame around the client area; available: the screen's available area. The
// client area never shrinks for the view, and grows at most until its frame meets the edges of
// the available area.
QRect FitWindow(const QRect& geometry, const QSize& wanted, const QMargins& frame, const QRect& available);

} // namespace fyrel::frame
