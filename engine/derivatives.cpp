#include "engine/derivatives.h"

#include <algorithm>

#include "engine/forced_vents.h"
#include "engine/gas_properties.h"
#include "engine/horizontal_vents.h"
#include "engine/layer_reserve.h"
#include "engine/radiation.h"
#include "engine/state_layout.h"
#include "engine/ventflow1z.h"
#include "engine/ventflow2z.h"
#include "engine/zone_geometry.h"

namespace fyrel::engine {

namespace {

// The four terms of one kind of vent and one layer or height band.
void Store(const VentFlows& flows, double& massIn, double& massOut, double& enthalpyIn, double& enthalpyOut)
{
    massIn = flows.mIn;
    massOut = flows.mOut;
    enthalpyIn = flows.hIn;
    enthalpyOut = flows.hOut;
}

} // namespace

Derivatives::Derivatives(const ModelInput& input, const RunState& run, const OpeningLawState& openings,
                         double interfaceTolerance)
    : input_(input), run_(run), openings_(openings), interfaceTolerance_(interfaceTolerance), boundaries_(input)
{
}

ModelStop Derivatives::Evaluate(double t, std::span<const double> y, std::span<double> yp)
{
    std::fill(yp.begin(), yp.end(), 0.0);
    terms_ = {};
    fire_ = {};
    openings_.AtState(LawGasOfState(y, run_.zoneCount), input_, percents_);
    return run_.zoneCount == 2 ? TwoZones(t, y, yp) : OneZone(t, y, yp);
}

bool Derivatives::Commit()
{
    const FireRegime before = fireMemory_.Kept().regime;
    fireMemory_.Commit();
    ventCase_.Commit();
    radiationCase_.Commit();
    const bool held = interfaceHeld_.Kept();
    interfaceHeld_.Commit();
    return !(fireMemory_.Kept().regime == before) || interfaceHeld_.Kept() != held;
}

void Derivatives::Events(double t, std::span<const double> y, std::span<double> values) const
{
    FireEvents(input_, fireMemory_.Kept(), t, y[kOxygenMass], y[kFuelEnergy], values.first(kFireEventCount));
    // The interface coming down to the base of the fire, where the plume's flow may jump.
    const bool watched = run_.zoneCount == 2 && !interfaceHeld_.Kept();
    values[kFireEventCount] = watched ? y[kInterfaceHeight] - input_.zFireElev : 1.0;
}

std::optional<double> Derivatives::FireAreaAt(double t) const
{
    return engine::FireAreaAt(input_, fireMemory_.Kept(), t);
}

ZoneGas GasOfState(const ModelInput& input, std::span<const double> y, int zoneCount)
{
    ZoneGas gas;
    gas.Tini = input.Tini;
    gas.rPinitial = input.rPinitial;
    gas.rHeight = input.rHeight;
    gas.dp = y[kPressureRise];
    gas.TU = y[kUpperTemperature];
    // With one zone the lower layer is not integrated: the zone temperature stands for both.
    gas.TL = zoneCount == 2 ? y[kLowerTemperature] : y[kUpperTemperature];
    gas.Zs = y[kInterfaceHeight];
    return gas;
}

double GasMassOfState(const ModelInput& input, std::span<const double> y, int zoneCount)
{
    const ZoneGas gas = GasOfState(input, y, zoneCount);
    const ZoneVolumes v = VOLUME(input, gas.Zs);
    const double P = input.rPinitial + gas.dp;
    if (zoneCount != 2) {
        return v.total * GasDensity(P, gas.TU);
    }
    return v.upper * GasDensity(P, gas.TU) + v.lower * GasDensity(P, gas.TL);
}

LawGas LawGasOfState(std::span<const double> y, int zoneCount)
{
    return {y[kUpperTemperature], y[kLowerTemperature], y[kInterfaceHeight], zoneCount};
}

FireResult Derivatives::FireOf(double t, std::span<const double> y, double upperMass, double lowerMass, double inflow,
                               double outflow)
{
    FireConditions conditions;
    conditions.time = t;
    conditions.oxygenMass = y[kOxygenMass];
    conditions.fuelEnergy = y[kFuelEnergy];
    conditions.upperGasMass = upperMass;
    conditions.lowerGasMass = lowerMass;
    conditions.inflow = inflow;
    conditions.outflow = outflow;
    conditions.engulfed = run_.engulfed;
    const FireResult fire = ENTHA(input_, conditions, fireMemory_);
    terms_.RHR = fire.RHR;
    fire_.mfdata = fire.inputRate;
    fire_.mf = fire.mf;
    fire_.mOxin = fire.mOxin;
    fire_.mOxout = fire.mOxout;
    fire_.fireArea = fire.fireArea;
    fire_.fireDiam = fire.fireDiameter;
    return fire;
}

void Derivatives::Conduct(std::span<const double> y, std::span<double> yp, const BoundaryGas& gas)
{
    // The boundary nodes follow the gas values: ceiling, floor, then each wall's two parts.
    const std::size_t count = boundaries_.NodeCount();
    const BoundaryHeat heat =
        ConductBoundaries(input_, boundaries_, y.subspan(kGasStateSize, count), yp.subspan(kGasStateSize, count), gas);
    terms_.dEceil = heat.dEceil;
    terms_.dEfloor = heat.dEfloor;
    terms_.dEwallU = heat.dEwallU;
    terms_.dEwallL = heat.dEwallL;
}

ModelStop Derivatives::TwoZones(double t, std::span<const double> y, std::span<double> yp)
{
    const ZoneGas gas = GasOfState(input_, y, run_.zoneCount);
    const ZoneVolumes v = VOLUME(input_, gas.Zs);
    const double P = input_.rPinitial + gas.dp;
    BalanceTerms& e = terms_;

    LayerVentFlows openings;
    if (ModelStop stop = DMDT2Z(gas, input_.openings, percents_.opening, ventCase_, openings); stop.fatal) {
        return stop;
    }
    Store(openings.U, e.dmUVVin, e.dmUVVout, e.dEUVVin, e.dEUVVout);
    Store(openings.L, e.dmLVVin, e.dmLVVout, e.dELVVin, e.dELVVout);

    LayerRadiation radiation;
    if (ModelStop stop =
            RADOPEN2Z(gas, input_.openings, percents_.opening, input_.repsilglass, radiationCase_, radiation);
        stop.fatal) {
        return stop;
    }
    e.dEUrad = radiation.RU;
    e.dELrad = radiation.RL;

    // A vent or a fan that would drain a nearly empty layer takes the rest of its draw from the
    // layer beyond. The ceiling vents act on the upper layer, and on the lower one only through a
    // nearly empty upper layer; their columns hold the vents' totals.
    LayerVentFlows hv;
    if (!input_.horizontalVentGroups.empty()) {
        hv = DrawFromLayers({HORIZONTALVENT2Z(gas, input_.horizontalVentGroups, percents_.group), {}}, gas);
        VentFlows total = hv.U;
        total += hv.L;
        Store(total, e.dmUHVin, e.dmUHVout, e.dEUHVin, e.dEUHVout);
    }
    if (!input_.forcedVents.empty()) {
        const LayerVentFlows fv =
            DrawFromLayers(FORCEDVENT2Z(gas, input_.forcedVents, openings_.ForcedVentPercent()), gas);
        Store(fv.U, e.dmUFVin, e.dmUFVout, e.dEUFVin, e.dEUFVout);
        Store(fv.L, e.dmLFVin, e.dmLFVout, e.dELFVin, e.dELFVout);
    }

    const double inflow = e.dmLVVin + e.dmUVVin + e.dmLFVin + e.dmUFVin + e.dmUHVin;
    const double outflow = e.dmLVVout + e.dmUVVout + e.dmLFVout + e.dmUFVout + e.dmUHVout;
    const FireResult fire =
        FireOf(t, y, v.upper * GasDensity(P, gas.TU), v.lower * GasDensity(P, gas.TL), inflow, outflow);
    yp[kOxygenMass] = fire.oxygenRate;
    yp[kFuelEnergy] = fire.fuelEnergyRate;
    const double Q = fire.RHR;

    // The oxygen that burns the fuel is drawn from the lower layer into the flames.
    const double combustionAir = fire.lowerFraction * input_.rstoechO2 * fire.mf;
    // Inflow through the openings joins the lower layer at whatever height it enters; the
    // pyrolysis gas joins the upper layer. The plume's flow comes in Entrainment.
    LayerBalances balances;
    balances.massUpper = e.dmUVVout + e.dmUFVin + e.dmUFVout + hv.U.mIn + hv.U.mOut + combustionAir + fire.mf;
    balances.massLower = e.dmLVVin + e.dmLVVout + e.dmUVVin + e.dmLFVin + e.dmLFVout + hv.L.mOut - combustionAir;

    e.qfireL = RADFIRETOWALLL(input_, gas.Zs, Q);
    Conduct(y, yp, {2, gas.TU, gas.TL, gas.Zs, e.qfireL});

    // Only the convective part of the heat release heats the upper layer; the radiative part
    // reaches the lower walls and the floor as qfireL.
    balances.energyUpper = e.dEUVVout + e.dEUFVin + e.dEUFVout + hv.U.hIn + hv.U.hOut + e.dEwallU + e.dEceil + e.dEUrad
                           + (1.0 - input_.radiativeFraction) * Q;
    balances.energyLower =
        e.dELVVin + e.dELVVout + e.dEUVVin + e.dELFVin + e.dELFVout + hv.L.hOut + e.dEwallL + e.dEfloor + e.dELrad;

    const GasDerivatives d = Entrainment(gas, Q, fire.fireDiameter, balances);
    if (input_.redistributeWallNodes) {
        const std::size_t count = boundaries_.NodeCount();
        RedistributeWallNodes(input_, boundaries_, y.subspan(kGasStateSize, count), yp.subspan(kGasStateSize, count),
                              gas.Zs, d.Zs);
    }
    yp[kPressureRise] = d.pressureRise;
    yp[kUpperTemperature] = d.TU;
    yp[kLowerTemperature] = d.TL;
    yp[kInterfaceHeight] = d.Zs;
    yp[kGasGained] = e.dmUdt + e.dmLdt;
    return {};
}

GasDerivatives Derivatives::Entrainment(const ZoneGas& gas, double Q, double fireDiameter, LayerBalances balances)
{
    const double base = input_.zFireElev;
    const double P = input_.rPinitial + gas.dp;
    const GasState state{gas.dp, gas.TU, gas.TL, gas.Zs};
    const double enthalpy = SpecificEnthalpy(gas.TL); // J/kg of lower-layer gas
    const auto with = [&](double flow) {
        LayerBalances b = balances;
        b.massUpper += flow;
        b.massLower -= flow;
        b.energyUpper += flow * enthalpy;
        b.energyLower -= flow * enthalpy;
        return b;
    };

    // A correlation may entrain a finite flow as the interface comes down to the base of the fire
    // and none below it. Where that flow would lift the interface and none would let it rise, the
    // interface stays at the base (a sliding state of the discontinuous balance) and the plume
    // takes just the flow that keeps it there; this holds from one accepted step to the next.
    // The steps that reach the base are rejected for the jump in them, so an interface coming down
    // counts as there once it is within interfaceTolerance_ of it.
    const bool held = interfaceHeld_.Kept();
    const PlumeResult plume = PLUME(input_, {Q, held ? std::max(gas.Zs, base) : gas.Zs, gas.TL, P, fireDiameter});
    fire_.zVirtOrig = plume.zVirtOrig;
    fire_.Lflame = plume.Lflame;
    double flow = plume.dmentdt;
    bool holds = false;
    if (held || gas.Zs <= base + interfaceTolerance_) {
        const bool below = !held && gas.Zs < base;
        const double atBase = below ? PLUME(input_, {Q, base, gas.TL, P, fireDiameter}).dmentdt : plume.dmentdt;
        const double rising = DERIVPT(input_, state, with(0.0)).Zs;     // m/s without the plume
        const double falling = DERIVPT(input_, state, with(atBase)).Zs; // m/s with its flow at the base
        holds = rising > 0.0 && falling < 0.0;
        if (held) {
            // The interface's rate is affine in the flow: the share of the flow at the base that
            // stops it, within what the two sides give.
            const double share = rising > falling ? std::clamp(rising / (rising - falling), 0.0, 1.0) : 0.0;
            flow = share * atBase;
        }
    }
    interfaceHeld_.Propose(holds);

    BalanceTerms& e = terms_;
    e.dmentdt = flow;
    e.dEent = flow * enthalpy;
    const LayerBalances total = with(flow);
    e.dmUdt = total.massUpper;
    e.dmLdt = total.massLower;
    e.dEUdt = total.energyUpper;
    e.dELdt = total.energyLower;
    GasDerivatives d = DERIVPT(input_, state, total);
    if (held && holds) {
        d.Zs = 0.0; // exactly: rounding in the share would let the interface creep
    }
    return d;
}

ModelStop Derivatives::OneZone(double t, std::span<const double> y, std::span<double> yp)
{
    const ZoneGas gas = GasOfState(input_, y, run_.zoneCount);
    const double V = VOLUME(input_, gas.Zs).total;
    const double P = input_.rPinitial + gas.dp;
    BalanceTerms& e = terms_;

    VentFlows openings;
    if (ModelStop stop = MASSE31(t, gas, input_.openings, percents_.opening, openings); stop.fatal) {
        return stop;
    }
    e.dEUrad = RADOPEN1(gas, input_.openings, percents_.opening, input_.repsilglass);
    VentFlows hv;
    if (!input_.horizontalVentGroups.empty()) {
        hv = HORIZONTALVENT1Z(gas, input_.horizontalVentGroups, percents_.group);
    }
    VentFlows fv;
    if (!input_.forcedVents.empty()) {
        fv = FORCEDVENT1Z(gas, input_.forcedVents, openings_.ForcedVentPercent());
    }
    // The zone's terms stand in the upper names; every lower term stays 0.
    Store(openings, e.dmUVVin, e.dmUVVout, e.dEUVVin, e.dEUVVout);
    Store(hv, e.dmUHVin, e.dmUHVout, e.dEUHVin, e.dEUHVout);
    Store(fv, e.dmUFVin, e.dmUFVout, e.dEUFVin, e.dEUFVout);

    const double inflow = openings.mIn + fv.mIn + hv.mIn;
    const double outflow = openings.mOut + fv.mOut + hv.mOut;
    const FireResult fire = FireOf(t, y, V * GasDensity(P, gas.TU), 0.0, inflow, outflow);
    yp[kOxygenMass] = fire.oxygenRate;
    yp[kFuelEnergy] = fire.fuelEnergyRate;

    e.dmUdt = fire.mf + inflow + outflow;
    Conduct(y, yp, {1, gas.TU, gas.TU, gas.Zs, 0.0});
    // With one zone the whole heat release enters the gas.
    e.dEUdt = e.dEwallU + e.dEwallL + e.dEceil + e.dEfloor + fire.RHR + openings.hIn + openings.hOut + e.dEUrad + fv.hIn
              + fv.hOut + hv.hIn + hv.hOut;

    const GasDerivatives d = DERIVPT1(input_, {gas.dp, gas.TU, gas.TU, gas.Zs}, {e.dmUdt, 0.0, e.dEUdt, 0.0});
    yp[kPressureRise] = d.pressureRise;
    yp[kUpperTemperature] = d.TU;
    yp[kLowerTemperature] = d.TL;
    yp[kInterfaceHeight] = d.Zs;
    return {};
}

} // namespace fyrel::engine
