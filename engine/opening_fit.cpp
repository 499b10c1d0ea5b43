#include "engine/opening_fit.h"

#include <algorithm>
#include <cmath>

#include "engine/boundary_area.h"

namespace fyrel::engine {

bool Fits(double value, double limit)
{
    return value <= limit + kFitTolerance * std::fabs(limit);
}

std::optional<CrowdedBand> FirstCrowdedBand(const ModelInput& model, int wall)
{
    // Between two neighbouring sills or soffits the same openings stand side by side; the wall
    // narrows only upwards (a gable under its roof), so each band is judged at its top.
    std::vector<double> heights;
    for (const Opening& o : model.openings) {
        if (o.nopwall == wall) {
            heights.push_back(o.rsill);
            heights.push_back(o.rsoffit);
        }
    }
    std::sort(heights.begin(), heights.end());
    heights.erase(std::unique(heights.begin(), heights.end()), heights.end());
    for (std::size_t i = 1; i < heights.size(); ++i) {
        CrowdedBand band;
        band.bottom = heights[i - 1];
        band.top = heights[i];
        for (std::size_t o = 0; o < model.openings.size(); ++o) {
            const Opening& opening = model.openings[o];
            if (opening.nopwall == wall && opening.rsill <= band.bottom && opening.rsoffit >= band.top) {
                band.openings.push_back(static_cast<int>(o) + 1);
                band.width += opening.rwidth;
            }
        }
        band.wallWidth = WallWidthAt(model, wall, band.top);
        if (!Fits(band.width, band.wallWidth))
            return band;
    }
    return std::nullopt;
}

} // namespace fyrel::engine
