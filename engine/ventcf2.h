#pragma once

namespace fyrel::engine {

// One side of a vent in a horizontal partition: the space above it (side 1) or below it (side 2),
// described as a two-layer space.
struct VentSpace {
    double floor = 0.0;         // m, elevation of the space's floor
    double ceiling = 0.0;       // m, elevation of its ceiling
    double interface = 0.0;     // m, elevation of the top of its lower layer
    double floorPressure = 0.0; // Pa, at its floor, relative to the reference pressure
    double TL = 0.0;            // K, lower layer
    double rhoL = 0.0;          // kg/m3
    double TU = 0.0;            // K, upper layer
    double rhoU = 0.0;          // kg/m3
};

// Mass flows through the vent, kg/s, both >= 0.
struct VentExchange {
    double up = 0.0;   // from side 2 (below) into side 1 (above)
    double down = 0.0; // from side 1 into side 2
};

// Flow through one vent of open area A (m2) at elevation Zv (m) between the space above and the
// space below: a pressure-driven flow with compressibility, the buoyant exchange that sets in when
// the denser gas lies above the vent, and a blending of the two by the Grashof number (VENTCF2).
// Pref is the reference pressure (Pa) of both floor pressures, epsp the pressure tolerance (Pa)
// under which the pressure-driven flow is smoothed towards zero.
VentExchange VENTCF2(double A, const VentSpace& above, const VentSpace& below, double Zv, double Pref, double epsp);

} // namespace fyrel::engine
