#include "app/report/emf_records.h"

#include <QImage>

#include <algorithm>
#include <cmath>

namespace fyrel::report {
namespace {

// Record types.
constexpr std::uint32_t kHeader = 1;
constexpr std::uint32_t kPolyline = 4;
constexpr std::uint32_t kPolyPolygon = 8;
constexpr std::uint32_t kEndOfFile = 14;
constexpr std::uint32_t kSetBackgroundMode = 18;
constexpr std::uint32_t kSetPolygonFillMode = 19;
constexpr std::uint32_t kSetTextAlign = 22;
constexpr std::uint32_t kSetTextColour = 24;
constexpr std::uint32_t kIntersectClipRect = 30;
constexpr std::uint32_t kSelectObject = 37;
constexpr std::uint32_t kCreateBrush = 39;
constexpr std::uint32_t kDeleteObject = 40;
constexpr std::uint32_t kSelectClipRegion = 75;
constexpr std::uint32_t kStretchDibits = 81;
constexpr std::uint32_t kCreateFont = 82;
constexpr std::uint32_t kTextOut = 84;
constexpr std::uint32_t kCreatePen = 95;

constexpr std::uint32_t kSignature = 0x464D4520; // " EMF"
constexpr std::uint32_t kVersion = 0x00010000;
constexpr std::uint32_t kHeaderSize = 108;      // with both header extensions
constexpr std::uint32_t kTextOutFixedSize = 76; // up to the string
constexpr std::uint32_t kStretchFixedSize = 80; // up to the bitmap header
constexpr std::uint32_t kBitmapHeaderSize = 40;
constexpr int kFaceNameLength = 32; // characters, with the terminating zero

// The reference device, 10 inches square, declared in pixels, millimetres and micrometres.
constexpr std::int32_t kReferenceUnits = 10 * kEmfUnitsPerInch;
constexpr std::int32_t kReferenceMillimetres = 254;

constexpr std::uint32_t kTransparent = 1;
constexpr std::uint32_t kAlternate = 1;
constexpr std::uint32_t kWinding = 2;
constexpr std::uint32_t kAlignBaseline = 24;
constexpr std::uint32_t kCompatibleGraphics = 1;
constexpr std::uint32_t kRegionCopy = 5;
constexpr std::uint32_t kRgbColours = 0;
constexpr std::uint32_t kSourceCopy = 0x00CC0020;
constexpr std::uint32_t kGeometricPen = 0x00010000;
constexpr int kNormalWeight = 400;
constexpr int kBoldWeight = 700;
constexpr std::uint8_t kDefaultCharset = 1;

// Little-endian fields appended to a record body.
class Fields {
public:
    Fields& U32(std::uint32_t v)
    {
        for (int i = 0; i < 4; ++i)
            bytes_.append(static_cast<char>((v >> (8 * i)) & 0xFF));
        return *this;
    }
    Fields& I32(std::int32_t v) { return U32(static_cast<std::uint32_t>(v)); }
    Fields& U16(std::uint16_t v)
    {
        bytes_.append(static_cast<char>(v & 0xFF)).append(static_cast<char>(v >> 8));
        return *this;
    }
    Fields& U8(std::uint8_t v)
    {
        bytes_.append(static_cast<char>(v));
        return *this;
    }
    Fields& Rect(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom)
    {
        return I32(left).I32(top).I32(right).I32(bottom);
    }
    Fields& Point(const QPoint& p) { return I32(p.x()).I32(p.y()); }
    Fields& Bytes(const QByteArray& b)
    {
        bytes_.append(b);
        return *this;
    }
    Fields& PadTo4()
    {
        while (bytes_.size() % 4 != 0)
            bytes_.append('\0');
        return *this;
    }
    const QByteArray& Data() const { return bytes_; }

private:
    QByteArray bytes_;
};

// COLORREF: red in the lowest byte.
std::uint32_t ColourRef(const QColor& c)
{
    const QRgb rgb = c.rgb();
    return static_cast<std::uint32_t>(qRed(rgb)) | (static_cast<std::uint32_t>(qGreen(rgb)) << 8)
           | (static_cast<std::uint32_t>(qBlue(rgb)) << 16);
}

// The inclusive bounding rectangle of points.
Fields& Bounds(Fields& f, const std::vector<QPoint>& points)
{
    int left = points.front().x(), right = left, top = points.front().y(), bottom = top;
    for (const QPoint& p : points) {
        left = std::min(left, p.x());
        right = std::max(right, p.x());
        top = std::min(top, p.y());
        bottom = std::max(bottom, p.y());
    }
    return f.Rect(left, top, right, bottom);
}

std::int32_t Himetric(int units)
{
    return static_cast<std::int32_t>(
        std::lround(static_cast<double>(units) * platform::kHimetricPerInch / kEmfUnitsPerInch));
}

std::uint32_t PenStyle(const EmfPen& pen)
{
    std::uint32_t style = kGeometricPen;
    switch (pen.cap) {
    case Qt::RoundCap: break;
    case Qt::SquareCap: style |= 0x0100; break;
    default: style |= 0x0200; break; // flat
    }
    switch (pen.join) {
    case Qt::RoundJoin: break;
    case Qt::BevelJoin: style |= 0x1000; break;
    default: style |= 0x2000; break; // mitre
    }
    return style;
}

} // namespace

EmfWriter::EmfWriter(const QSize& size) : size_(size) {}

void EmfWriter::Record(std::uint32_t type, const QByteArray& body)
{
    // The size written is that of the padded record.
    const auto size = static_cast<std::uint32_t>(8 + (body.size() + 3) / 4 * 4);
    Fields f;
    f.U32(type).U32(size).Bytes(body).PadTo4();
    records_.append(f.Data());
    ++count_;
}

void EmfWriter::SetBackgroundTransparent()
{
    Record(kSetBackgroundMode, Fields().U32(kTransparent).Data());
}

void EmfWriter::SetWindingFill(bool winding)
{
    Record(kSetPolygonFillMode, Fields().U32(winding ? kWinding : kAlternate).Data());
}

void EmfWriter::SetTextColour(const QColor& colour)
{
    Record(kSetTextColour, Fields().U32(ColourRef(colour)).Data());
}

void EmfWriter::SetTextAlignBaseline()
{
    Record(kSetTextAlign, Fields().U32(kAlignBaseline).Data());
}

void EmfWriter::DeleteSlot(EmfHandle slot)
{
    if (!used_[slot])
        return;
    Record(kDeleteObject, Fields().U32(slot).Data());
    used_[slot] = false;
}

void EmfWriter::SelectStock(EmfHandle stock)
{
    Record(kSelectObject, Fields().U32(stock).Data());
}

void EmfWriter::SelectPen(const EmfPen& pen)
{
    // The slot's object is released first, so that it is never deleted while selected.
    SelectStock(kEmfNullPen);
    DeleteSlot(kEmfPenSlot);
    Fields f;
    f.U32(kEmfPenSlot).U32(0).U32(0).U32(0).U32(0); // no pattern bitmap
    f.U32(PenStyle(pen))
        .U32(static_cast<std::uint32_t>(std::max(pen.width, 1)))
        .U32(0)
        .U32(ColourRef(pen.colour))
        .U32(0)
        .U32(0); // solid brush style, colour, no hatch, no dash entries
    Record(kCreatePen, f.Data());
    used_[kEmfPenSlot] = true;
    SelectStock(kEmfPenSlot);
}

void EmfWriter::SelectSolidBrush(const QColor& colour)
{
    SelectStock(kEmfNullBrush);
    DeleteSlot(kEmfBrushSlot);
    Record(kCreateBrush, Fields().U32(kEmfBrushSlot).U32(0).U32(ColourRef(colour)).U32(0).Data());
    used_[kEmfBrushSlot] = true;
    SelectStock(kEmfBrushSlot);
}

void EmfWriter::SelectFont(const EmfFont& font)
{
    SelectStock(kEmfSystemFont);
    DeleteSlot(kEmfFontSlot);
    Fields f;
    f.U32(kEmfFontSlot);
    f.I32(-std::max(font.height, 1))
        .I32(0)
        .I32(font.escapement)
        .I32(font.escapement)
        .I32(font.bold ? kBoldWeight : kNormalWeight);
    f.U8(font.italic ? 1 : 0).U8(0).U8(0).U8(kDefaultCharset).U8(0).U8(0).U8(0).U8(0);
    const QString face = font.family.left(kFaceNameLength - 1);
    for (int i = 0; i < kFaceNameLength; ++i)
        f.U16(i < face.size() ? face.at(i).unicode() : 0);
    Record(kCreateFont, f.Data());
    used_[kEmfFontSlot] = true;
    SelectStock(kEmfFontSlot);
}

void EmfWriter::Polyline(const std::vector<QPoint>& points)
{
    if (points.size() < 2)
        return;
    Fields f;
    Bounds(f, points).U32(static_cast<std::uint32_t>(points.size()));
    for (const QPoint& p : points)
        f.Point(p);
    Record(kPolyline, f.Data());
}

void EmfWriter::PolyPolygon(const std::vector<std::vector<QPoint>>& polygons)
{
    std::vector<QPoint> all;
    Fields counts;
    std::uint32_t drawn = 0;
    for (const std::vector<QPoint>& polygon : polygons) {
        if (polygon.size() < 3)
            continue;
        counts.U32(static_cast<std::uint32_t>(polygon.size()));
        all.insert(all.end(), polygon.begin(), polygon.end());
        ++drawn;
    }
    if (drawn == 0)
        return;
    Fields f;
    Bounds(f, all).U32(drawn).U32(static_cast<std::uint32_t>(all.size())).Bytes(counts.Data());
    for (const QPoint& p : all)
        f.Point(p);
    Record(kPolyPolygon, f.Data());
}

void EmfWriter::Text(const QPoint& baseline, const QString& text, const std::vector<int>& advances)
{
    if (text.isEmpty())
        return;
    const auto chars = static_cast<std::uint32_t>(text.size());
    const std::uint32_t stringBytes = (2 * chars + 3) / 4 * 4;
    Fields f;
    f.Rect(0, 0, -1, -1).U32(kCompatibleGraphics).U32(0).U32(0); // bounds unknown; no scaling
    f.Point(baseline).U32(chars).U32(kTextOutFixedSize).U32(0).Rect(0, 0, -1, -1).U32(kTextOutFixedSize + stringBytes);
    for (const QChar c : text)
        f.U16(c.unicode());
    f.PadTo4();
    for (std::uint32_t i = 0; i < chars; ++i)
        f.I32(i < advances.size() ? advances[i] : 0);
    Record(kTextOut, f.Data());
}

void EmfWriter::Bitmap(const QRect& target, const QImage& image)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    if (rgb.isNull() || target.isEmpty())
        return;
    const int stride = (rgb.width() * 3 + 3) / 4 * 4;
    const auto bitsSize = static_cast<std::uint32_t>(stride * rgb.height());
    Fields f;
    f.Rect(target.left(), target.top(), target.right(), target.bottom());
    f.I32(target.left()).I32(target.top()).I32(0).I32(0).I32(rgb.width()).I32(rgb.height());
    f.U32(kStretchFixedSize).U32(kBitmapHeaderSize).U32(kStretchFixedSize + kBitmapHeaderSize).U32(bitsSize);
    f.U32(kRgbColours).U32(kSourceCopy).I32(target.width()).I32(target.height());
    // A bottom-up 24-bit bitmap: rows from the last, each in blue, green, red order.
    f.U32(kBitmapHeaderSize)
        .I32(rgb.width())
        .I32(rgb.height())
        .U16(1)
        .U16(24)
        .U32(0)
        .U32(bitsSize)
        .U32(0)
        .U32(0)
        .U32(0)
        .U32(0);
    for (int y = rgb.height() - 1; y >= 0; --y) {
        const uchar* row = rgb.constScanLine(y);
        QByteArray line(stride, '\0');
        for (int x = 0; x < rgb.width(); ++x) {
            line[3 * x] = static_cast<char>(row[3 * x + 2]);
            line[3 * x + 1] = static_cast<char>(row[3 * x + 1]);
            line[3 * x + 2] = static_cast<char>(row[3 * x]);
        }
        f.Bytes(line);
    }
    Record(kStretchDibits, f.Data());
}

