#include "app/frame/page_view.h"

#include "app/pagekit/page.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace fyrel::frame {

PageView::PageView(pagekit::Page& page, QWidget* parent) : QWidget(parent), page_(page)
{
    setObjectName(page.objectName() + QStringLiteral(" view"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    scroll_ = new QScrollArea(this);
    scroll_->setFrameShape(QFrame::NoFrame);
    // The page fills the room it is given, and keeps at least the room its layout needs.
    scroll_->setWidgetResizable(true);
    scroll_->setWidget(&page);
    column->addWidget(scroll_, 1);

    buttons_ = new QWidget(this);
    auto* row = new QHBoxLayout(buttons_);
    row->addStretch();
    for (QPushButton* button : {page.OkButton(), page.CancelButton()}) {
        if (button != nullptr) {
            row->addWidget(button);
        }
    }
    column->addWidget(buttons_);
}

QSize PageView::FullSize() const
{
    const QSize page = page_.minimumSizeHint();
    const QSize buttons = buttons_->sizeHint();
    return {std::max(page.width(), buttons.width()), page.height() + buttons.height()};
}

void PageView::keyPressEvent(QKeyEvent* event)
{
    // Keys pressed inside the page reach the page first; here come those pressed on OK and
    // Cancel, and those the page left alone while an in-cell editor holds Enter and Esc.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const bool esc = event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier;
    auto* focused = qobject_cast<QPushButton*>(focusWidget());
    if (!page_.DefaultButtonsActive() || (!enter && !esc) || (enter && focused == nullptr)) {
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    QPushButton* pressed = enter ? focused : page_.CancelButton();
    if (pressed != nullptr) {
        pressed->click();
    }
}

QWidget& ViewOf(QWidget& widget)
{
    QWidget* viewport = widget.parentWidget();
    QWidget* scroll = viewport != nullptr ? viewport->parentWidget() : nullptr;
    auto* view = scroll != nullptr ? qobject_cast<PageView*>(scroll->parentWidget()) : nullptr;
    return view != nullptr ? *view : widget;
}

} // namespace fyrel::frame
