#pragma once

// Volumes of the two layers of the compartment and the time derivatives of the gas state that
// follow from the layer balances.

namespace fyrel::engine {

// Ceiling types of the compartment.
enum CeilingType : int {
    kFlatCeiling = 0,
    kDoublePitchRoof = 1,  // ridge at mid-width, parallel to walls 2 and 4
    kSinglePitchRoof = 2,  // rising from wall 2 (height H - roof rise) to wall 4 (height H)
};

struct CompartmentShape {
    double floorArea = 0.0;  // A, m2
    double height = 0.0;     // H, to the highest point of the ceiling, m
    int ceilingType = kFlatCeiling;
    double roofRise = 0.0;   // hr, height of the pitched part, m
    double roofWidth = 0.0;  // b, length of wall 1, base of the roof's triangle, m
    double roofLength = 0.0; // l, length of wall 2, length of the roof's prism, m
};

struct ZoneVolumes {
    double total = 0.0;  // m3
    double upper = 0.0;  // above the interface, m3
    double lower = 0.0;  // below the interface, m3
};

// The gas values at the head of the state vector.
struct GasState {
    double pressureRise = 0.0;  // over the initial pressure, at the floor, Pa
    double TU = 0.0;            // upper layer, with one zone the zone, K
    double TL = 0.0;            // lower layer, K
    double Zs = 0.0;            // interface height above the floor, m
};

// Mass (kg/s) and energy (W) balances of the layers; with one zone the upper ones are the zone's.
struct LayerBalances {
    double massUpper = 0.0;
    double massLower = 0.0;
    double energyUpper = 0.0;
    double energyLower = 0.0;
};

// Time derivatives of the gas values, in the units of GasState per second.
struct GasDerivatives {
    double pressureRise = 0.0;
    double TU = 0.0;
    double TL = 0.0;
    double Zs = 0.0;
};

// Total volume and the volumes above and below the interface height Zs (m). A pitched type whose
// roof has no rise is the flat compartment it then is; other types count as flat.
ZoneVolumes VOLUME(const CompartmentShape& shape, double Zs);

// Horizontal section of the compartment at height z (m), m2: the floor area up to the eaves of a
// pitched roof, the roof's narrowing section above them.
double SectionArea(const CompartmentShape& shape, double z);

// Two zones: derivatives from the balances of both layers. P0 is the initial pressure, Pa.
GasDerivatives DERIVPT(const CompartmentShape& shape, double P0, const GasState& gas, const LayerBalances& balances);

// One zone: derivatives of the pressure rise and the zone temperature from the zone's balances;
// TL and Zs stay as they were when the layers merged.
GasDerivatives DERIVPT1(const CompartmentShape& shape, double P0, const GasState& gas, const LayerBalances& balances);

} // namespace fyrel::engine
