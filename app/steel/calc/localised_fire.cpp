#include "app/steel/calc/localised_fire.h"

#include <cmath>

#include "app/steel/calc/heating_properties.h"
#include "platform/files/general_text.h"

namespace fyrel::steel {

namespace {

// The flux balance of Annex C takes kelvin as degC + 273 and an ambient of 20 degC (293 K).
constexpr double kKelvinOffset = 273.0;
constexpr double kAmbient = 20.0;
constexpr double kAmbientKelvin = 293.0;
// Range and tolerance of the temperature search, degC.
constexpr float kLowest = 0.0F;
constexpr float kHighest = 2000.0F;
constexpr float kTolerance = 0.0001F;
constexpr int kHalvings = 40;
// The point table of the gas curve holds 8192 points.
constexpr std::size_t kMostPoints = 8192;
// Scale of the non-dimensional heat release of Annex C, W/m^2.5.
constexpr double kHeatReleaseScale = 1.11e6;
// Annex C: the flux of a flame that reaches the ceiling, W/m2.
constexpr float kFlameFlux = 100000.0F;

LocalisedFireResult Failed(std::string message)
{
    LocalisedFireResult r;
    r.message = std::move(message);
    return r;
}

std::string Seconds(float t)
{
    return platform::GeneralText(t) + " s";
}

} // namespace

float NetHeatFlux(float theta, float flux, float convection, float emissivity)
{
    const double surface = static_cast<double>(theta) + kKelvinOffset;
    const double ambient4 = kAmbientKelvin * kAmbientKelvin * kAmbientKelvin * kAmbientKelvin;
    return static_cast<float>(flux - convection * (theta - kAmbient)
                              - emissivity * kStefanBoltzmann * (surface * surface * surface * surface - ambient4));
}

float FindRoot(float flux, float convection, float emissivity, float low, float high, float tolerance)
{
    const float fHigh = NetHeatFlux(high, flux, convection, emissivity);
    const float fLow = NetHeatFlux(low, flux, convection, emissivity);
    if (fLow * fHigh >= 0.0F)
        return kNoRoot;
    // x stays on the side where the net flux is not positive.
    float x = fLow < 0.0F ? low : high;
    float dx = fLow < 0.0F ? high - low : low - high;
    for (int i = 0; i < kHalvings; ++i) {
        dx = dx / 2.0F;
        const float m = x + dx;
        const float fm = NetHeatFlux(m, flux, convection, emissivity);
        if (fm <= 0.0F)
            x = m;
        if (std::fabs(dx) < tolerance || fm == 0.0F)
            return x;
    }
    return kNoRoot;
}

float LocalisedFireRatio(float q, float d, float h, float r)
{
    // Non-dimensional heat release over a length: Q / (1.11e6 L^2.5).
    const auto nonDimensional = [q](float length) {
        return static_cast<float>(q / (kHeatReleaseScale * std::pow(static_cast<double>(length), 2.5)));
    };
    const double qd = nonDimensional(d);
    const double qd25 = std::pow(qd, 2.0 / 5.0);
    const double virtualOrigin = qd < 1.0 ? qd25 - std::pow(qd, 2.0 / 3.0) : 1.0 - qd25;
    const auto zVirtual = static_cast<float>(2.4 * d * virtualOrigin);
    const double qh = nonDimensional(h);
    const auto flameLength = static_cast<float>(2.9 * h * std::pow(qh, 0.33) - h);
    const double distance = static_cast<double>(r) + h + zVirtual;
    return static_cast<float>(distance / (static_cast<double>(flameLength) + h + zVirtual));
}

float CeilingHeatFlux(float y)
{
    if (y <= 0.3F)
        return kFlameFlux;
    if (y < 1.0F)
        return static_cast<float>(136300.0 - 121000.0 * y);
    return static_cast<float>(15000.0 * std::pow(static_cast<double>(y), -3.7));
}

LocalisedFireResult ComputeLocalisedFireCurve(const LocalisedFireInput& in, const std::vector<ZoneResultRow>& rows)
{
    LocalisedFireResult result;
    const float h = in.ceilingHeight - in.fireElevation;
    const auto ambient = static_cast<float>(in.initialTemperature - kKelvinOffset);
    for (const ZoneResultRow& row : rows) {
        const auto t = static_cast<float>(row.time);
        if (t == 0.0F)
            continue; // the gas curve has its own time-0 row
        if (result.points.size() == kMostPoints)
            return Failed("The zone results hold more than 8192 rows.");
        const auto upper = static_cast<float>(row.upper);
        float temperature = upper;
        if (static_cast<float>(row.lower) != 0.0F) {
            const auto q = static_cast<float>(row.heatRelease);
            const auto d = static_cast<float>(row.fireDiameter);
            if (d == 0.0F)
                continue;
            if (q == 0.0F) {
                // No fire: the ambient temperature, or the hot zone when that is the larger.
                temperature = in.maximumOfBoth && upper > ambient ? upper : ambient;
            } else {
                if (!(h > 0.0F))
                    return Failed("The fire elevation must lie below the ceiling for a localised fire.");
                const float flux = CeilingHeatFlux(LocalisedFireRatio(q, d, h, in.distance));
                const float theta = FindRoot(flux, in.convection, in.emissivity, kLowest, kHighest, kTolerance);
                if (theta == kNoRoot) {
                    return Failed("No localised fire temperature between 0 and 2000 \u00B0C balances the heat flux of "
                                  + platform::GeneralText(flux) + " W/m\u00B2 at " + Seconds(t) + ".");
                }
                temperature = in.maximumOfBoth && upper > theta ? upper : theta;
            }
        } else if (!in.maximumOfBoth) {
            continue; // one zone: no localised fire of its own
        }
        result.points.push_back({t, temperature});
    }
    result.ok = true;
    return result;
}

LocalisedFireResult ComputeLocalisedFire(const LocalisedFireInput& in, const std::filesystem::path& priPath,
                                         const std::filesystem::path& natPath)
{
    const ZoneResultRead zone = ReadZoneResults(priPath);
    if (!zone.ok)
        return Failed(zone.message);
    LocalisedFireResult result = ComputeLocalisedFireCurve(in, zone.rows);
    if (!result.ok)
        return result;
    const std::string error = WriteGasTemperatureFile(natPath, in.initialTemperature - kKelvinOffset, result.points);
    if (!error.empty())
        return Failed(error);
    return result;
}

} // namespace fyrel::steel
