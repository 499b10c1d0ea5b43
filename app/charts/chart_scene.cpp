#include "app/charts/chart_scene.h"

#include "app/charts/calc/axis_scale.h"
#include "app/charts/calc/chart_layout.h"
#include "app/charts/calc/chart_numbers.h"
#include "app/charts/chart_drawing.h"
#include "app/document/locale_numbers.h"

#include <algorithm>

#include <QChart>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QGraphicsLayout>
#include <QGraphicsLineItem>
#include <QGraphicsPixmapItem>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsTextItem>
#include <QTextDocument>
#include <QLineSeries>
#include <QLocale>
#include <QPainter>
#include <QValueAxis>

#include <cmath>
#include <memory>

namespace fyrel::charts {

namespace {

constexpr double kPointHitPixels = 4;
constexpr double kLegendLineSpacing = 1.1;
constexpr double kLineHitPixels = 3;

// A twips rectangle of the model (from the lower-left corner) in scene pixels (from the top-left).
QRectF ToPixels(const TwipRect& rect, double chartHeight)
{
    return QRectF(rect.left / kTwipsPerPixel, (chartHeight - rect.top) / kTwipsPerPixel,
                  (rect.right - rect.left) / kTwipsPerPixel, (rect.top - rect.bottom) / kTwipsPerPixel);
}

// Axis numbers in the user's format: the separator of the label format, no digit grouping.
QLocale LocaleOfSeparator(const QString& separator)
{
    QLocale locale = separator == QLatin1String(",") ? QLocale(QLocale::German) : QLocale::c();
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale;
}

double DistanceToSegment(const QPointF& p, const QPointF& a, const QPointF& b)
{
    const QPointF ab = b - a;
    const double length2 = QPointF::dotProduct(ab, ab);
    const double t = length2 > 0 ? std::clamp(QPointF::dotProduct(p - a, ab) / length2, 0.0, 1.0) : 0.0;
    const QPointF nearest = a + t * ab;
    return std::hypot(p.x() - nearest.x(), p.y() - nearest.y());
}

void StyleText(QGraphicsSimpleTextItem& item, const ChartFont& font)
{
    item.setFont(ToQFont(font));
    const QColor colour = ToQColor(font.color);
    if (font.style == 4) { // outlined letters
        item.setPen(QPen(colour, 0.8));
        item.setBrush(Qt::NoBrush);
    } else {
        item.setPen(Qt::NoPen);
        item.setBrush(colour);
    }
}

} // namespace

ChartScene::ChartScene(QObject* parent)
    : QGraphicsScene(parent), chart_(new QChart), timeAxis_(new QValueAxis), valueAxis_(new QValueAxis)
{
    addItem(chart_);
    chart_->setBackgroundRoundness(0);
    chart_->layout()->setContentsMargins(0, 0, 0, 0);
    // The legend is drawn in its own rectangle, sized by the series names (BuildLegend).
    chart_->legend()->hide();
    chart_->addAxis(timeAxis_, Qt::AlignBottom);
    chart_->addAxis(valueAxis_, Qt::AlignLeft);
    title_ = new QGraphicsSimpleTextItem(chart_);
    footnote_ = new QGraphicsSimpleTextItem(chart_);
    setBackgroundBrush(Qt::white);
}

QSizeF ChartScene::PixelSize() const
{
    return {model_.width / kTwipsPerPixel, model_.height / kTwipsPerPixel};
}

void ChartScene::Show(const ChartModel& model)
{
    model_ = model;
    const QSizeF size = PixelSize();
    setSceneRect(QRectF(QPointF(0, 0), size));
    chart_->setGeometry(QRectF(QPointF(0, 0), size));
    const QRectF plot = model_.customLayout ? ToPixels(model_.plotRect, model_.height)
                                            : QRectF(8, 40, size.width() * 0.75, size.height() - 64);
    chart_->setMargins(QMargins(static_cast<int>(plot.left()), static_cast<int>(plot.top()),
                                static_cast<int>(size.width() - plot.right()),
                                static_cast<int>(size.height() - plot.bottom())));

    BuildSeries();
    ScaleAxes();
    PlaceTexts();
    BuildLegend();
    // The layout runs at once, so that positions and pictures are right without an event loop.
    chart_->layout()->invalidate();
    chart_->layout()->activate();
    SeparateOriginLabels();
}

// The value axis's lowest label stands centred on the plot's bottom edge and the time axis's first
// one centred on its left edge, so that in the corner where both axes start the two can run into
// each other (chart 7's "0.00" and "0.0"): the value label is lifted clear of the time label.
void ChartScene::SeparateOriginLabels()
{
    const QRectF plot = chart_->mapRectToScene(chart_->plotArea());
    QList<QGraphicsTextItem*> valueLabels;
    QList<QGraphicsTextItem*> timeLabels;
    for (QGraphicsItem* item : items()) {
        auto* label = dynamic_cast<QGraphicsTextItem*>(item);
        if (label == nullptr || !label->isVisible() || label->toPlainText().isEmpty()) {
            continue;
        }
        const QRectF box = label->sceneBoundingRect();
        if (box.right() <= plot.left() + 1 && box.center().y() > plot.top()) {
            valueLabels << label;
        } else if (box.top() >= plot.bottom() - 1 && box.center().x() < plot.right()) {
            timeLabels << label;
        }
    }
    for (QGraphicsTextItem* value : valueLabels) {
        for (const QGraphicsTextItem* time : timeLabels) {
            // The text itself, without the document's margin around it, must not meet.
            const double margin = value->document()->documentMargin();
            const QRectF v = value->sceneBoundingRect().adjusted(margin, margin, -margin, -margin);
            const QRectF t = time->sceneBoundingRect().adjusted(margin, margin, -margin, -margin);
            if (v.intersects(t)) {
                value->moveBy(0.0, t.top() - v.bottom());
            }
        }
    }
}

void ChartScene::BuildSeries()
{
    chart_->removeAllSeries();
    series_.clear();
    for (const ChartSeries& model : model_.series) {
        auto* line = new QLineSeries;
        line->setName(model.name);
        for (const ChartPoint& p : model.points)
            line->append(p.time, p.value);
        line->setPen(SeriesPen(model.style));
        const SeriesStyle& style = model.style;
        const QImage marker =
            style.markersShown ? MarkerImage(style.markerStyle, style.markerFill, style.markerPen) : QImage();
        if (!marker.isNull()) {
            line->setLightMarker(marker);
            line->setMarkerSize(std::max(style.markerSize / kTwipsPerPixel, 2.0));
        }
        chart_->addSeries(line);
        line->attachAxis(timeAxis_);
        line->attachAxis(valueAxis_);
        series_.push_back(line);
    }
}

void ChartScene::ScaleAxes()
{
    chart_->setLocalizeNumbers(true);
    chart_->setLocale(LocaleOfSeparator(document::GetDecimalSeparator()));
    const auto scale = [this](QValueAxis& axis, const ChartAxis& model, bool timeAxis) {
        const AxisRange range = ResolveAxis(model_, model, timeAxis);
        axis.setRange(range.minimum, range.maximum);
        axis.setTickCount(range.divisions + 1);
        axis.setLabelFormat(QStringLiteral("%.%1f").arg(LabelDecimals(range, DecimalsOfFormat(model.labelFormat))));
        axis.setTitleText(model.title);
        QFont titleFont(QStringLiteral("Arial"));
        titleFont.setPointSizeF(model_.axisTitleSize);
        axis.setTitleFont(titleFont);
        QFont labelFont(QStringLiteral("Arial"));
        labelFont.setPointSizeF(model_.axisLabelSize);
        axis.setLabelsFont(labelFont);
    };
    scale(*timeAxis_, model_.x, true);
    scale(*valueAxis_, model_.y, false);
}

void ChartScene::PlaceTexts()
{
    title_->setText(model_.title);
    StyleText(*title_, model_.titleFont);
    footnote_->setText(model_.footnote);
    StyleText(*footnote_, model_.footnoteFont);
    const QSizeF size = PixelSize();
    const QRectF titleBand =
        model_.customLayout ? ToPixels(model_.titleRect, model_.height) : QRectF(0, 4, size.width(), 32);
    const QRectF footBand = model_.customLayout ? ToPixels(model_.footnoteRect, model_.height)
                                                : QRectF(8, size.height() - 22, size.width() - 16, 18);
    const QRectF t = title_->boundingRect();
    title_->setPos(titleBand.center().x() - t.width() / 2, titleBand.center().y() - t.height() / 2);
    // A footnote that says why a run ended early can be longer than the chart is wide: it is drawn
    // smaller rather than cut off at the chart's right edge.
    const QRectF f = footnote_->boundingRect();
    const double room = size.width() - 2 * footBand.left();
    footnote_->setScale(f.width() > room ? room / f.width() : 1.0);
    footnote_->setPos(footBand.left(), footBand.center().y() - f.height() * footnote_->scale() / 2);
}

void ChartScene::BuildLegend()
{
    delete legend_;
    auto* group = new QGraphicsRectItem(chart_);
    group->setPen(Qt::NoPen);
    legend_ = group;
    const QSizeF size = PixelSize();
    const QRectF rect = model_.customLayout
                            ? ToPixels(model_.legendRect, model_.height)
                            : QRectF(size.width() * 0.8, 40, size.width() * 0.2 - 4, size.height() - 80);
    const QFont font = ToQFont(model_.legendFont);
    const double lineHeight = QFontMetricsF(font).lineSpacing() * kLegendLineSpacing;
    // The entries stand one under the other, centred on the legend's middle; a sample of the line
    // with its marker fills the padding that the layout left before each name.
    // A series without a point draws nothing, and the legend names nothing it does not show.
    const auto shown = std::count_if(model_.series.begin(), model_.series.end(),
                                     [](const ChartSeries& series) { return !series.points.empty(); });
    double y = rect.center().y() - lineHeight * static_cast<double>(shown) / 2;
    const double sample = kLegendPadding / kTwipsPerPixel * 0.6;
    for (const ChartSeries& series : model_.series) {
        if (series.points.empty()) {
            continue;
        }
        const double middle = y + lineHeight / 2;
        auto* line = new QGraphicsLineItem(rect.left() + 4, middle, rect.left() + 4 + sample, middle, legend_);
        line->setPen(SeriesPen(series.style));
        const QImage marker = series.style.markersShown ? MarkerImage(series.style.markerStyle, series.style.markerFill,
                                                                      series.style.markerPen)
                                                        : QImage();
        if (!marker.isNull()) {
            const double side = std::max(series.style.markerSize / kTwipsPerPixel, 2.0) * 1.5;
            auto* picture = new QGraphicsPixmapItem(
                QPixmap::fromImage(
                    marker.scaled(qRound(side), qRound(side), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)),
                legend_);
            picture->setPos(rect.left() + 4 + sample / 2 - side / 2, middle - side / 2);
        }
        auto* name = new QGraphicsSimpleTextItem(series.name, legend_);
        StyleText(*name, model_.legendFont);
        name->setPos(rect.left() + 8 + sample, middle - name->boundingRect().height() / 2);
        y += lineHeight;
    }
}

QPointF ChartScene::PositionOf(int column, int row) const
{
    const std::size_t index = static_cast<std::size_t>((column - 1) / 2);
    if (column < 1 || index >= series_.size() || row < 1)
        return {};
    const auto& points = model_.series[index].points;
    if (static_cast<std::size_t>(row) > points.size())
        return {};
    const ChartPoint& p = points[static_cast<std::size_t>(row - 1)];
    return chart_->mapToScene(chart_->mapToPosition(QPointF(p.time, p.value), series_[index]));
}

ChartPart ChartScene::PartAt(const QPointF& point) const
{
    if (!chart_->plotArea()
             .adjusted(-kPointHitPixels, -kPointHitPixels, kPointHitPixels, kPointHitPixels)
             .contains(chart_->mapFromScene(point))) {
        return {};
    }
    for (std::size_t s = 0; s < series_.size(); ++s) {
        const SeriesStyle& style = model_.series[s].style;
        const double radius = std::max(kPointHitPixels, style.markerSize / kTwipsPerPixel / 2);
        const int column = 2 * static_cast<int>(s) + 1;
        const auto& points = model_.series[s].points;
        for (std::size_t i = 0; i < points.size(); ++i) {
            const QPointF at = PositionOf(column, static_cast<int>(i) + 1);
            if (std::hypot(at.x() - point.x(), at.y() - point.y()) <= radius) {
                return {ChartPart::kPoint, column, static_cast<int>(i) + 1};
            }
        }
    }
    for (std::size_t s = 0; s < series_.size(); ++s) {
        const int column = 2 * static_cast<int>(s) + 1;
        const auto& points = model_.series[s].points;
        for (std::size_t i = 1; i < points.size(); ++i) {
            const QPointF a = PositionOf(column, static_cast<int>(i));
            const QPointF b = PositionOf(column, static_cast<int>(i) + 1);
            if (DistanceToSegment(point, a, b) <= kLineHitPixels)
                return {ChartPart::kSeries, column, 0};
        }
    }
    return {};
}

void ChartScene::Paint(QPainter& painter, const QRectF& target)
{
    const QSizeF size = PixelSize();
    const double scale = std::min(target.width() / size.width(), target.height() / size.height());
    const QSizeF drawn = size * scale;
    const QRectF place(target.center().x() - drawn.width() / 2, target.center().y() - drawn.height() / 2, drawn.width(),
                       drawn.height());
    painter.fillRect(target, Qt::white);
    render(&painter, place, sceneRect(), Qt::KeepAspectRatio);
}

ChartDrawing PaintedChart(const ChartModel& model)
{
    auto scene = std::make_shared<ChartScene>();
    scene->Show(model);
    return [scene](QPainter& painter, const QRectF& target) { scene->Paint(painter, target); };
}

QImage RenderChartImage(const ChartModel& model, const QSize& size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    if (size.isEmpty())
        return image;
    ChartScene scene;
    scene.Show(model);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    scene.Paint(painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return image;
}

} // namespace fyrel::charts
