#pragma once

#include "app/steel/calc/section_properties.h"

// Class of the cross-section (1 to 4) by the slenderness of its web and flange outstands, with
// the reduced epsilon of the fire situation. The class does not depend on the temperature.

namespace fyrel::steel {

// epsilon = 0.85 * sqrt(235 / fy) in fire, single precision.
float FireEpsilon(float fy);

int SectionClassCompression(const SectionProperties& section, float fy);

// Bending about the major axis.
int SectionClassBending(const SectionProperties& section, float fy);

// Axial force `n` in kN, compression positive, with bending about the major axis.
int SectionClassCombined(float n, const SectionProperties& section, float fy);

} // namespace fyrel::steel
