#include "app/report/emf_device.h"

#include "app/report/emf_records.h"

#include <QFontMetricsF>
#include <QGradient>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QRawFont>
#include <QTextItem>

#include <cmath>
#include <limits>
#include <optional>

namespace fyrel::report {

namespace {

constexpr double kMillimetresPerInch = platform::kHimetricPerInch / 100.0;
// Device units (twips) per logical pixel of the screen: how wide a cosmetic pen is drawn.
constexpr double kUnitsPerScreenPixel = platform::kTwipsPerPixel;

QPoint Rounded(const QPointF& p)
{
    return {static_cast<int>(std::lround(p.x())), static_cast<int>(std::lround(p.y()))};
}

std::vector<QPoint> Rounded(const QPolygonF& polygon)
{
    std::vector<QPoint> points;
    points.reserve(static_cast<std::size_t>(polygon.size()));
    for (const QPointF& p : polygon)
        points.push_back(Rounded(p));
    return points;
}

// How much a transform enlarges lengths (the mean of its two axes).
double LengthScale(const QTransform& t)
{
    return std::sqrt(std::abs(t.determinant()));
}

// The colour a brush fills with in a metafile, or none for an invisible brush.
std::optional<QColor> FillColour(const QBrush& brush)
{
    if (brush.style() == Qt::NoBrush)
        return std::nullopt;
    QColor colour = brush.color();
    if (const QGradient* gradient = brush.gradient(); gradient != nullptr && !gradient->stops().isEmpty()) {
        colour = gradient->stops().front().second;
    }
    if (colour.alpha() == 0)
        return std::nullopt;
    return colour;
}

// The dashes of a poly-line: the pieces where the pattern (device units, on and off by turns,
// starting `offset` units in) is on.
std::vector<QPolygonF> Dashes(const QPolygonF& line, const std::vector<double>& pattern, double offset)
{
    double period = 0;
    for (const double length : pattern)
        period += length;
    if (period <= 0)
        return {line};
    std::size_t entry = 0;
    double left = pattern[0];
    for (double skip = std::fmod(offset, period); skip > 0;) { // start part-way through the pattern
        const double step = std::min(skip, left);
        skip -= step;
        left -= step;
        if (left <= 0) {
            entry = (entry + 1) % pattern.size();
            left = pattern[entry];
        }
    }
    std::vector<QPolygonF> dashes;
    QPolygonF current;
    if (entry % 2 == 0 && !line.isEmpty())
        current << line.front();
    for (qsizetype i = 1; i < line.size(); ++i) {
        QPointF from = line[i - 1];
        const QPointF to = line[i];
        double remaining = std::hypot(to.x() - from.x(), to.y() - from.y());
        while (remaining > left) {
            from += (to - from) * (left / remaining);
            remaining -= left;
            if (entry % 2 == 0) {
                current << from;
                dashes.push_back(current);
                current.clear();
            } else {
                current << from;
            }
            entry = (entry + 1) % pattern.size();
            left = pattern[entry];
        }
        left -= remaining;
        if (entry % 2 == 0)
            current << to;
    }
    if (current.size() > 1)
        dashes.push_back(current);
    return dashes;
}

} // namespace

class EmfPaintEngine final : public QPaintEngine {
public:
    explicit EmfPaintEngine(const QSize& size)
        : QPaintEngine(PaintEngineFeatures(AllFeatures) & ~PaintEngineFeatures(PerspectiveTransform)), size_(size)
    {
    }

    bool begin(QPaintDevice*) override
    {
        writer_.emplace(size_);
        metafile_.clear();
        pen_.reset();
        brush_.reset();
        font_.reset();
        textColour_.reset();
        winding_.reset();
        createdPen_.reset();
        writer_->SetBackgroundTransparent();
        writer_->SetTextAlignBaseline();
        // A metafile starts with a black pen and a white brush: select nothing, as the tracking
        // of the selected objects starts from nothing.
        writer_->SelectStock(kEmfNullPen);
        writer_->SelectStock(kEmfNullBrush);
        return true;
    }

