#pragma once

#include <span>

#include "engine/model_input.h"
#include "engine/model_stop.h"
#include "engine/step_memory.h"
#include "engine/vent_flows.h"
#include "engine/zone_gas.h"

namespace fyrel::engine {

// Heat (W) radiated by the open band of an opening from height za to zb (m) and of width w (m),
// from gas at Tb to the outside at Ta (K): emissivity 0.9.
double RADFLUX(double Ta, double Tb, double za, double zb, double w);

// The same through the closed part (glazing) of an opening, with its emissivity repsilglass.
double RADFLUXGLASS(double repsilglass, double Ta, double Tb, double za, double zb, double w);

// Heat the zone gains by radiation through all vertical openings in the one-zone model (RADOPEN1,
// zone temperature gas.TU), W, negative for a loss. percentOpen holds the percentage open of each
// opening.
double RADOPEN1(const ZoneGas& gas, std::span<const Opening> openings, std::span<const double> percentOpen,
                double repsilglass);

// Heat the upper and the lower layer gain by radiation through the openings, W, negative for a
// loss.
struct LayerRadiation {
    double RU = 0.0;
    double RL = 0.0;
};

// The same in the two-zone model (RADOPEN2Z): the open part of each opening is placed against the
// interface and the neutral plane in one of ten cases. lastCase keeps the number of the case most
// recently taken, which only the count diagnostic shows; a call starts from the kept value and
// proposes its own. An opening in no case or in more than one ends the run: the result is then
// fatal with its run-log lines.
[[nodiscard]] ModelStop RADOPEN2Z(const ZoneGas& gas, std::span<const Opening> openings,
                                  std::span<const double> percentOpen, double repsilglass, StepMemory<int>& lastCase,
                                  LayerRadiation& radiation);

// Radiative flux of the fire on the lower parts of the walls and the floor in the two-zone model
// (RADFIRETOWALLL), W/m2: the radiative fraction of the heat release Q (W) spread evenly over the
// walls below the interface Zs (m; openings included) and the floor.
double RADFIRETOWALLL(const ModelInput& model, double Zs, double Q);

} // namespace fyrel::engine
