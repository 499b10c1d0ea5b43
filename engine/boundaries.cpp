#include "engine/boundaries.h"

#include "engine/boundary_area.h"

namespace fyrel::engine {

Boundaries::Boundaries(const ModelInput& model)
    : ceiling(model.ceiling, model.materials), floor(model.floor, model.materials)
{
    walls.reserve(model.walls.size());
    for (const Wall& wall : model.walls) {
        walls.emplace_back(wall.elements, model.materials);
    }
}

std::size_t Boundaries::NodeCount() const
{
    std::size_t count = ceiling.NodeCount() + floor.NodeCount();
    for (const ConductionPart& wall : walls) {
        count += 2 * wall.NodeCount();
    }
    return count;
}

double CEILMOD(const ModelInput& model, const ConductionPart& ceiling, std::span<const double> TC,
               std::span<double> DTC, double TU, double Zs)
{
    const double qin = SurfaceFlux(ceiling.InsideEmissivity(), ceiling.InsideConvection(), TU, TC[0]);
    ceiling.NodeRates(TC, qin, model.Tini, DTC);
    return -qin * ACEIL(model, Zs);
}

double FLOORMOD(const ModelInput& model, const ConductionPart& floor, std::span<const double> TF, std::span<double> DTF,
                double TL, int zoneCount, double qfireL)
{
    const double emissivity = zoneCount == 2 ? 0.0 : floor.InsideEmissivity();
    const double qgas = SurfaceFlux(emissivity, floor.InsideConvection(), TL, TF[0]);
    floor.NodeRates(TF, qgas + qfireL, model.Tini, DTF);
    return -qgas * model.rAfloor;
}

double PARTMOD(const ModelInput& model, const ConductionPart& part, std::span<const double> TW, std::span<double> DTW,
               double Tg, double qfire, bool radiates)
{
    const double emissivity = radiates ? part.InsideEmissivity() : 0.0;
    const double qgas = SurfaceFlux(emissivity, part.InsideConvection(), Tg, TW[0]);
    part.NodeRates(TW, qgas + qfire, model.Tini, DTW);
    return qgas;
}

WallHeat WALLS(const ModelInput& model, const Boundaries& boundaries, std::span<const double> nodes,
               std::span<double> rates, const BoundaryGas& gas)
{
    WallHeat heat;
    // The cool lower layer of two zones is taken as transparent: it exchanges no radiation with
    // the lower parts of the walls.
    const bool lowerRadiates = gas.zoneCount != 2;
    std::size_t at = 0;
    for (std::size_t w = 0; w < boundaries.walls.size(); ++w) {
        const ConductionPart& part = boundaries.walls[w];
        const std::size_t n = part.NodeCount();
        const WallAreas areas = WALLAREA(model, static_cast<int>(w + 1), gas.Zs);

        const double qUpper = PARTMOD(model, part, nodes.subspan(at, n), rates.subspan(at, n), gas.TU, 0.0, true);
        heat.dEwallU -= qUpper * areas.AUnet;
        at += n;

        const double qLower =
            PARTMOD(model, part, nodes.subspan(at, n), rates.subspan(at, n), gas.TL, gas.qfireL, lowerRadiates);
        heat.dEwallL -= qLower * areas.ALnet;
        at += n;
    }
    return heat;
}

void RedistributeWallNodes(const ModelInput& model, const Boundaries& boundaries, std::span<const double> nodes,
                           std::span<double> rates, double Zs, double dZs)
{
    constexpr double kHeightStep = 1e-6; // m, of the difference quotient of the upper part's area
    std::size_t at = boundaries.ceiling.NodeCount() + boundaries.floor.NodeCount();
    for (std::size_t w = 0; w < boundaries.walls.size(); ++w) {
        const std::size_t n = boundaries.walls[w].NodeCount();
        const int wall = static_cast<int>(w + 1);
        const WallAreas areas = WALLAREA(model, wall, Zs);
        // Taken below the interface: it may stand at the ceiling.
        const double upperGain = (areas.AUnet - WALLAREA(model, wall, Zs - kHeightStep).AUnet) / kHeightStep * dZs;
        const std::span<const double> upper = nodes.subspan(at, n);
        const std::span<const double> lower = nodes.subspan(at + n, n);
        for (std::size_t j = 0; j < n; ++j) {
            if (upperGain > 0.0 && areas.AUnet > 0.0) {
                rates[at + j] += upperGain / areas.AUnet * (lower[j] - upper[j]);
            } else if (upperGain < 0.0 && areas.ALnet > 0.0) {
                rates[at + n + j] -= upperGain / areas.ALnet * (upper[j] - lower[j]);
            }
        }
        at += 2 * n;
    }
}

BoundaryHeat ConductBoundaries(const ModelInput& model, const Boundaries& boundaries, std::span<const double> nodes,
                               std::span<double> rates, const BoundaryGas& gas)
{
    BoundaryHeat heat;
    const std::size_t nc = boundaries.ceiling.NodeCount();
    const std::size_t nf = boundaries.floor.NodeCount();
    heat.dEceil = CEILMOD(model, boundaries.ceiling, nodes.first(nc), rates.first(nc), gas.TU, gas.Zs);
    heat.dEfloor = FLOORMOD(model, boundaries.floor, nodes.subspan(nc, nf), rates.subspan(nc, nf), gas.TL,
                            gas.zoneCount, gas.qfireL);
    const WallHeat walls = WALLS(model, boundaries, nodes.subspan(nc + nf), rates.subspan(nc + nf), gas);
    heat.dEwallU = walls.dEwallU;
    heat.dEwallL = walls.dEwallL;
    return heat;
}

} // namespace fyrel::engine
