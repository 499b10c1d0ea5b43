#pragma once

// Design bending moment in the fire situation of the eight static systems, from the design load
// and the span, with the adaptation factor kappa2 for the non-uniform temperature along the beam.

namespace fyrel::steel {

struct DesignMoment {
    bool systemChosen = false; // false: no system 1 to 8; kappa2 and the note are left alone
    float moment = 0;          // Mfi,d, kNm
    float kappa2 = 1;
    bool plasticRedistribution = false; // a Class 1 section: the note "Plastic Redistribution"
};

// `system` 1 to 8: 1 single mid-span load and 2 distributed load on a simple beam, 3 end load and
// 4 distributed load on a cantilever, 5 mid-span load and 6 distributed load on the end span and
// 7, 8 the same on an intermediate span of a continuous beam. `load` P in kN (odd systems) or p in
// kN/m (even systems), `span` in m; `sectionClass` the class in bending at 20 °C.
DesignMoment ComputeDesignMoment(int system, float load, float span, int sectionClass);

} // namespace fyrel::steel
