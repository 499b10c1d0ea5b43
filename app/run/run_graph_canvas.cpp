#include "app/run/run_graph_canvas.h"

#include <QPainter>
#include <QPen>

namespace fyrel::run {

namespace {

// The grid: a line every 20 pixels up (300 °C) and every 25 pixels across (15 minutes).
constexpr int kGridRowPixels = 20;
constexpr int kGridColumnPixels = 25;
// The bars: the colour of fire gases.
const QColor kBarColour(176, 32, 0);

} // namespace

RunGraphCanvas::RunGraphCanvas(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("picGraph"));
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void RunGraphCanvas::Clear()
{
    bars_.clear();
    update();
}

void RunGraphCanvas::AddBar(int x, int height)
{
    int& tallest = bars_[x];
    if (height > tallest) {
        tallest = height;
        update();
    }
}

void RunGraphCanvas::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    const int w = width();
    const int h = height();
    // A picture box's own background: the button face.
    painter.fillRect(rect(), palette().color(QPalette::Button));
    for (const auto& [x, bar] : bars_) {
        painter.fillRect(x, h - bar, 1, bar, kBarColour);
    }
    // The grid over the bars, in the window-background colour.
    painter.setPen(QPen(palette().color(QPalette::Base), 0));
    for (int y = kGridRowPixels; y <= h - kGridRowPixels; y += kGridRowPixels) {
        painter.drawLine(0, y, w, y);
    }
    for (int x = kGridColumnPixels; x <= w - kGridColumnPixels; x += kGridColumnPixels) {
        painter.drawLine(x, 0, x, h);
    }
}

} // namespace fyrel::run