    bool end() override
    {
        metafile_ = writer_->Finish();
        writer_.reset();
        return true;
    }

    Type type() const override { return User; }

    void updateState(const QPaintEngineState& changed) override
    {
        const DirtyFlags dirty = changed.state();
        if (dirty & DirtyTransform)
            transform_ = changed.transform();
        if (dirty & DirtyPen)
            penStyle_ = changed.pen();
        if (dirty & DirtyBrush)
            brushStyle_ = changed.brush();
        if (dirty & (DirtyClipPath | DirtyClipRegion | DirtyClipEnabled))
            UpdateClip();
    }

    void drawPath(const QPainterPath& path) override
    {
        if (const std::optional<QColor> fill = FillColour(brushStyle_))
            Fill(path, *fill);
        if (penStyle_.style() != Qt::NoPen && penStyle_.color().alpha() > 0)
            Stroke(path);
    }

    void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override
    {
        if (count < 2)
            return;
        QPainterPath path(points[0]);
        for (int i = 1; i < count; ++i)
            path.lineTo(points[i]);
        if (mode == PolylineMode) {
            if (penStyle_.style() != Qt::NoPen && penStyle_.color().alpha() > 0)
                Stroke(path);
            return;
        }
        path.closeSubpath();
        path.setFillRule(mode == OddEvenMode ? Qt::OddEvenFill : Qt::WindingFill);
        drawPath(path);
    }

    void drawPixmap(const QRectF& r, const QPixmap& pixmap, const QRectF& source) override
    {
        drawImage(r, pixmap.toImage(), source, Qt::AutoColor);
    }

    void drawImage(const QRectF& r, const QImage& image, const QRectF& source, Qt::ImageConversionFlags) override
    {
        const QImage part = image.copy(source.toAlignedRect());
        QImage flat(part.size(), QImage::Format_RGB32);
        flat.fill(Qt::white);
        QPainter(&flat).drawImage(0, 0, part);
        writer_->Bitmap(transform_.mapRect(r).toAlignedRect(), flat);
    }

    void drawTextItem(const QPointF& p, const QTextItem& item) override
    {
        const QString text = item.text();
        if (text.isEmpty())
            return;
        const QFont font = item.font();
        const double scale = LengthScale(transform_);
        const QRawFont raw = QRawFont::fromFont(font);
        const double em = raw.isValid() ? raw.pixelSize() : QFontMetricsF(font).height();
        // The baseline's direction on the page, counter-clockwise as a metafile counts it.
        const double angle = transform_.map(QLineF(p, p + QPointF(1, 0))).angle();
        EmfFont emf{font.family(), static_cast<int>(std::lround(em * scale)),
                    static_cast<int>(std::lround(angle * 10)) % 3600, font.bold(), font.italic()};
        if (font_ != emf) {
            writer_->SelectFont(emf);
            font_ = emf;
        }
        if (textColour_ != penStyle_.color()) {
            writer_->SetTextColour(penStyle_.color());
            textColour_ = penStyle_.color();
        }
        // Each character where the layout placed it, whatever font the reader finds for the name.
        const QFontMetricsF metrics(font);
        std::vector<int> advances;
        long before = 0;
        for (qsizetype i = 1; i <= text.size(); ++i) {
            const long at = std::lround(metrics.horizontalAdvance(text.left(i)) * scale);
            advances.push_back(static_cast<int>(at - before));
            before = at;
        }
        writer_->Text(Rounded(transform_.map(p)), text, advances);
    }

    QByteArray Metafile() const { return metafile_; }

private:
    void UsePen(const std::optional<EmfPen>& pen)
    {
        if (pen_ == pen)
            return;
        if (!pen) {
            writer_->SelectStock(kEmfNullPen);
        } else if (createdPen_ == pen) {
            writer_->SelectStock(kEmfPenSlot);
        } else {
            writer_->SelectPen(*pen);
            createdPen_ = pen;
        }
        pen_ = pen;
    }

