#include "engine/fire.h"

#include <algorithm>
#include <cmath>

namespace fyrel::engine {

namespace {

// The fire diameter has always been taken with pi to four decimals; kept so that diameters, and
// the plume flows that depend on them, stay those of earlier runs.
constexpr double kPiForFireDiameter = 3.1416;

double DesignRateAt(const DesignFire& d, double t)
{
    if (t <= 0.0) {
        return 0.0;
    }
    if (t < d.tplateau) {
        const double growth = t / d.tplateau;
        return d.rmfmax * growth * growth;
    }
    if (t < d.tendplate) {
        return d.rmfmax;
    }
    if (t < d.tendfire) {
        return d.rmfmax * (1.0 - (t - d.tendplate) / (d.tendfire - d.tendplate));
    }
    return 0.0;
}

InputFireValue PointsAt(const std::vector<FirePoint>& points, double t)
{
    if (points.empty() || t < points.front().time || t > points.back().time) {
        return {}; // before the first point and after the last the fire does not burn
    }
    // The interval (i-1, i) with the smallest i from the second point on for which t < time(i).
    // The table need not be sorted, so the search runs from the start.
    const auto later = std::find_if(points.begin() + 1, points.end(), [t](const FirePoint& p) { return t < p.time; });
    if (later == points.end()) {
        // t equals the time of the last point: the end of the last interval, its own values.
        return {points.back().rmf, points.back().rfArea};
    }
    const FirePoint& a = *(later - 1);
    const FirePoint& b = *later;
    // Every point before `later` lies at or before t, so a.time <= t < b.time: a positive width.
    const double s = (t - a.time) / (b.time - a.time);
    return {a.rmf + (b.rmf - a.rmf) * s, a.rfArea + (b.rfArea - a.rfArea) * s};
}

} // namespace

InputFireValue InputFireAt(const Fire& fire, double time)
{
    if (fire.irmf == FireKind::FirePoints) {
        return PointsAt(fire.points, time);
    }
    return {DesignRateAt(fire.design, time), 0.0};
}

double FuelControlledRate(const ModelInput& model)
{
    const Fire& fire = model.fire;
    return std::max(fire.rfirearea * fire.RHRf / model.rDHc, fire.design.rmfmax);
}

double FuelCap(const ModelInput& model)
{
    const Fire& fire = model.fire;
    if (fire.rfirearea != 0.0) {
        return fire.rfirearea * fire.RHRf / model.rDHc;
    }
    return fire.irmf == FireKind::FirePoints ? 0.0 : fire.design.rmfmax;
}

double FuelEnergy(const ModelInput& model)
{
    return model.fire.fuelMass * model.rDHc;
}

double FireAreaOfRate(const ModelInput& model, double mf)
{
    return model.rDHc * mf / model.fire.RHRf;
}

double FireDiameter(double area)
{
    return std::sqrt(area * 4.0 / kPiForFireDiameter);
}

} // namespace fyrel::engine
