#pragma once

#include <QByteArray>
#include <QPaintDevice>
#include <QSize>

#include <memory>

// A paint device whose painting becomes an Enhanced Metafile, the scalable picture that word
// processors show and print as vectors: lines and fills as polygons, text as text in its font,
// images as bitmaps. Its unit is the twip (1440 an inch).
//
// What a metafile cannot hold is simplified: gradients fill with their first colour, partly
// transparent colours are drawn opaque, images are flattened onto white, a clip becomes its
// bounding rectangle, and dashes are drawn as the separate strokes they show.

namespace fyrel::report {

class EmfPaintEngine;

class EmfDevice final : public QPaintDevice {
public:
    // A picture of `twips` (width and height).
    explicit EmfDevice(const QSize& twips);
    ~EmfDevice() override;
    EmfDevice(const EmfDevice&) = delete;
    EmfDevice& operator=(const EmfDevice&) = delete;

    QPaintEngine* paintEngine() const override;

    // The metafile of the last painting, complete once its painter has ended; empty before.
    QByteArray Metafile() const;

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    QSize size_;
    std::unique_ptr<EmfPaintEngine> engine_;
};

} // namespace fyrel::report
