#include "app/charts/color_chooser.h"

#include "app/charts/chart_drawing.h"

#include <QColorDialog>

namespace fyrel::charts {

std::optional<ChartColor> DialogColorChooser::Choose(QWidget* owner)
{
    const QColor colour = QColorDialog::getColor(Qt::white, owner);
    if (!colour.isValid())
        return std::nullopt;
    return FromQColor(colour);
}

} // namespace fyrel::charts
