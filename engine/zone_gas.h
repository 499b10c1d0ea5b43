#pragma once

namespace fyrel::engine {

// The compartment gas as the vent and radiation routines see it at one evaluation: the gas values
// of the state and the still outside air they are measured against. With one zone TU holds the
// zone temperature and TL is not read.
struct ZoneGas {
    // K, ambient (initial) temperature: also that of the still outside air every vent, fan and
    // radiation routine measures against, so that a room at rest exchanges nothing
    double Tini = 0.0;
    double rPinitial = 0.0; // Pa, ambient pressure at floor level
    double rHeight = 0.0;   // m, compartment height
    double dp = 0.0;        // Pa, pressure rise at the floor over rPinitial
    double TU = 0.0;        // K, upper layer
    double TL = 0.0;        // K, lower layer
    double Zs = 0.0;        // m, interface height above the floor
};

} // namespace fyrel::engine
