#include "app/steel/pages/steel_page_widgets.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace fyrel::steel {

QString ArrayName(const char* name, int index)
{
    return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index);
}

QLabel* Caption(QWidget* parent, const QString& name, const QString& text, QWidget* buddy)
{
    auto* label = Named<QLabel>(parent, name, text);
    if (buddy != nullptr)
        label->setBuddy(buddy);
    return label;
}

void SetLocked(QWidget& textBox, bool locked)
{
    if (auto* edit = qobject_cast<QLineEdit*>(&textBox))
        edit->setReadOnly(locked);
    QPalette palette = textBox.palette();
    const QPalette standard = QApplication::palette(&textBox);
    palette.setColor(QPalette::Base, locked ? standard.color(QPalette::Button) : standard.color(QPalette::Base));
    textBox.setPalette(palette);
}

void DrawArrow(QPainter& painter, const QPointF& from, const QPointF& to)
{
    painter.drawLine(from, to);
    const QPointF d = to - from;
    const QPointF along = d / std::max(1.0, std::hypot(d.x(), d.y()));
    const QPointF across(-along.y(), along.x());
    painter.drawPolygon(QPolygonF({to, to - 7 * along + 4 * across, to - 7 * along - 4 * across}));
}

} // namespace fyrel::steel
