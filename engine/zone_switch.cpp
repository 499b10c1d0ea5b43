#include "engine/zone_switch.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "engine/gas_properties.h"
#include "engine/layer_reserve.h"
#include "engine/state_layout.h"
#include "engine/strict_threshold.h"
#include "engine/zone_geometry.h"
#include "platform/files/cp1252.h"
#include "platform/files/fixed_format.h"

namespace fyrel::engine {

namespace {

// The run log gives temperatures in degrees Celsius as the kelvin value less 273.
constexpr double kLogCelsiusZero = 273.0; // K

// Event lines: a text, a threshold in a 5.1 field, a second text and the time in a 10.2 field.
struct EventText {
    const char* before;
    const char* after;
};
constexpr const char* kAtTime = FYREL_CP1252_DEGREE "C at time [s]";
constexpr EventText kA1{" All fire load is burning (Afi = Afi,max): Temperature of zone >", kAtTime};
constexpr EventText kA2{" All fire load is burning (Afi = Afi,max): Temperature of zone in contact with fuel >",
                        kAtTime};
constexpr EventText kB1{" Switch to one zone + Fully engulfed fire: Temperature of zone >", kAtTime};
constexpr EventText kE1{" Fully engulfed fire:Temperature of zone >", kAtTime};
constexpr EventText kB2{" Switch to one zone + Fully engulfed fire: Temperature of zone in contact with fuel >",
                        kAtTime};
constexpr EventText kE2{" Fully engulfed fire: Temperature of zone in contact with fuel >", kAtTime};
constexpr EventText kS3{" Switch to one zone: Lower layer Height <", "% ocompartment height at time [s]"};
constexpr EventText kS4{" Switch to one zone: Area of fire >", "% of floor area at time [s]"};

void WriteEvent(platform::TextFileWriter& log, const EventText& text, double threshold, double t)
{
    log.WriteLine(std::string(text.before) + platform::FormatFixed(threshold, 5, 1) + text.after
                  + platform::FormatFixed(t, 10, 2));
}

// Fire area beyond which two zones are given up, m2.
double FireAreaLimit(const ModelInput& input)
{
    return input.criteria.rPercAfionAf * input.rAfloor;
}

// The fire is localised or uniformly distributed by its largest area; that never changes.
bool Uniform(const ModelInput& input)
{
    return input.fire.rfirearea >= FireAreaLimit(input);
}

} // namespace

void DATA2TO1(const ModelInput& input, std::span<double> y)
{
    const double P = y[kPressureRise] + input.rPinitial;
    const double TU = y[kUpperTemperature];
    const double TL = y[kLowerTemperature];
    const ZoneVolumes v = VOLUME(input, y[kInterfaceHeight]);
    const double massUpper = v.upper * GasDensity(P, TU);
    const double massLower = v.lower * GasDensity(P, TL);
    // The merged zone keeps both layers' mass, the volume and the energy E = sum m h(T) - P V
    // that the layer balances conserve. At one volume P V = sum m R T, so E = sum m (cv T + s T^2)
    // with cv = a - R, h = (a + s T) T: the merged temperature solves that for the whole mass. It lies
    // above the mass-weighted mean Tw by the d that solves d (a - R + 2 s Tw + s d) = s s2, s2 the
    // mass-weighted variance of the two temperatures; with a constant cp it is the mean, and the
    // pressure stays as it was. The pressure follows at which the whole volume holds the mass at
    // that temperature: P Tm (vU / TU + vL / TL) / V, which exceeds P by P d / Tw. Both are
    // written as changes from the layers' own values, so that layers at one temperature keep it
    // and their pressure exactly.
    const double upperShare = massUpper / (massUpper + massLower);
    const double Tw = TL + (TU - TL) * upperShare;
    const double variance = upperShare * (1.0 - upperShare) * (TU - TL) * (TU - TL);
    const double slope = EnthalpyPerKelvin(Tw) - kGasConstant + enthalpySlope * Tw; // a - R + 2 s Tw
    const double Tm = Tw
                      + 2.0 * enthalpySlope * variance
                            / (slope + std::sqrt(slope * slope + 4.0 * enthalpySlope * enthalpySlope * variance));
    y[kPressureRise] += P * (v.upper * (Tm - TU) / TU + v.lower * (Tm - TL) / TL) / v.total;
    y[kUpperTemperature] = Tm;
    y[kLowerTemperature] = Tm;
}

void SwitchEvents(const ModelInput& input, const RunState& run, std::span<const double> y,
                  std::optional<double> fireArea, std::span<double> values)
{
    std::fill(values.begin(), values.end(), 1.0);
    if (input.iStrategy != Strategy::TwoZonesToOneZone)
        return;
    const Criteria& c = input.criteria;
    const bool twoZones = run.zoneCount == 2;
    const bool open = twoZones || !run.engulfed;
    const double TU = y[kUpperTemperature];
    const double TL = twoZones ? y[kLowerTemperature] : TU;
    const double Zs = twoZones ? y[kInterfaceHeight] : 0.0;
    // Every criterion's test is strict: each value crosses zero just past its threshold.
    if (open)
        values[0] = TU - JustAbove(c.TFlashOver);
    if (twoZones)
        values[1] = Zs - JustBelow(c.rPercZsonH * input.rHeight);
    if (open && input.rfuelheight > 0.0) {
        values[2] = TL - JustAbove(c.rTFuelIgni);
        // The fuel in the upper layer: positive only while the interface lies below the top of the
        // fuel and the layer is hotter than its ignition temperature.
        values[3] = std::min(TU - JustAbove(c.rTFuelIgni), JustBelow(input.rfuelheight) - Zs);
    }
    if (twoZones && Uniform(input) && fireArea)
        values[4] = *fireArea - JustAbove(FireAreaLimit(input));
}

SwitchResult CHECK2TO1(double t, std::span<double> y, double fireArea, const ModelInput& input, RunState& run,
                       platform::TextFileWriter& runLog)
{
    const bool twoZonesAtStart = run.zoneCount == 2;
    const double TU = y[kUpperTemperature];
    const double TL = twoZonesAtStart ? y[kLowerTemperature] : TU;
    const double Zs = twoZonesAtStart ? y[kInterfaceHeight] : 0.0;
    const Criteria& c = input.criteria;
    const double H = input.rHeight;
    const double fuelHeight = input.rfuelheight;
    const double flashOver = c.TFlashOver - kLogCelsiusZero;
    const double ignition = c.rTFuelIgni - kLogCelsiusZero;
    // Fuel in contact with a layer hotter than its ignition temperature.
    const bool fuelIgnites = TL > c.rTFuelIgni || (Zs < fuelHeight && TU > c.rTFuelIgni);

    const bool engulfedBefore = run.engulfed;
    SwitchResult result;
    const auto event = [&](const EventText& text, double threshold) { WriteEvent(runLog, text, threshold, t); };
    const auto switchToOneZone = [&] {
        result.switched = true;
        run.zoneCount = 1;
    };

    if (input.iStrategy == Strategy::TwoZonesToOneZone) {
        if (!Uniform(input)) {
            if (!run.engulfed && TU > c.TFlashOver) {
                event(kA1, flashOver);
                run.engulfed = true;
            }
            if (fuelHeight > 0.0 && !run.engulfed && fuelIgnites) {
                event(kA2, ignition);
                run.engulfed = true;
            }
            if (run.zoneCount == 2 && Zs < c.rPercZsonH * H) {
                event(kS3, c.rPercZsonH * 100.0);
                switchToOneZone();
            }
        } else {
            if (run.zoneCount == 2 && TU > c.TFlashOver) {
                event(kB1, flashOver);
                switchToOneZone();
                run.engulfed = true;
            }
            if (run.zoneCount == 1 && !run.engulfed && TU > c.TFlashOver) {
                event(kE1, flashOver);
                run.engulfed = true;
            }
            if (fuelHeight > 0.0 && run.zoneCount == 2 && fuelIgnites) {
                event(kB2, ignition);
                switchToOneZone();
                run.engulfed = true;
            }
            if (fuelHeight > 0.0 && run.zoneCount == 1 && !run.engulfed && TU > c.rTFuelIgni) {
                event(kE2, ignition);
                run.engulfed = true;
            }
            if (run.zoneCount == 2 && Zs < c.rPercZsonH * H) {
                event(kS3, c.rPercZsonH * 100.0);
                switchToOneZone();
            }
            if (run.zoneCount == 2 && fireArea > FireAreaLimit(input)) {
                event(kS4, c.rPercAfionAf * 100.0);
                switchToOneZone();
            }
        }
        if (result.switched) {
            DATA2TO1(input, y);
        }
        result.engulfed = run.engulfed && !engulfedBefore;
    }

    if (run.zoneCount == 2) {
        if (Zs < kThinnestLowerLayer) {
            result.stop = FatalStop({" Problem 2ZM: LOWER LAYER THICKNESS Lower then 10 cm"});
        } else if (H - Zs < kThinnestUpperLayer) {
            result.stop = FatalStop({" Problem 2ZM: UPPER LAYER THICKNESS Lower then 2 cm"});
        }
    }
    return result;
}

} // namespace fyrel::engine
