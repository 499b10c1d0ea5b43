#pragma once

#include <QWidget>

class QKeyEvent;
class QScrollArea;

// The room an input page is shown in: the page scrolls inside it, so that a page taller or wider
// than the screen leaves room never pushes the window off the screen, while the page's OK and
// Cancel stand below the scrolling part, always in view. Enter and Esc pressed on those two
// buttons do what they do on the page.

namespace fyrel::pagekit {
class Page;
} // namespace fyrel::pagekit

namespace fyrel::frame {

class PageView : public QWidget {
    Q_OBJECT

public:
    // Takes the page, and its OK and Cancel out of it into the button row below.
    PageView(pagekit::Page& page, QWidget* parent);

    // The room the page and the button row need to show without scrolling.
    QSize FullSize() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    pagekit::Page& page_;
    QScrollArea* scroll_ = nullptr;
    QWidget* buttons_ = nullptr;
};

// The view that shows the widget: its page view, or the widget itself when it has none.
QWidget& ViewOf(QWidget& widget);

} // namespace fyrel::frame
