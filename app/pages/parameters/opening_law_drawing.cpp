#include "app/pages/parameters/opening_law_drawing.h"

#include <QPainter>
#include <QPolygonF>

namespace fyrel::pages {
namespace {

constexpr int kWidth = 150;
constexpr int kHeight = 110;
// The three points of the drawn law, as fractions of the axes: temperature and share open.
constexpr double kPoints[3][2] = {{0.15, 0.1}, {0.55, 0.5}, {0.8, 1.0}};

} // namespace

OpeningLawDrawing::OpeningLawDrawing(Law law, QWidget* parent) : QWidget(parent), law_(law)
{
    setMinimumSize(kWidth, kHeight);
}

QSize OpeningLawDrawing::sizeHint() const
{
    return {kWidth, kHeight};
}

void OpeningLawDrawing::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF plot = QRectF(rect()).adjusted(22, 18, -8, -22);
    const auto at = [&plot](double x, double y) {
        return QPointF(plot.left() + x * plot.width(), plot.bottom() - y * plot.height());
    };

    painter.setPen(Qt::black);
    painter.drawText(QRectF(0, 0, width(), 16), Qt::AlignCenter,
                     law_ == Law::Stepwise ? QStringLiteral("Stepwise Variation") : QStringLiteral("Linear Variation"));
    painter.drawLine(plot.bottomLeft(), plot.topLeft());
    painter.drawLine(plot.bottomLeft(), plot.bottomRight());
    painter.drawText(QRectF(plot.left(), plot.bottom() + 2, plot.width(), 18), Qt::AlignRight, QStringLiteral("T"));
    painter.drawText(QRectF(0, plot.top(), 20, 16), Qt::AlignRight, QStringLiteral("%"));

    QPolygonF law;
    law << at(0, 0) << at(kPoints[0][0], 0);
    if (law_ == Law::Stepwise) {
        // Each point opens its share at once and keeps it up to the next point.
        for (int i = 0; i < 3; ++i) {
            law << at(kPoints[i][0], i == 0 ? 0 : kPoints[i - 1][1]) << at(kPoints[i][0], kPoints[i][1]);
        }
    } else {
        // The share grows in a straight line from point to point.
        for (const auto& point : kPoints) {
            law << at(point[0], point[1]);
        }
    }
    law << at(1, 1);
    painter.setPen(QPen(QColor(200, 40, 20), 2));
    painter.drawPolyline(law);
}

} // namespace fyrel::pages
