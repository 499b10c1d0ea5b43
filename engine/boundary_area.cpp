#include "engine/boundary_area.h"

#include <cmath>

namespace fyrel::engine {

namespace {

// A pitched type whose roof has no rise is the flat compartment it then is.
bool IsPitched(const ModelInput& m)
{
    return m.iceiltype != CeilingType::Flat && m.roofRise > 0.0;
}

WallAreas GrossWallAreas(const ModelInput& m, int wall, double Zs)
{
    const double H = m.rHeight;
    const double Lw = m.walls[static_cast<std::size_t>(wall - 1)].walllength;
    if (!IsPitched(m)) {
        return {0.0, 0.0, (H - Zs) * Lw, Zs * Lw};
    }
    const double hr = m.roofRise;
    const double b = m.roofLength1;
    const bool inRoof = H - hr <= Zs; // the interface lies within the pitched part
    WallAreas a;
    if (wall == 1 || wall == 3) {
        // Gable walls: their top follows the roof, a triangle of base b and height hr.
        if (inRoof) {
            a.AUgross = 0.5 * (b / hr) * (H - Zs) * (H - Zs);
            a.ALgross = Lw * (H - hr) + 0.5 * Lw * hr - a.AUgross;
        } else {
            a.AUgross = (H - hr - Zs) * Lw + 0.5 * Lw * hr;
            a.ALgross = Lw * Zs;
        }
    } else if (wall == 2 || (wall == 4 && m.iceiltype == CeilingType::DoublePitch)) {
        // Eaves walls of height H - hr.
        if (inRoof) {
            a.AUgross = 0.0;
            a.ALgross = Lw * (H - hr);
        } else {
            a.AUgross = (H - hr - Zs) * Lw;
            a.ALgross = Lw * Zs;
        }
    } else if (wall == 4) {
        // The high wall of a single-pitch roof, of height H.
        a.AUgross = (H - Zs) * Lw;
        a.ALgross = Zs * Lw;
    }
    return a; // a pitched roof has four walls: any further wall has no area
}

} // namespace

double ACEIL(const ModelInput& m, double Zs)
{
    if (!IsPitched(m)) {
        double vents = 0.0;
        for (const HorizontalVentGroup& g : m.horizontalVentGroups) {
            vents += g.nbHV * g.rAreaHV;
        }
        return m.rAfloor - vents;
    }
    const double hr = m.roofRise;
    const double b = m.roofLength1;
    const double l = m.roofLength2;
    const bool inRoof = m.rHeight - hr <= Zs;
    const double d = m.rHeight - Zs; // depth of the upper layer under the ridge
    if (m.iceiltype == CeilingType::DoublePitch) {
        const double halfWidth = inRoof ? 0.5 * (b / hr) * d : 0.5 * b;
        const double rise = inRoof ? d : hr;
        return 2.0 * l * std::sqrt(halfWidth * halfWidth + rise * rise);
    }
    const double width = inRoof ? (b / hr) * d : b;
    const double rise = inRoof ? d : hr;
    return l * std::sqrt(width * width + rise * rise);
}

WallAreas WALLAREA(const ModelInput& m, int wall, double Zs)
{
    WallAreas a = GrossWallAreas(m, wall, Zs);
    a.AUnet = a.AUgross;
    a.ALnet = a.ALgross;
    for (const Opening& o : m.openings) {
        if (o.nopwall != wall) {
            continue;
        }
        const double s = o.rsill;
        const double u = o.rsoffit;
        if (u <= Zs) {
            a.ALnet -= (u - s) * o.rwidth;
        } else if (s >= Zs) {
            a.AUnet -= (u - s) * o.rwidth;
        } else {
            // The opening straddles the interface: each layer loses its own part of it.
            a.ALnet -= (Zs - s) * o.rwidth;
            a.AUnet -= (u - Zs) * o.rwidth;
        }
    }
    return a;
}

} // namespace fyrel::engine
