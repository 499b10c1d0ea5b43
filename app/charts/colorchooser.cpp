#include "app/charts/colorchooser.h"

#include "app/charts/chartdrawing.h"

#include <QColorDialog>

namespace fyrel::charts {

std::optional<ChartColor> DialogColorChooser::Choose(QWidget* owner)
{
    const QColor colour = QColorDialog::getColor(Qt::white, owner);
    if (!colour.isValid()) return std::nullopt;
    return FromQColor(colour);
}

} // namespace fyrel::charts
