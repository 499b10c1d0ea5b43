#include "engine/ventflow2z.h"

#include <array>
#include <cmath>
#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>

#include "engine/gas_properties.h"
#include "engine/hydrostatics.h"
#include "engine/opening_placement.h"

namespace fyrel::engine {

namespace {

enum class Direction { In, Out };
// Which results of a strip are kept: all four, or only its inflow (with its enthalpy), or only
// its outflow (with its enthalpy).
enum class Keep { All, Inflow, Outflow };
enum class Group { U, L };
// Values that follow the text of a direction problem line.
enum class Extra { None, Heights, Flags };

struct StripRule {
    Mark from;
    Mark to;
    Direction expected;
    Keep keep;
    Group group;
    const char* problem;
    Extra extra = Extra::None;
};

struct CaseRule {
    int number;
    InterfacePosition interface;
    NeutralPosition neutral;
    NeutralSide side;
    std::size_t strips;
    std::array<StripRule, 3> strip;
};

using enum InterfacePosition;
using enum NeutralPosition;
using enum NeutralSide;
using enum Mark;
using enum Direction;
using enum Keep;
using enum Group;

// The cases in the order they are tried. Case 3 credits the strip below the interface to U and
// the one above it to L, the reverse of cases 6 and 10.
// clang-format off
constexpr std::array<CaseRule, 10> kCases{{
    {1, Lower, Above, Any, 1, {{{Sill, Soffit, In, All, L, "Problem dmdt, case1inL"}}}},
    {3, Straddling, Above, Any, 2,
        {{{Sill, AtInterface, In, All, U, "Problem dmdt, case3inU"},
            {AtInterface, Soffit, In, All, L, "Problem dmdt, case3inL"}}}},
    {5, Upper, Above, Any, 1,
        {{{Sill, Soffit, In, All, U, "Problem dmdt, case5inU", Extra::Heights}}}},
    {2, Lower, Within, Any, 2,
        {{{Sill, AtNeutral, In, Inflow, L, "Problem dmdt, case2inL"},
            {AtNeutral, Soffit, Out, Outflow, L, "Problem dmdt, case2outL"}}}},
    {4, Lower, Below, Any, 1,
        {{{Sill, Soffit, Out, All, L, "Problem dmdt, case4outL", Extra::Flags}}}},
    {8, Upper, Below, Any, 1, {{{Sill, Soffit, Out, All, U, "Problem dmdt, case8outU"}}}},
    {6, Straddling, Below, Any, 2,
        {{{Sill, AtInterface, Out, All, L, "Problem dmdt, case6outL"},
            {AtInterface, Soffit, Out, All, U, "Problem dmdt, case6outU"}}}},
    {7, Upper, Within, Any, 2,
        {{{Sill, AtNeutral, In, Inflow, U, "Problem dmdt, case7inU"},
            {AtNeutral, Soffit, Out, Outflow, U, "Problem dmdt, case7outU"}}}},
    {9, Straddling, Within, AtOrBelowInterface, 3,
        {{{Sill, AtNeutral, In, Inflow, L, "Problem dmdt, case9inL"},
            {AtNeutral, AtInterface, Out, Outflow, L, "Problem dmdt, case9outL"},
            {AtInterface, Soffit, Out, All, U, "Problem dmdt, case9outU"}}}},
    {10, Straddling, Within, AboveInterface, 3,
        {{{Sill, AtInterface, In, All, L, "Problem dmdt, case10inL"},
            {AtInterface, AtNeutral, In, Inflow, U, "Problem dmdt, case10inU"},
            {AtNeutral, Soffit, Out, Outflow, U, "Problem dmdt, case10outU"}}}},
}};
// clang-format on

// A strip fails when all its flow runs against the direction its case expects.
bool RunsAgainst(const StripFlow& flow, Direction expected)
{
    if (expected == In)
        return flow.FOUT == 1 && flow.FIN == 0;
    return flow.FIN == 1 && flow.FOUT == 0;
}

void Credit(const StripFlow& flow, Keep keep, VentFlows& group)
{
    if (keep != Outflow) {
        group.mIn += flow.MIN;
        group.hIn += flow.HIN;
    }
    if (keep != Inflow) {
        group.mOut += flow.MOUT;
        group.hOut += flow.HOUT;
    }
}

ModelStop DirectionProblem(const StripRule& rule, const StripFlow& flow, const OpeningPlacement& at)
{
    StopLine line(rule.problem);
    if (rule.extra == Extra::Heights)
        line << at.Zs << at.ZN;
    if (rule.extra == Extra::Flags)
        line << flow.FOUT << flow.FIN;
    return FatalStop({line.Line()});
}

// The pressure difference across an opening changes sign where the inside column meets the
// outside one. Each layer is an isothermal column, so ln(inside / outside) is linear in height
// within each layer: it rises through a layer warmer than the outside air and falls through one
// heavier than it. ZP and the cases assume that it never falls: the neutral plane is then the one
// height where inflow below turns into outflow above, and an over-pressured floor has outflow all
// the way up. A layer heavier than the outside breaks both: a cold room, or a lower layer a few
// millikelvin below the ambient (the integrator's trial states meet it) while an opening from the
// floor to the roof holds the floor's pressure rise to a fraction of a millipascal. That layer has
// its own neutral plane, with outflow below it and inflow above it, which no case describes.
struct Profile {
    double floor = 0.0;     // ln(inside / outside) at the floor
    double lowerRate = 0.0; // its rate through the lower layer, 1/m
    double upperRate = 0.0; // through the upper layer, 1/m
    double Zs = 0.0;        // m

