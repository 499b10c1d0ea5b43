#include "app/steel/pages/moment_diagram_drawing.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <optional>

namespace fyrel::steel {

namespace {

// The diagram starts 10 pixels in from the left; the largest moment lies 30 pixels off the axis.
constexpr int kLeftMargin = 10;
constexpr float kLargestOrdinate = 30.0F;
// The fixed shapes of a lateral load alone: a parabola of this curvature and a triangle of this
// slope.
constexpr float kParabola = 0.012F;
constexpr float kTriangleSlope = 0.5F;

// Rounds to the nearest whole pixel, halves to the even one; nothing when the value is undefined.
std::optional<int> R(float value)
{
    if (!std::isfinite(value) || std::fabs(value) > 1e9F)
        return std::nullopt;
    return static_cast<int>(std::nearbyint(value));
}

float LargestMagnitude(std::initializer_list<float> moments)
{
    float largest = 0;
    for (const float m : moments)
        if (std::fabs(m) > largest)
            largest = std::fabs(m);
    return largest;
}

} // namespace

MomentSketch MomentDiagramLines(int kind, int scaleWidth, int scaleHeight, const MomentValues& v)
{
    MomentSketch sketch;
    const std::optional<int> w = R(static_cast<float>(scaleWidth - 21));
    const std::optional<int> y0opt = R(static_cast<float>(scaleHeight) / 2.0F);
    if (!w || !y0opt)
        return sketch;
    const int W = *w;
    const int y0 = *y0opt;
    sketch.axis = QPolygon(
        {QPoint(kLeftMargin, y0 - 2), QPoint(kLeftMargin, y0 + 2), QPoint(W + 11, y0 + 2), QPoint(W + 11, y0 - 2)});
    if (W <= 0 || kind < 0 || kind > 4)
        return sketch;

    const float Wf = static_cast<float>(W);
    const int half = R(Wf / 2.0F).value_or(0);
    // The scale that puts the largest moment 30 pixels from the axis; all moments 0 draw flat.
    float s = 0;
    if (kind == 0) {
        const float largest = LargestMagnitude({v.m1, v.m2});
        s = largest > 0 ? kLargestOrdinate / largest : 1.0F;
    } else if (kind >= 3) {
        const float largest = LargestMagnitude({v.m1, v.m2, v.m});
        s = largest > 0 ? kLargestOrdinate / largest : 0.0F;
    }
    // The end-moment line, unrounded.
    const auto linear = [&](int i) { return (v.m1 + (v.m2 - v.m1) / Wf * static_cast<float>(i)) * s; };
    const auto add = [&](int i, std::optional<int> yTo) {
        if (yTo)
            sketch.ordinates.push_back({i + kLeftMargin, y0, *yTo});
    };
    const auto below = [&](int i, float y) {
        const std::optional<int> r = R(y);
        add(i, r ? std::optional<int>(y0 + *r) : std::nullopt);
    };

    for (int i = 0; i <= W; ++i) {
        const float fi = static_cast<float>(i);
        switch (kind) {
        case 0: below(i, linear(i)); break;
        case 1: {
            const float a = kParabola * Wf / 2.0F;
            add(i, R(a * fi + static_cast<float>(y0) - fi * (fi * kParabola) / 2.0F));
            break;
        }
        case 2:
            // Rising to mid-span, falling after it; the mid-span ordinate is drawn from both sides.
            if (i <= half)
                below(i, kTriangleSlope * fi);
            if (i >= half)
                below(i, kTriangleSlope * fi - 2.0F * kTriangleSlope * (fi - Wf / 2.0F));
            break;
        case 3: {
            const float c = 4.0F * v.m / Wf;
            const float k = 2.0F * c / Wf;
            const std::optional<int> line = R(linear(i));
            if (line)
                below(i, (c * fi - fi * (fi * k) / 2.0F) * s + static_cast<float>(*line));
            break;
        }
        case 4: {
            const float a = 2.0F * v.m / Wf;
            const std::optional<int> line = R(linear(i));
            if (!line)
                break;
            if (i <= half)
                below(i, a * fi * s + static_cast<float>(*line));
            if (i >= half)
                below(i, (a * fi - 2.0F * a * (fi - Wf / 2.0F)) * s + static_cast<float>(*line));
            break;
        }
        default: break;
        }
    }
    return sketch;
}

void DrawMomentDiagram(QImage& picture, int kind, const MomentValues& values, const QColor& background)
{
    picture.fill(background);
    if (kind < 0 || kind > 4)
        return;
    const MomentSketch sketch = MomentDiagramLines(kind, picture.width(), picture.height(), values);
    QPainter painter(&picture);
    painter.setPen(Qt::red);
    for (const Ordinate& line : sketch.ordinates)
        painter.drawLine(line.x, line.yFrom, line.x, line.yTo);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawPolygon(sketch.axis, Qt::WindingFill);
}

} // namespace fyrel::steel
