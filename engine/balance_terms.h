#pragma once

// What one evaluation of the derivative function leaves for the result rows: the balance terms of
// the layers and the fire values of that evaluation.
//
// Flows are signed: a mass (kg/s) or energy (W) flow into the gas is positive, out of it negative;
// heat terms of the boundaries and of the radiation are the heat that the gas gains. Names: d, then
// m (mass) or E (energy), then U or L (upper or lower layer or height band), then VV (vertical
// openings), HV (horizontal vents) or FV (forced vents), then in or out; dt ends a layer's total.
// With one zone the zone's terms stand in the U names and every L term, the entrainment and qfireL
// are 0.

namespace fyrel::engine {

struct BalanceTerms {
    // Layer totals and the plume.
    double dmUdt = 0.0;
    double dmLdt = 0.0;
    double dmentdt = 0.0; // entrainment into the plume, lower to upper layer
    double dEUdt = 0.0;
    double dELdt = 0.0;
    double dEent = 0.0; // enthalpy the plume carries out of the lower layer
    double RHR = 0.0;   // rate of heat release of the fire, W

    // Boundaries and radiation.
    double dEceil = 0.0;
    double dEfloor = 0.0;
    double dEwallU = 0.0;
    double dEwallL = 0.0;
    double dEUrad = 0.0; // radiation through the openings
    double dELrad = 0.0;
    double qfireL = 0.0; // radiative flux of the fire on the lower walls and the floor, W/m2

    // Vertical openings.
    double dmUVVin = 0.0;
    double dmUVVout = 0.0;
    double dmLVVin = 0.0;
    double dmLVVout = 0.0;
    double dEUVVin = 0.0;
    double dEUVVout = 0.0;
    double dELVVin = 0.0;
    double dELVVout = 0.0;

    // Horizontal vents: they act on the upper layer only.
    double dmUHVin = 0.0;
    double dmUHVout = 0.0;
    double dEUHVin = 0.0;
    double dEUHVout = 0.0;

    // Forced vents.
    double dmUFVin = 0.0;
    double dmUFVout = 0.0;
    double dmLFVin = 0.0;
    double dmLFVout = 0.0;
    double dEUFVin = 0.0;
    double dEUFVout = 0.0;
    double dELFVin = 0.0;
    double dELFVout = 0.0;
};

// The fire as the same evaluation saw it.
struct FireRecord {
    double mfdata = 0.0;    // pyrolysis rate of the input fire, kg/s
    double mf = 0.0;        // pyrolysis rate entering the gas, kg/s
    double mOxin = 0.0;     // oxygen mass flow in, kg/s
    double mOxout = 0.0;    // oxygen mass flow out, kg/s
    double fireArea = 0.0;  // m2
    double fireDiam = 0.0;  // m
    double zVirtOrig = 0.0; // height of the virtual origin of the plume, m
    double Lflame = 0.0;    // flame length, m
};

} // namespace fyrel::engine
