#pragma once
// The colour dialog, behind an interface so that tests script the choice.

#include "app/charts/calc/chart_model.h"

#include <optional>

QT_BEGIN_NAMESPACE
class QWidget;
QT_END_NAMESPACE

namespace fyrel::charts {

class ColorChooser {
public:
    virtual ~ColorChooser() = default;
    // The colour the user confirms; nothing when the dialog is cancelled or fails.
    virtual std::optional<ChartColor> Choose(QWidget* owner) = 0;
};

// The platform's colour dialog (not preset with the current colour).
class DialogColorChooser final : public ColorChooser {
public:
    std::optional<ChartColor> Choose(QWidget* owner) override;
};

} // namespace fyrel::charts