    void UseBrush(const std::optional<QColor>& colour)
    {
        if (brush_ == colour)
            return;
        if (colour) {
            writer_->SelectSolidBrush(*colour);
        } else {
            writer_->SelectStock(kEmfNullBrush);
        }
        brush_ = colour;
    }

    void Fill(const QPainterPath& path, const QColor& colour)
    {
        std::vector<std::vector<QPoint>> polygons;
        for (const QPolygonF& polygon : path.toFillPolygons(transform_))
            polygons.push_back(Rounded(polygon));
        const bool winding = path.fillRule() == Qt::WindingFill;
        if (winding_ != winding) {
            writer_->SetWindingFill(winding);
            winding_ = winding;
        }
        UsePen(std::nullopt);
        UseBrush(colour);
        writer_->PolyPolygon(polygons);
    }

    void Stroke(const QPainterPath& path)
    {
        // A cosmetic pen is as wide on the page as on the screen, at least one pixel.
        const double width = penStyle_.isCosmetic() ? std::max(penStyle_.widthF(), 1.0) * kUnitsPerScreenPixel
                                                    : std::max(penStyle_.widthF() * LengthScale(transform_), 1.0);
        UseBrush(std::nullopt);
        UsePen(EmfPen{penStyle_.color(), static_cast<int>(std::lround(width)), penStyle_.capStyle(),
                      penStyle_.joinStyle()});
        std::vector<double> pattern;
        if (penStyle_.style() != Qt::SolidLine) {
            for (const qreal length : penStyle_.dashPattern())
                pattern.push_back(length * width);
        }
        for (const QPolygonF& line : path.toSubpathPolygons(transform_)) {
            if (pattern.empty()) {
                writer_->Polyline(Rounded(line));
                continue;
            }
            for (const QPolygonF& dash : Dashes(line, pattern, penStyle_.dashOffset() * width)) {
                writer_->Polyline(Rounded(dash));
            }
        }
    }

    void UpdateClip()
    {
        // The painter gives its clip in its present coordinates, whose transform may not have
        // reached the engine yet.
        const QRect clip =
            painter()->hasClipping()
                ? painter()->combinedTransform().map(painter()->clipPath()).boundingRect().toAlignedRect()
                : QRect();
        if (clip_ == clip)
            return;
        writer_->ResetClip();
        if (!clip.isNull())
            writer_->IntersectClip(clip);
        clip_ = clip;
    }

    QSize size_;
    std::optional<EmfWriter> writer_;
    QByteArray metafile_;
    QTransform transform_;
    QPen penStyle_;
    QBrush brushStyle_;
    // What the metafile has selected, so that an unchanged object is not written again.
    std::optional<EmfPen> pen_;
    std::optional<EmfPen> createdPen_;
    std::optional<QColor> brush_;
    std::optional<EmfFont> font_;
    std::optional<QColor> textColour_;
    std::optional<bool> winding_;
    QRect clip_;
};

EmfDevice::EmfDevice(const QSize& twips) : size_(twips), engine_(std::make_unique<EmfPaintEngine>(twips)) {}

EmfDevice::~EmfDevice() = default;

QPaintEngine* EmfDevice::paintEngine() const
{
    return engine_.get();
}

QByteArray EmfDevice::Metafile() const
{
    return engine_->Metafile();
}

int EmfDevice::metric(PaintDeviceMetric metric) const
{
    switch (metric) {
    case PdmWidth: return size_.width();
    case PdmHeight: return size_.height();
    case PdmWidthMM: return static_cast<int>(std::lround(size_.width() * kMillimetresPerInch / kEmfUnitsPerInch));
    case PdmHeightMM: return static_cast<int>(std::lround(size_.height() * kMillimetresPerInch / kEmfUnitsPerInch));
    case PdmNumColors: return std::numeric_limits<int>::max();
    case PdmDepth: return 32;
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY: return kEmfUnitsPerInch;
    case PdmDevicePixelRatio: return 1;
    case PdmDevicePixelRatioScaled: return static_cast<int>(devicePixelRatioFScale());
    default: return QPaintDevice::metric(metric);
    }
}

} // namespace fyrel::report
