#include "engine/opening_fit.h"

#include <algorithm>
#include <cmath>

#include "engine/boundary_area.h"

namespace fyrel::engine {

bool Fits(double value, double limit)
{
    return value <= limit + kFitTolerance * std::fabs(limit);
}

double RoofRiseRounding(double rise)
{
    // A text of 6 characters keeps as many decimals as its digits before the point leave room for.
    const int before = rise >= 1.0 ? static_cast<int>(std::floor(std::log10(rise))) + 1 : 1;
    return 0.5 * std::pow(10.0, before - (kRoofRiseText - 1));
}

ModelInput WithLowestRoof(const ModelInput& model)
{
    ModelInput lowest = model;
    // A rise below 1e-4 m is written with an exponent, its rounding then less than half of it.
    if (lowest.iceiltype != CeilingType::Flat && lowest.roofRise > 0.0)
        lowest.roofRise = std::max(lowest.roofRise - RoofRiseRounding(lowest.roofRise), 0.5 * lowest.roofRise);
    return lowest;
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
    const ModelInput lowest = WithLowestRoof(model);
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
        if (!Fits(band.width, WallWidthAt(lowest, wall, band.top)))
            return band;
    }
    return std::nullopt;
}

} // namespace fyrel::engine