    explicit Profile(const ZoneGas& gas)
        : floor(std::log1p(gas.dp / gas.rPinitial)), lowerRate(Rate(gas.TL, gas.Tini)),
          upperRate(Rate(gas.TU, gas.Tini)), Zs(gas.Zs)
    {
    }
    static double Rate(double T, double Tout) { return kGravity / kGasConstant * (T - Tout) / (T * Tout); }
    double At(double z) const { return floor + lowerRate * std::min(z, Zs) + upperRate * std::max(z - Zs, 0.0); }
    // Whether the opening [Zb, Zh] reaches into a layer heavier than the outside air.
    bool FallsWithin(double Zb, double Zh) const
    {
        return (Zb < Zs && lowerRate < 0.0) || (Zs < Zh && upperRate < 0.0);
    }
    // The height within (from, to), one layer's part of an opening, where the difference is zero;
    // none when it keeps its sign there.
    std::optional<double> ZeroWithin(double from, double to) const
    {
        const double rate = to <= Zs ? lowerRate : upperRate;
        const double a = At(from);
        const double b = At(to);
        if (!(rate != 0.0) || !((a < 0.0 && b > 0.0) || (a > 0.0 && b < 0.0)))
            return std::nullopt;
        return from - a / rate;
    }
};

// An opening whose pressure difference falls with height somewhere: cut at the interface and at
// the height in each layer where the difference changes sign, so that every piece carries one
// direction, and each piece's inflow and outflow credited to the layer it lies in.
LayerVentFlows CutAtEveryNeutralPlane(const ZoneGas& gas, const Profile& profile, double Zb, double Zh, double Beff,
                                      double CD)
{
    LayerVentFlows flows;
    const auto layerPart = [&](double from, double to, VentFlows& group) {
        if (!(from < to))
            return;
        double start = from;
        if (const std::optional<double> zero = profile.ZeroWithin(from, to)) {
            Credit(INTEGRAM(gas, from, *zero, Beff, CD), All, group);
            start = *zero;
        }
        Credit(INTEGRAM(gas, start, to, Beff, CD), All, group);
    };
    layerPart(Zb, std::min(Zh, gas.Zs), flows.L);
    layerPart(std::max(Zb, gas.Zs), Zh, flows.U);
    return flows;
}

} // namespace

ModelStop DMDT2Z(const ZoneGas& gas, std::span<const Opening> openings, std::span<const double> percentOpen,
                 StepMemory<int>& lastCase, LayerVentFlows& flows)
{
    flows = {};
    int ncase = lastCase.Kept();
    const double ZN = ZP(gas);
    const Profile profile(gas);
    for (std::size_t o = 0; o < openings.size(); ++o) {
        const Opening& opening = openings[o];
        const double Beff = OpenPart(opening.rwidth, percentOpen[o]);
        const OpeningPlacement at{opening.rsill, opening.rsoffit, gas.Zs, ZN};
        if (opening.rsill < opening.rsoffit && profile.FallsWithin(opening.rsill, opening.rsoffit)) {
            const LayerVentFlows cut =
                CutAtEveryNeutralPlane(gas, profile, opening.rsill, opening.rsoffit, Beff, opening.rcvent);
            flows.U += cut.U;
            flows.L += cut.L;
            continue;
        }
        LayerVentFlows contribution;
        int icase = 0;
        for (const CaseRule& rule : kCases) {
            if (!at.Is(rule.interface) || !at.Is(rule.neutral) || !at.Is(rule.side))
                continue;
            ++icase;
            ncase = rule.number;
            for (std::size_t s = 0; s < rule.strips; ++s) {
                const StripRule& strip = rule.strip[s];
                const StripFlow flow = INTEGRAM(gas, at.Height(strip.from), at.Height(strip.to), Beff, opening.rcvent);
                if (RunsAgainst(flow, strip.expected))
                    return DirectionProblem(strip, flow, at);
                Credit(flow, strip.keep, strip.group == U ? contribution.U : contribution.L);
            }
        }
        if (icase != 1) {
            return FatalStop({(StopLine("Error in subroutine dmdt, icase(.ne.1) =") << icase).Line(),
                              (StopLine("ncase =") << ncase).Line()});
        }
        flows.U += contribution.U;
        flows.L += contribution.L;
    }
    lastCase.Propose(ncase);
    return {};
}

} // namespace fyrel::engine
