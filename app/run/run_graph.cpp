#include "app/run/run_graph.h"

#include <QLabel>

#include "app/run/run_graph_canvas.h"

namespace fyrel::run {

namespace {

// The box: about three hours across and 1500 °C up at the graph's scale.
constexpr int kCanvasWidth = 302;
constexpr int kCanvasHeight = 102;
// Room for the temperature labels on the left, the unit on top and the time labels below.
constexpr int kLeft = 40;
constexpr int kTop = 16;
constexpr int kBottom = 20;
constexpr int kRight = 8;
constexpr int kLabelWidth = 34;
constexpr int kLabelHeight = 14;
constexpr int kLabelGap = 4;
// Labels every 300 °C (20 pixels) and every 30 minutes (50 pixels).
constexpr int kTemperatureStepPixels = 20;
constexpr int kTimeStepPixels = 50;
constexpr int kDegreesPerLabel = 300;
constexpr int kMinutesPerLabel = 30;
constexpr int kTemperatureLabels = 4; // lblGraph(0) to (3): 300 to 1200 °C
constexpr int kTimeLabels = 5;        // lblGraph(4) to (8): 30 to 150 min
constexpr int kTemperatureUnit = 9;
constexpr int kTimeUnit = 10;

QLabel* MakeLabel(QWidget* parent, int index, const QString& text, Qt::Alignment alignment)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QStringLiteral("lblGraph(%1)").arg(index));
    label->setAlignment(alignment);
    label->setFixedSize(kLabelWidth, kLabelHeight);
    return label;
}

} // namespace

RunGraph::RunGraph(QWidget* parent) : QWidget(parent), canvas_(new RunGraphCanvas(this))
{
    setFixedSize(kLeft + kCanvasWidth + kRight, kTop + kCanvasHeight + kBottom);
    canvas_->setGeometry(kLeft, kTop, kCanvasWidth, kCanvasHeight);
    const int bottom = kTop + kCanvasHeight;
    for (int i = 0; i < kTemperatureLabels; ++i) {
        const int y = bottom - kTemperatureStepPixels * (i + 1);
        labels_[i] = MakeLabel(this, i, QString::number(kDegreesPerLabel * (i + 1)), Qt::AlignRight | Qt::AlignVCenter);
        labels_[i]->move(kLeft - kLabelWidth - kLabelGap, y - kLabelHeight / 2);
    }
    for (int i = 0; i < kTimeLabels; ++i) {
        const int index = kTemperatureLabels + i;
        const int x = kLeft + kTimeStepPixels * (i + 1);
        labels_[index] = MakeLabel(this, index, QString::number(kMinutesPerLabel * (i + 1)), Qt::AlignCenter);
        labels_[index]->move(x - kLabelWidth / 2, bottom + kLabelGap / 2);
    }
    labels_[kTemperatureUnit] =
        MakeLabel(this, kTemperatureUnit, QStringLiteral("[°C]"), Qt::AlignRight | Qt::AlignVCenter);
    labels_[kTemperatureUnit]->move(kLeft - kLabelWidth - kLabelGap, 0);
    labels_[kTimeUnit] = MakeLabel(this, kTimeUnit, QStringLiteral("[min]"), Qt::AlignRight | Qt::AlignVCenter);
    labels_[kTimeUnit]->move(kLeft + kCanvasWidth - kLabelWidth, bottom + kLabelGap / 2);
    ClearRunGraph();
}

void RunGraph::ClearRunGraph()
{
    canvas_->Clear();
    for (QLabel* label : labels_) {
        label->hide();
    }
}

void RunGraph::StartRun()
{
    canvas_->Clear();
    for (QLabel* label : labels_) {
        label->show();
    }
}

void RunGraph::AddBar(int x, int height)
{
    canvas_->AddBar(x, height);
}

} // namespace fyrel::run
