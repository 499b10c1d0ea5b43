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
    const double hr = m.roofRise;
    const double b = m.roofLength1;
    const bool inRoof = IsPitched(m) && H - hr <= Zs; // the interface lies within the pitched part
    WallAreas a;
    switch (WallShapeOf(m, wall)) {
    case WallShape::Full: return {0.0, 0.0, (H - Zs) * Lw, Zs * Lw};
    case WallShape::Gable:
        // A triangle of base b and height hr on a rectangle of height H - hr.
        if (inRoof) {
            a.AUgross = 0.5 * (b / hr) * (H - Zs) * (H - Zs);
            a.ALgross = Lw * (H - hr) + 0.5 * Lw * hr - a.AUgross;
        } else {
            a.AUgross = (H - hr - Zs) * Lw + 0.5 * Lw * hr;
            a.ALgross = Lw * Zs;
        }
        return a;
    case WallShape::Eaves:
        if (inRoof) {
            a.AUgross = 0.0;
            a.ALgross = Lw * (H - hr);
        } else {
            a.AUgross = (H - hr - Zs) * Lw;
            a.ALgross = Lw * Zs;
        }
        return a;
    case WallShape::None: break; // a pitched roof has four walls: any further wall has no area
    }
    return a;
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

WallShape WallShapeOf(const ModelInput& m, int wall)
{
    if (!IsPitched(m))
        return WallShape::Full;
    if (wall == 1 || wall == 3)
        return WallShape::Gable;
    // A single-pitch roof rises from wall 2 to wall 4, which has the compartment's height.
    if (wall == 2 || (wall == 4 && m.iceiltype == CeilingType::DoublePitch))
        return WallShape::Eaves;
    return wall == 4 ? WallShape::Full : WallShape::None;
}

double WallHeight(const ModelInput& m, int wall)
{
    switch (WallShapeOf(m, wall)) {
    case WallShape::Full:
    case WallShape::Gable: return m.rHeight;
    case WallShape::Eaves: return m.rHeight - m.roofRise;
    case WallShape::None: break;
    }
    return 0.0;
}

double WallWidthAt(const ModelInput& m, int wall, double z)
{
    const double Lw = m.walls[static_cast<std::size_t>(wall - 1)].walllength;
    switch (WallShapeOf(m, wall)) {
    case WallShape::Full:
    case WallShape::Eaves: return Lw;
    case WallShape::Gable: {
        // Under a double pitch the gable narrows from both sides to the ridge, under a single
        // pitch from one side: either way by Lw over the roof's rise.
        const double eaves = m.rHeight - m.roofRise;
        return z <= eaves ? Lw : Lw * (m.rHeight - z) / m.roofRise;
    }
    case WallShape::None: break;
    }
    return 0.0;
}

} // namespace fyrel::engine
