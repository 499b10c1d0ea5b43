#include "app/report/chart_pictures.h"

#include "app/report/emf_device.h"

#include <QPainter>

namespace fyrel::report {
namespace {

document::RunTimeError InvalidPicture()
{
    return {481, QStringLiteral("Invalid picture")};
}

} // namespace

FigureProvider MetafileFigures(ChartPictureSource charts)
{
    return [charts = std::move(charts)](const FigureRequest& request) {
        FigurePicture figure;
        if (!charts) {
            figure.error = InvalidPicture();
            return figure;
        }
        const ChartPicture drawn = charts(request);
        figure.peak = drawn.peak;
        figure.at = drawn.at;
        if (drawn.error) {
            figure.error = drawn.error;
            return figure;
        }
        const QSize size(request.widthTwips, request.heightTwips);
        if (!drawn.draw || size.isEmpty()) {
            figure.error = InvalidPicture();
            return figure;
        }
        EmfDevice metafile(size);
        QPainter painter;
        if (!painter.begin(&metafile)) {
            figure.error = InvalidPicture();
            return figure;
        }
        drawn.draw(painter, QRectF(QPointF(0, 0), QSizeF(size)));
        painter.end();
        figure.emf = metafile.Metafile();
        figure.draw = drawn.draw;
        return figure;
    };
}

} // namespace fyrel::report