void EmfWriter::ResetClip()
{
    Record(kSelectClipRegion, Fields().U32(0).U32(kRegionCopy).Data());
}

void EmfWriter::IntersectClip(const QRect& rect)
{
    Record(kIntersectClipRect, Fields().Rect(rect.left(), rect.top(), rect.right() + 1, rect.bottom() + 1).Data());
}

QByteArray EmfWriter::Finish()
{
    Fields end;
    end.U32(0).U32(16).U32(20); // no palette entries; their offset; the record's size again
    Record(kEndOfFile, end.Data());

    const std::uint32_t total = kHeaderSize + static_cast<std::uint32_t>(records_.size());
    Fields h;
    h.Rect(0, 0, size_.width() - 1, size_.height() - 1);
    h.Rect(0, 0, Himetric(size_.width()) - 1, Himetric(size_.height()) - 1);
    h.U32(kSignature).U32(kVersion).U32(total).U32(count_ + 1);
    h.U16(kEmfHandleCount).U16(0).U32(0).U32(0).U32(0); // no description, no palette
    h.I32(kReferenceUnits).I32(kReferenceUnits).I32(kReferenceMillimetres).I32(kReferenceMillimetres);
    h.U32(0).U32(0).U32(0); // no pixel format, no OpenGL
    h.I32(kReferenceMillimetres * 1000).I32(kReferenceMillimetres * 1000);
    Fields header;
    header.U32(kHeader).U32(kHeaderSize).Bytes(h.Data());
    return header.Data() + records_;
}

} // namespace fyrel::report
