#include "app/frame/flow_chart.h"

#include "app/frame/calc/flow_steps.h"
#include "platform/services/twips.h"

#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace fyrel::frame {
namespace {

using platform::TwipsRect;

constexpr int kButtonWidth = 150;
constexpr int kButtonHeight = 30;

// Where each step's button lies: in the box (true) or on the page, and its top left in pixels.
struct Place {
    bool inBox;
    QPoint at;
};
const std::array<Place, step::kCount> kPlaces = {{
    {false, {236, 12}}, // 0 parameters
    {true, {8, 70}},    // 1 compartment
    {true, {8, 126}},   // 2 fire
    {true, {8, 182}},   // 3 zone temperature
    {true, {85, 238}},  // 4 steel profile
    {true, {85, 294}},  // 5 steel temperature
    {true, {85, 364}},  // 6 element
    {true, {85, 420}},  // 7 fire resistance
    {false, {76, 12}},  // 8 strategy
    {true, {162, 182}}, // 9 heating
}};

// The connecting lines of the box: both ways of heating the member lead to its temperature, and
// with the element to the fire resistance.
class FlowBox : public QGroupBox {
public:
    FlowBox(const QString& title, QWidget* parent) : QGroupBox(title, parent) {}
    std::array<QPushButton*, step::kCount>* buttons = nullptr;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QGroupBox::paintEvent(event);
        if (buttons == nullptr) {
            return;
        }
        QPainter painter(this);
        painter.setPen(QPen(palette().color(QPalette::WindowText), 1));
        const auto rect = [this](int i) { return (*buttons)[static_cast<std::size_t>(i)]->geometry(); };
        const auto elbow = [&painter](QPoint from, QPoint to) {
            painter.drawLine(from, QPoint(from.x(), to.y()));
            painter.drawLine(QPoint(from.x(), to.y()), to);
        };
        elbow(QPoint(rect(step::kZoneTemperature).center().x(), rect(step::kZoneTemperature).bottom()),
              QPoint(rect(step::kSteelTemperature).left(), rect(step::kSteelTemperature).center().y()));
        elbow(QPoint(rect(step::kHeating).center().x(), rect(step::kHeating).bottom()),
              QPoint(rect(step::kSteelTemperature).right(), rect(step::kSteelTemperature).center().y()));
        painter.drawLine(QPoint(rect(step::kSteelProfile).center().x(), rect(step::kSteelProfile).bottom()),
                         QPoint(rect(step::kSteelTemperature).center().x(), rect(step::kSteelTemperature).top()));
        painter.drawLine(QPoint(rect(step::kSteelTemperature).center().x(), rect(step::kSteelTemperature).bottom()),
                         QPoint(rect(step::kElement).center().x(), rect(step::kElement).top()));
        painter.drawLine(QPoint(rect(step::kElement).center().x(), rect(step::kElement).bottom()),
                         QPoint(rect(step::kFireResistance).center().x(), rect(step::kFireResistance).top()));
    }
};

} // namespace

FlowChart::FlowChart(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("fraMain(0)"));
    // The page is as large as the logo beside it.
    setMinimumSize(TwipsRect(0, 0, 11220, 7980).size());

    logo_ = new QLabel(this);
    logo_->setObjectName(QStringLiteral("picLogo"));
    logo_->setGeometry(TwipsRect(0, 0, 855, 7980));
    QFont logoFont(QStringLiteral("Arial"));
    logoFont.setPointSize(36);
    logo_->setFont(logoFont);

    auto* box = new FlowBox(QStringLiteral("Program Flow Chart"), this);
    box->setObjectName(QStringLiteral("fraMain(1)"));
    box->setGeometry(64, 50, 322, 470);
    box->buttons = &buttons_;
    chart_ = box;

    auto* vesk = new QLabel(QStringLiteral("Performance based code (VESK approach)"), box);
    vesk->setObjectName(QStringLiteral("lblMain(0)"));
    vesk->setGeometry(8, 24, 150, 36);
    vesk->setWordWrap(true);
    auto* nominal = new QLabel(QStringLiteral("Prescriptive rules (Standard Fire Curve)"), box);
    nominal->setObjectName(QStringLiteral("lblMain(1)"));
    nominal->setGeometry(162, 24, 150, 36);
    nominal->setWordWrap(true);
    nominal->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    for (int i = 0; i < step::kCount; ++i) {
        const Place& place = kPlaces.at(static_cast<std::size_t>(i));
        auto* button = new QPushButton(FlowStep(i).caption, place.inBox ? static_cast<QWidget*>(box) : this);
        button->setObjectName(QStringLiteral("cmdMain(%1)").arg(i));
        button->setGeometry(QRect(place.at, QSize(kButtonWidth, kButtonHeight)));
        button->setAutoDefault(false);
        button->setWhatsThis(FlowStep(i).help);
        connect(button, &QPushButton::clicked, this, [this, i] { emit StepClicked(i); });
        buttons_.at(static_cast<std::size_t>(i)) = button;
    }

    // The run graph "picGraph" with its labels, which the zone run brings, goes here.
    graph_ = new QWidget(this);
    graph_->setGeometry(392, 380, 350, 140);
}

QPushButton& FlowChart::Button(int index) const
{
    return *buttons_.at(static_cast<std::size_t>(index));
}

} // namespace fyrel::frame
