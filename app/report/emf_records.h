#pragma once

#include "platform/services/twips.h"

#include <QByteArray>
#include <QColor>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <cstdint>
#include <vector>

class QImage;

// An Enhanced Metafile written record by record: the header, the drawing records that a chart
// needs (pens, brushes, fonts, poly-lines and polygons, text, bitmaps, clipping) and the end
// record. Coordinates are device units of a reference device of 1440 units an inch, so one unit is
// a twip. Every record is little-endian and a multiple of four bytes long, as readers require.

namespace fyrel::report {

// Device units of the metafile per inch: a unit is a twip.
inline constexpr int kEmfUnitsPerInch = platform::kTwipsPerInch;

// GDI object handles of the metafile: one slot for each kind of object in use, and the stock
// objects that select "nothing".
enum EmfHandle : std::uint32_t {
    kEmfPenSlot = 1,
    kEmfBrushSlot = 2,
    kEmfFontSlot = 3,
    kEmfHandleCount = 4, // the slots and the reserved handle 0
    kEmfNullBrush = 0x80000005,
    kEmfNullPen = 0x80000008,
    kEmfSystemFont = 0x8000000D,
};

struct EmfFont {
    QString family;
    int height = 0;     // the character height (em) in device units
    int escapement = 0; // tenths of a degree, counter-clockwise
    bool bold = false;
    bool italic = false;

    bool operator==(const EmfFont&) const = default;
};

struct EmfPen {
    QColor colour;
    int width = 1; // device units
    Qt::PenCapStyle cap = Qt::FlatCap;
    Qt::PenJoinStyle join = Qt::MiterJoin;

    bool operator==(const EmfPen&) const = default;
};

class EmfWriter {
public:
    // A picture of `size` device units.
    explicit EmfWriter(const QSize& size);

    void SetBackgroundTransparent();
    void SetWindingFill(bool winding);
    void SetTextColour(const QColor& colour);
    void SetTextAlignBaseline();

    // Creates the object in its slot (replacing what the slot held) and selects it.
    void SelectPen(const EmfPen& pen);
    void SelectSolidBrush(const QColor& colour);
    void SelectFont(const EmfFont& font);
    void SelectStock(EmfHandle stock);

    void Polyline(const std::vector<QPoint>& points);
    void PolyPolygon(const std::vector<std::vector<QPoint>>& polygons);
    // Text at its baseline start, each character `advances` units after the one before.
    void Text(const QPoint& baseline, const QString& text, const std::vector<int>& advances);
    // A 32-bit top-down image stretched into `target`.
    void Bitmap(const QRect& target, const QImage& image);

    void ResetClip();
    void IntersectClip(const QRect& rect);

    // The whole metafile: the header with the counts and sizes, the records and the end record.
    QByteArray Finish();

private:
    void Record(std::uint32_t type, const QByteArray& body);
    void DeleteSlot(EmfHandle slot);

    QSize size_;
    QByteArray records_;
    std::uint32_t count_ = 0;
    bool used_[kEmfHandleCount] = {};
};

} // namespace fyrel::report
