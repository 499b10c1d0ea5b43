#include "app/report/chart_pictures.h"

#include <QBuffer>

namespace fyrel::report {
namespace {

document::RunTimeError InvalidPicture()
{
    return {481, QStringLiteral("Invalid picture")};
}

} // namespace

FigureProvider PngFigures(ChartPictureSource charts)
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
        QBuffer buffer(&figure.png);
        if (drawn.image.isNull() || !buffer.open(QIODevice::WriteOnly) || !drawn.image.save(&buffer, "PNG")) {
            figure.error = InvalidPicture();
            return figure;
        }
        figure.widthPixels = drawn.image.width();
        figure.heightPixels = drawn.image.height();
        return figure;
    };
}

} // namespace fyrel::report
