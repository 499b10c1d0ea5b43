#include "engine/radiation.h"

#include <array>
#include <cmath>
#include <cstddef>

#include "engine/boundary_area.h"
#include "engine/gas_properties.h"
#include "engine/hydrostatics.h"
#include "engine/opening_placement.h"

namespace fyrel::engine {

namespace {

// Emissivity of the open band of an opening: the hot gas seen through it.
constexpr double kOpenBandEmissivity = 0.9;

// Radiant exitance difference between gas at T and the outside at Tout, per unit emissivity,
// W/m2.
double Exitance(double Tout, double T)
{
    return kStefanBoltzmann * (std::pow(T, 4) - std::pow(Tout, 4));
}

double ClosedWidth(const Opening& opening, double percent)
{
    return OpenPart(opening.rwidth, kFullyOpenPercent - percent);
}

// A band of the open part of an opening: the layer whose temperature radiates through it, and
// its bounds.
enum class Gas { Upper, Lower };
struct Band {
    bool radiates = false;
    Gas gas = Gas::Upper;
    Mark from = Mark::Sill;
    Mark to = Mark::Soffit;
};

struct RadiationCase {
    int number;
    InterfacePosition interface;
    NeutralPosition neutral;
    NeutralSide side;
    Band lower; // the band whose loss the lower layer bears
    Band upper; // the band whose loss the upper layer bears
};

using enum InterfacePosition;
using enum NeutralPosition;
using enum NeutralSide;
using enum Mark;

constexpr Band kNone{};

// Only the part of an opening below its neutral plane radiates; with the neutral plane at or
// below the sill nothing does. Each band radiates at the temperature of the layer it lies in, and
// that layer bears its loss: the band below the interface is lower-layer gas whatever the neutral
// plane does, so the losses run on, without a jump, as the plane or the interface passes an edge
// of the opening.
constexpr std::array<RadiationCase, 10> kCases{{
    {1, Lower, Above, Any, {true, Gas::Lower, Sill, Soffit}, kNone},
    {3, Straddling, Above, Any, {true, Gas::Lower, Sill, AtInterface}, {true, Gas::Upper, AtInterface, Soffit}},
    {5, Upper, Above, Any, kNone, {true, Gas::Upper, Sill, Soffit}},
    {2, Lower, Within, Any, {true, Gas::Lower, Sill, AtNeutral}, kNone},
    {7, Upper, Within, Any, kNone, {true, Gas::Upper, Sill, AtNeutral}},
    {9, Straddling, Within, AtOrBelowInterface, {true, Gas::Lower, Sill, AtNeutral}, kNone},
    {10,
     Straddling,
     Within,
     AboveInterface,
     {true, Gas::Lower, Sill, AtInterface},
     {true, Gas::Upper, AtInterface, AtNeutral}},
    {4, Lower, Below, Any, kNone, kNone},
    {6, Straddling, Below, Any, kNone, kNone},
    {8, Upper, Below, Any, kNone, kNone},
}};

} // namespace

double RADFLUX(double Ta, double Tb, double za, double zb, double w)
{
    return kOpenBandEmissivity * Exitance(Ta, Tb) * (zb - za) * w;
}

double RADFLUXGLASS(double repsilglass, double Ta, double Tb, double za, double zb, double w)
{
    return repsilglass * Exitance(Ta, Tb) * (zb - za) * w;
}

double RADOPEN1(const ZoneGas& gas, std::span<const Opening> openings, std::span<const double> percentOpen,
                double repsilglass)
{
    const double T = gas.TU;
    const double Tout = gas.Tini;
    const double zN = OneZoneNeutralPlane(gas);
    double loss = 0.0;
    for (std::size_t o = 0; o < openings.size(); ++o) {
        const Opening& opening = openings[o];
        const double s = opening.rsill;
        const double u = opening.rsoffit;
        const double wOpen = OpenPart(opening.rwidth, percentOpen[o]);
        // The open part radiates below the neutral plane only.
        if (zN >= u) {
            loss += RADFLUX(Tout, T, s, u, wOpen);
        } else if (s < zN && zN < u) {
            loss += RADFLUX(Tout, T, s, zN, wOpen);
        }
        if (opening.iadia == 1) {
            loss += RADFLUXGLASS(repsilglass, Tout, T, s, u, ClosedWidth(opening, percentOpen[o]));
        }
    }
    return -loss;
}

ModelStop RADOPEN2Z(const ZoneGas& gas, std::span<const Opening> openings, std::span<const double> percentOpen,
                    double repsilglass, StepMemory<int>& lastCase, LayerRadiation& radiation)
{
    radiation = {};
    const double Tout = gas.Tini;
    const double TU = gas.TU;
    const double TL = gas.TL;
    const double Zs = gas.Zs;
    const double zN = ZP(gas);
    int ncase = lastCase.Kept();
    double lowerLoss = 0.0;
    double upperLoss = 0.0;
    for (std::size_t o = 0; o < openings.size(); ++o) {
        const Opening& opening = openings[o];
        const double s = opening.rsill;
        const double u = opening.rsoffit;
        const double wOpen = OpenPart(opening.rwidth, percentOpen[o]);
        const OpeningPlacement at{s, u, Zs, zN};
        const auto bandLoss = [&](const Band& band) {
            if (!band.radiates)
                return 0.0;
            const double T = band.gas == Gas::Upper ? TU : TL;
            return RADFLUX(Tout, T, at.Height(band.from), at.Height(band.to), wOpen);
        };
        int icase = 0;
        for (const RadiationCase& rule : kCases) {
            if (!at.Is(rule.interface) || !at.Is(rule.neutral) || !at.Is(rule.side))
                continue;
            ++icase;
            ncase = rule.number;
            lowerLoss += bandLoss(rule.lower);
            upperLoss += bandLoss(rule.upper);
        }
        if (icase != 1) {
            return FatalStop({(StopLine("Error in subroutine radopen2Z, icase(.ne.1) =") << icase).Line(),
                              (StopLine("ncase =") << ncase).Line()});
        }
        if (opening.iadia == 1) {
            // The closed part radiates over the opening's full height, each layer from its own
            // part. An interface exactly at the sill or the soffit leaves the whole closed part to
            // one layer.
            const double wClosed = ClosedWidth(opening, percentOpen[o]);
            if (s < Zs && Zs < u) {
                lowerLoss += RADFLUXGLASS(repsilglass, Tout, TL, s, Zs, wClosed);
                upperLoss += RADFLUXGLASS(repsilglass, Tout, TU, Zs, u, wClosed);
            } else if (Zs <= s) {
                upperLoss += RADFLUXGLASS(repsilglass, Tout, TU, s, u, wClosed);
            } else if (Zs >= u) {
                lowerLoss += RADFLUXGLASS(repsilglass, Tout, TL, s, u, wClosed);
            }
        }
    }
    lastCase.Propose(ncase);
    radiation.RU = -upperLoss;
    radiation.RL = -lowerLoss;
    return {};
}

double RADFIRETOWALLL(const ModelInput& model, double Zs, double Q)
{
    double lowerWallArea = 0.0;
    for (std::size_t w = 0; w < model.walls.size(); ++w) {
        lowerWallArea += WALLAREA(model, static_cast<int>(w + 1), Zs).ALgross;
    }
    return model.radiativeFraction * Q / (lowerWallArea + model.rAfloor);
}

} // namespace fyrel::engine
