#include "app/frame/page_view.h"

#include <QScrollArea>

namespace fyrel::frame {

QWidget* MakePageView(QWidget& page, QWidget* parent)
{
    auto* view = new QScrollArea(parent);
    view->setObjectName(page.objectName() + QStringLiteral(" view"));
    view->setFrameShape(QFrame::NoFrame);
    // The page fills the room it is given, and keeps at least the room its layout needs.
    view->setWidgetResizable(true);
    view->setWidget(&page);
    return view;
}

QWidget& ViewOf(QWidget& widget)
{
    QWidget* viewport = widget.parentWidget();
    auto* view = viewport != nullptr ? qobject_cast<QScrollArea*>(viewport->parentWidget()) : nullptr;
    return view != nullptr && view->widget() == &widget ? *view : widget;
}

} // namespace fyrel::frame
