#pragma once

#include <QPixmap>

// The two pictures of the strategy page's pop-up window.

namespace fyrel::pages {

// Picture 1, 565 x 396 pixels: the decision chart of the analysis paths. From the distribution of
// the fire load (localised, the maximum fire area below 25 % of the floor area, or distributed,
// above 25 %), both first computed with the two-zone model, the criteria C1 to C4 lead to the
// one-zone model or to a fire area equal to its maximum; eight numbered paths end in the
// temperature-time curve.
QPixmap DecisionChartPicture();

// Picture 2, 451 x 606 pixels: one drawing of the compartment with its smoke layer and fire per
// criterion: C1 the upper layer hotter than the flash-over temperature, C2 the smoke layer down at
// the fuel while hotter than its ignition temperature, C3 the interface below 0.2 times the
// compartment height, C4 the fire area above 0.25 times the floor area.
QPixmap CriteriaPicture();

} // namespace fyrel::pages
