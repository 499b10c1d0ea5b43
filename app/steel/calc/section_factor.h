#pragma once

#include "app/steel/calc/member_exposure.h"
#include "app/steel/calc/section_properties.h"

// Section factors of the member for its heating, m-1: the heated perimeter over the steel volume
// per unit length. Unprotected: the shadow-corrected factor ksh * Am/V, which for I-sections is k
// times the box value [Am/V]b. Protected: Ap/V of the protection, along the contour of the section
// or along its enclosing box.

namespace fyrel::steel {

// Heated perimeters of the section for one exposure, m.
struct SectionPerimeters {
    float contour = 0; // the steel surface
    float box = 0;     // the enclosing rectangle
};

SectionPerimeters Perimeters(const SectionProperties& section, Exposure exposure);

// The shadow-effect factor k of a heating option (0 hot zone, 1 localised fire, 2 maximum of both,
// 3 standard fire curve, 4 ASTM E119 curve, 5 hydrocarbon curve): 0.9, 1.0 for the ASTM E119
// curve, 0 when no option is chosen.
float ShadowFactorK(int heatingOption);

// The factor that heats the member: k * box / V unprotected, Ap/V protected.
float SectionFactor(const SectionProperties& section, bool protectedSection, Exposure exposure, Encasement encasement,
                    float k);

// The factor as the result window shows it: unprotected, the uncorrected Am/V with its shadow
// factor ksh (ksh * Am/V equals SectionFactor); protected, Ap/V with ksh 0 (no correction).
struct ResultSectionFactorValue {
    float factor = 0;
    float ksh = 0;
};

ResultSectionFactorValue ResultSectionFactor(const SectionProperties& section, bool protectedSection, Exposure exposure,
                                             Encasement encasement, float k);

} // namespace fyrel::steel
