#include "engine/ventflow2z.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <string>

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

} // namespace

ModelStop DMDT2Z(const ZoneGas& gas, std::span<const Opening> openings, std::span<const double> percentOpen,
                 StepMemory<int>& lastCase, LayerVentFlows& flows)
{
    flows = {};
    int ncase = lastCase.Kept();
    const double ZN = ZP(gas);
    for (std::size_t o = 0; o < openings.size(); ++o) {
        const Opening& opening = openings[o];
        const double Beff = OpenPart(opening.rwidth, percentOpen[o]);
        const OpeningPlacement at{opening.rsill, opening.rsoffit, gas.Zs, ZN};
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
