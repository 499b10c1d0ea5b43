#include "app/charts/legend_strip.h"

#include "app/charts/chart_drawing.h"

#include <QLabel>

namespace fyrel::charts {

namespace {

// Left, top, width and height of each label in twips inside the strip, by label number.
struct Place {
    int left, top, width, height;
};
constexpr std::array<Place, kLegendLabels> kPlaces{{
    {840, 120, 495, 255},   // 0 peak
    {3840, 120, 495, 255},  // 1
    {6240, 120, 495, 255},  // 2
    {8160, 120, 495, 255},  // 3
    {180, 120, 795, 255},   // 4 quantity
    {2220, 120, 1575, 255}, // 5 "Steady State Begins:"
    {4800, 120, 1395, 255}, // 6 "Steady State Ends:"
    {7260, 120, 795, 255},  // 7 "Total Time:"
    {1440, 120, 735, 255},  // 8 unit
    {4380, 120, 315, 255},  // 9 "min"
    {6780, 120, 375, 255},  // 10
    {8700, 120, 375, 255},  // 11
    {180, -120, 135, 315},  // 12 the dot over "mf"
    {3120, 120, 675, 255},  // 13 "At:"
}};

QRect Pixels(const Place& place)
{
    return TwipsRect(place.left, place.top, place.width, place.height);
}

} // namespace

LegendStrip::LegendStrip(QWidget* parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("picLegend"));
    setFrameShape(QFrame::Box);
    // Small, narrow type: the captions have the widths of the strip's original 8-point face.
    QFont small = font();
    small.setPixelSize(10);
    small.setStretch(QFont::SemiCondensed);
    setFont(small);
    for (int i = 0; i < kLegendLabels; ++i) {
        auto* label = new QLabel(this);
        label->setObjectName(QStringLiteral("lblChart(%1)").arg(i));
        label->setGeometry(Pixels(kPlaces[static_cast<std::size_t>(i)]));
        // Values may run on to the next label's place, which is empty in both legends.
        if (i <= label::kTime3)
            label->resize(label->width() + platform::Pixels(100), label->height());
        labels_[static_cast<std::size_t>(i)] = label;
    }
    for (const int right : {label::kSteadyBegins, label::kAt, label::kSteadyEnds, label::kTotalTime}) {
        labels_[static_cast<std::size_t>(right)]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    QLabel* dot = labels_[label::kDot];
    QFont dotFont = dot->font();
    dotFont.setPointSize(12);
    dot->setFont(dotFont);
    dot->setAlignment(Qt::AlignCenter);

    const std::array<const char*, 4> names{"lbltfire(1)", "lbltfire(2)", "lbltfire(3)", "lblrmfmax"};
    for (std::size_t i = 0; i < holders_.size(); ++i) {
        holders_[i] = new QLabel(this);
        holders_[i]->setObjectName(QLatin1String(names[i]));
        holders_[i]->setGeometry(Pixels({240, 360, 495, 255}));
        holders_[i]->hide();
    }
    Show(ChartLegend());
}

void LegendStrip::Show(const ChartLegend& legend)
{
    for (int i = 0; i < kLegendLabels; ++i) {
        QLabel* label = labels_[static_cast<std::size_t>(i)];
        label->setText(legend.Caption(i));
        label->setVisible(legend.Visible(i));
    }
    for (std::size_t i = 0; i < legend.lbltfire.size(); ++i)
        holders_[i]->setText(legend.lbltfire[i]);
    holders_[3]->setText(legend.lblrmfmax);
}

} // namespace fyrel::charts
