#pragma once

class QWidget;

// The room an input page is shown in: a scroll area around the page, so that a page taller or
// wider than the screen leaves room scrolls instead of pushing the window off the screen.

namespace fyrel::frame {

// Puts the page into a new view, owned by parent, and returns the view.
QWidget* MakePageView(QWidget& page, QWidget* parent);

// The view that shows the widget: its page view, or the widget itself when it has none.
QWidget& ViewOf(QWidget& widget);

} // namespace fyrel::frame
